# Run by CPack between installing into its staging folder and making the Debian package: adds what Debian asks
# of every package besides the installed files (the copyright in its machine-readable format, the changelog),
# lintian's note of the warning it keeps, and compresses the manual page and the changelog as Debian keeps them (gzip -9n, no name or time stamp).
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")

function(compress file)
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${file}")
  endif()
endfunction()

if(NOT EXISTS "${doc}" OR NOT EXISTS "${root}/share/man/man1/pulvane.1")
  message(FATAL_ERROR "the staging folder ${root} does not hold the installed program's documents")
endif()
file(COPY_FILE "${CPACK_PULVANE_DEBIAN_FILES}/copyright" "${doc}/copyright")
set(overrides "${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_PULVANE_DEBIAN_FILES}/lintian-overrides" "${overrides}")
configure_file("${CPACK_PULVANE_DEBIAN_FILES}/changelog.in" "${doc}/changelog.Debian" @ONLY)
compress("${doc}/changelog.Debian")
compress("${root}/share/man/man1/pulvane.1")
file(CHMOD "${doc}/copyright" "${overrides}" "${doc}/changelog.Debian.gz" "${root}/share/man/man1/pulvane.1.gz"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
