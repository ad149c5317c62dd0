# The Debian package of the installed program (cmake/install.cmake): `cpack -G DEB` in a build
# folder, or scripts/package.sh for the whole way from a fresh checkout.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME narvil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference of personal names with a Russian interface")
# One quoted text, so that no semicolon is taken for a list separator.
set(CPACK_PACKAGE_DESCRIPTION "Narvil (Нарвиль) lists the names of its catalogue archives in one sorted list.
Picking a name shows its meaning, who provided it and what the archive holds. Every window is drawn
by the program's own skin. Slavic, Greek and Latin, Hebrew and Germanic names come with it, and the
packer narvil_pack makes catalogue archives of one's own.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Narvil developers <narvil@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Libraries through dpkg-shlibdeps; what the program runs beside them by hand: the archiver behind
# Rar.exe and the fonts its windows are drawn with. The help viewer and xdg-open are optional.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "7zip, fonts-wine, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm, xdg-utils")
include(CPack)
