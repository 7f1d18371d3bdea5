# The Debian package, made by CPack's DEB generator (scripts/package runs it): what `cmake --install` puts in
# place, under /usr, with the documents Debian asks of every package (cmake/DebianDocuments.cmake adds them).
# Its Depends are the libraries the program links, as dpkg-shlibdeps finds them; the maintainer is whoever
# builds it, which scripts/package works out.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pulvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them, whatever the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(PULVANE_MAINTAINER "" CACHE STRING "The package's maintainer, \"Name <address>\" (scripts/package sets it)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PULVANE_MAINTAINER}")
# None until the packager names one (desktop/CMakeLists.txt).
if(NOT PULVANE_HOMEPAGE_ADDRESS STREQUAL "")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PULVANE_HOMEPAGE_ADDRESS}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wallpaper from a folder of pictures, with a calendar and Polish name days")
set(CPACK_PACKAGE_DESCRIPTION "\
Pulvane changes the desktop wallpaper at every login. It shows a small
window of thumbnails of the pictures in a folder for a few seconds, then
picks one at random and composes a wallpaper of the screen's size from it,
stretched or centred, optionally with this month's calendar and today's
Polish name days drawn on it. It sets the wallpaper of GNOME, KDE Plasma,
Xfce, Cinnamon, MATE, LXQt, LXDE and sway, and of a bare X11 window manager.
A click keeps the window open to choose the picture, set the options and
have the program start at login.")

# dpkg-shlibdeps finds libheif1, librsvg2-2 and libjxl0.7 among them; Debian 12's libheif1 depends itself on the
# decoders of HEIC and AVIF (libde265-0, libdav1d6, libaom3), which it links rather than loads as plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What a desktop needs besides the libraries: SDL's window decorations on Wayland (GNOME's shell draws none),
# the pictures folder of the desktop (xdg-user-dir, for the pulvane command), the link label's web browser
# (xdg-open) and the faces the program draws its text in. Each desktop's own wallpaper tool (gsettings,
# xfconf-query, pcmanfm, pcmanfm-qt, swaymsg, plasma-apply-wallpaperimage) comes with that desktop; swaybg
# shows the wallpaper on a wlroots compositor that has no wallpaper of its own.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libdecor-0-plugin-1-cairo, xdg-user-dirs, xdg-utils, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "swaybg")

set(CPACK_PULVANE_DEBIAN_FILES ${PROJECT_SOURCE_DIR}/cmake/debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianDocuments.cmake)
include(CPack)
