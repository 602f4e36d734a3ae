# What installs the program as a desktop program: the programs, the desktop
# entry, the icon at every size, the AppStream metainfo, the man pages, the
# README and the licence notice. Every path is under the install prefix.
include(GNUInstallDirs)

# Where the project is published: the metainfo names its home page and a
# screenshot by web address, and its id in reverse-domain form.
set(KORVEL_HOMEPAGE_URL "https://korvel-tessa.example/" CACHE STRING
  "Home page of the project, named in the AppStream metainfo")
set(KORVEL_SCREENSHOT_URL "${KORVEL_HOMEPAGE_URL}screenshots/top-en.png" CACHE STRING
  "Web address of the screenshot named in the AppStream metainfo")
set(KORVEL_APP_ID "example.korvel_tessa.KorvelTessa" CACHE STRING
  "AppStream component id, in reverse-domain form")

set(KORVEL_DESKTOP_ENTRY ${PROJECT_SOURCE_DIR}/desktop/korvel-tessa.desktop)
set(KORVEL_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(KORVEL_ICON_SIZES 48 128 256)
set(KORVEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/korvel-tessa)

# The icon is drawn by the program's own design routine, once per build.
set(icon_files ${KORVEL_ICON_DIR}/korvel-tessa.svg)
foreach(size IN LISTS KORVEL_ICON_SIZES)
  list(APPEND icon_files ${KORVEL_ICON_DIR}/korvel-tessa-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVEL_ICON_DIR}
  COMMAND korvel-icon ${KORVEL_ICON_DIR}
  DEPENDS korvel-icon
  COMMENT "Drawing the program's icon")

configure_file(desktop/korvel-tessa.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/desktop/${KORVEL_APP_ID}.metainfo.xml @ONLY)

# Man pages and the changelog go compressed, as Debian and man(1) expect.
set(compressed_docs)
function(korvel_compressed source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  set(compressed_docs ${compressed_docs} ${output} PARENT_SCOPE)
endfunction()
foreach(program korvel-tessa korvel-replay korvel-batch)
  configure_file(docs/man/${program}.1.in ${PROJECT_BINARY_DIR}/man/${program}.1 @ONLY)
  korvel_compressed(${PROJECT_BINARY_DIR}/man/${program}.1 ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
endforeach()
korvel_compressed(${PROJECT_SOURCE_DIR}/docs/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_target(korvel_desktop_files ALL DEPENDS ${icon_files} ${compressed_docs})

install(TARGETS korvel-tessa korvel-replay korvel-batch RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KORVEL_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS KORVEL_ICON_SIZES)
  install(FILES ${KORVEL_ICON_DIR}/korvel-tessa-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME korvel-tessa.png)
endforeach()
install(FILES ${KORVEL_ICON_DIR}/korvel-tessa.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${KORVEL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/man/korvel-tessa.1.gz ${PROJECT_BINARY_DIR}/man/korvel-replay.1.gz
  ${PROJECT_BINARY_DIR}/man/korvel-batch.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${KORVEL_DOC_DIR})
install(FILES LICENSE DESTINATION ${KORVEL_DOC_DIR} RENAME copyright)
