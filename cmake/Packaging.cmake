# What makes the program a desktop program once installed: the menu entry, the project file
# type, the icons, the AppStream description, the manual pages, the package's documents, and
# the Debian package itself (`cpack -G DEB` in a configured build folder).

# The menu entry, the file type and the description are named VERTAN_APP_ID (CMakeLists.txt).
set(_desktop_src ${PROJECT_SOURCE_DIR}/resources/desktop)
set(_desktop_out ${CMAKE_BINARY_DIR}/desktop)
configure_file(${_desktop_src}/vertan.desktop.in ${_desktop_out}/${VERTAN_APP_ID}.desktop @ONLY)
configure_file(${_desktop_src}/vertan.metainfo.xml.in
               ${_desktop_out}/${VERTAN_APP_ID}.metainfo.xml @ONLY)
configure_file(${_desktop_src}/vertan-mime.xml.in ${_desktop_out}/${VERTAN_APP_ID}-mime.xml @ONLY)

install(FILES ${_desktop_out}/${VERTAN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop_out}/${VERTAN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_desktop_out}/${VERTAN_APP_ID}-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${VERTAN_APP_ID}.xml)

# Icons: the drawing itself and the theme's sizes rendered from it.
install(FILES ${_desktop_src}/vertan.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VERTAN_APP_ID}.svg)
set(_icon_pngs)
foreach(_size 16 22 24 32 48 64 128 256)
  set(_png ${_desktop_out}/icons/${_size}x${_size}/${VERTAN_APP_ID}.png)
  add_custom_command(
    OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_desktop_out}/icons/${_size}x${_size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:vertan-icon-png> ${_desktop_src}/vertan.svg ${_size} ${_png}
    DEPENDS vertan-icon-png ${_desktop_src}/vertan.svg
    COMMENT "Icon ${_size}x${_size}"
    VERBATIM)
  list(APPEND _icon_pngs ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# Manual pages, compressed as Debian installs them.
set(_man_pages)
foreach(_page vertan vertan-report)
  foreach(_lang en ru)
    if(_lang STREQUAL "en")
      set(_source ${PROJECT_SOURCE_DIR}/resources/man/${_page}.1)
      set(_dir ${_desktop_out}/man/man1)
      set(_dest ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(_source ${PROJECT_SOURCE_DIR}/resources/man/${_page}.${_lang}.1)
      set(_dir ${_desktop_out}/man/${_lang}/man1)
      set(_dest ${CMAKE_INSTALL_MANDIR}/${_lang}/man1)
    endif()
    add_custom_command(
      OUTPUT ${_dir}/${_page}.1.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${_source} -DOUTPUT=${_dir}/${_page}.1.gz
              -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
      DEPENDS ${_source} ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
      VERBATIM)
    list(APPEND _man_pages ${_dir}/${_page}.1.gz)
    install(FILES ${_dir}/${_page}.1.gz DESTINATION ${_dest})
  endforeach()
endforeach()

# The package's documents: copyright, its changelog, and the default project as an example.
set(_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/vertan)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${_desktop_out}/changelog @ONLY)
add_custom_command(
  OUTPUT ${_desktop_out}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -DINPUT=${_desktop_out}/changelog
          -DOUTPUT=${_desktop_out}/changelog.Debian.gz -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
  DEPENDS ${_desktop_out}/changelog ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
  VERBATIM)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${_desktop_out}/changelog.Debian.gz
        DESTINATION ${_doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/examples/default.Vertan DESTINATION ${_doc_dir}/examples)

install(FILES ${VERTAN_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vertan/screenshots)

add_custom_target(desktop_files ALL DEPENDS ${_icon_pngs} ${_man_pages}
                                            ${_desktop_out}/changelog.Debian.gz)

# ---- The Debian package ----
set(CPACK_PACKAGE_NAME vertan)
set(CPACK_PACKAGE_VENDOR "Квирон")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check of a steel-reinforced concrete column")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Квирон <${VERTAN_MAKER_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VERTAN_MAKER_WEB_PAGE}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vertan checks one steel-reinforced concrete column (a concrete rectangle\n"
    "with an encased hot-rolled I-beam and longitudinal bars) under axial force\n"
    "and biaxial bending to the Russian codes, writes a numbered report of the\n"
    "whole calculation, draws the section and keeps projects in .Vertan files.\n"
    "The interface is in Russian. The vertan-report command runs the same\n"
    "calculation without a window.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
# The libraries come from the binaries (Qt Svg's, which also holds the plugin that draws the
# window's icon, among them); besides them the fonts of the windows and the report and Qt's
# Russian translations («Да» / «Нет»), which nothing links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wine, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
include(CPack)
