# Wayland protocols spoken by the program's own code and its tests: wayland-scanner turns each protocol's
# description into a client header (NAME-client.h, found by the target's sources) and the code of its
# interfaces, kept private to the target.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET GLOBAL wayland-client)

function(pulvane_wayland_protocols target)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland)
  foreach(description ${ARGN})
    get_filename_component(protocol ${description} NAME_WE)
    add_custom_command(
      OUTPUT ${folder}/${protocol}-client.h ${folder}/${protocol}-protocol.c
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${WAYLAND_SCANNER} client-header ${description} ${folder}/${protocol}-client.h
      COMMAND ${WAYLAND_SCANNER} private-code ${description} ${folder}/${protocol}-protocol.c
      DEPENDS ${description})
    target_sources(${target} PRIVATE ${folder}/${protocol}-client.h ${folder}/${protocol}-protocol.c)
  endforeach()
  target_include_directories(${target} PRIVATE ${folder})
  target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()
