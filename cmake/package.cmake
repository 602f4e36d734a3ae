# The Debian package, built by CPack from the install rules (make deb). Its
# dependencies are the runtime packages of the libraries the programs link,
# as dpkg-shlibdeps finds them, and the font the labels are drawn in.
set(KORVEL_MAINTAINER "The Korvel Tessa developers <maintainers@korvel-tessa.example>" CACHE STRING
  "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvel-tessa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KORVEL_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive photo enhancement, page by page")
set(CPACK_PACKAGE_DESCRIPTION
  "Korvel Tessa opens a photograph (BMP, JPEG or PNG) in one window and works
on it page by page: it clears the colour haze of a picture, limits its light
core and changes its colour power, recomposes its colours, develops a chosen
area fourfold, draws contour lines and adds colour along its gray values,
tints it, darkens or brightens quarters of its tone scale and draws the
distributions of its colours. Every label and help text is in Japanese or
English.

The package also holds korvel-replay, which runs the same program without a
window from a script.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVEL_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded through fontconfig, not linked: dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
