# The Windows build's surroundings: Qt's DLLs and plugins and the compiler's runtime put beside
# the programs in bin/ (so that they and the tests run there, under Wine too), the manual's PDF
# from a Linux build, and the installer `vertan-<version>-setup.exe` made with NSIS.

set(VERTAN_MANUAL_PDF "" CACHE FILEPATH
    "The user manual's PDF, made by a Linux build (its bin/ folder), shipped beside the program")
set(VERTAN_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Folder of qtbase_ru.qm (Qt's own buttons and dialogs in Russian)")

get_filename_component(_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_gcc_dir "${_libstdcxx}" DIRECTORY)
find_file(VERTAN_WINPTHREAD_DLL libwinpthread-1.dll
          PATHS /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin NO_DEFAULT_PATH)

set(_bin ${CMAKE_BINARY_DIR}/bin)
# What the program needs at run time; the window tests need Qt6Test besides.
set(VERTAN_WINDOWS_DLLS Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6Svg Qt6Charts)
set(VERTAN_WINDOWS_PLUGINS platforms/qwindows platforms/qoffscreen styles/qmodernwindowsstyle
                           imageformats/qsvg imageformats/qico iconengines/qsvgicon)
set(_deployed)
foreach(_dll ${VERTAN_WINDOWS_DLLS} Qt6Test)
  list(APPEND _deployed ${_bin}/${_dll}.dll)
  add_custom_command(OUTPUT ${_bin}/${_dll}.dll
                     COMMAND ${CMAKE_COMMAND} -E copy ${_qt_prefix}/bin/${_dll}.dll ${_bin}/
                     DEPENDS ${_qt_prefix}/bin/${_dll}.dll VERBATIM)
endforeach()
foreach(_plugin ${VERTAN_WINDOWS_PLUGINS})
  get_filename_component(_folder ${_plugin} DIRECTORY)
  list(APPEND _deployed ${_bin}/${_plugin}.dll)
  add_custom_command(OUTPUT ${_bin}/${_plugin}.dll
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_bin}/${_folder}
                     COMMAND ${CMAKE_COMMAND} -E copy ${_qt_prefix}/plugins/${_plugin}.dll
                             ${_bin}/${_folder}/
                     DEPENDS ${_qt_prefix}/plugins/${_plugin}.dll VERBATIM)
endforeach()
foreach(_runtime ${_gcc_dir}/libstdc++-6.dll ${_gcc_dir}/libgcc_s_seh-1.dll ${VERTAN_WINPTHREAD_DLL})
  get_filename_component(_name ${_runtime} NAME)
  list(APPEND _deployed ${_bin}/${_name})
  add_custom_command(OUTPUT ${_bin}/${_name} COMMAND ${CMAKE_COMMAND} -E copy ${_runtime} ${_bin}/
                     DEPENDS ${_runtime} VERBATIM)
endforeach()
if(EXISTS ${VERTAN_QT_TRANSLATIONS}/qtbase_ru.qm)
  list(APPEND _deployed ${_bin}/translations/qtbase_ru.qm)
  add_custom_command(OUTPUT ${_bin}/translations/qtbase_ru.qm
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${_bin}/translations
                     COMMAND ${CMAKE_COMMAND} -E copy ${VERTAN_QT_TRANSLATIONS}/qtbase_ru.qm
                             ${_bin}/translations/
                     DEPENDS ${VERTAN_QT_TRANSLATIONS}/qtbase_ru.qm VERBATIM)
endif()
set(_manual "${_bin}/Руководство Пользователя Вертан v.${PROJECT_VERSION}.pdf")
if(VERTAN_MANUAL_PDF)
  list(APPEND _deployed "${_manual}")
  add_custom_command(OUTPUT "${_manual}" COMMAND ${CMAKE_COMMAND} -E copy "${VERTAN_MANUAL_PDF}" "${_manual}"
                     DEPENDS "${VERTAN_MANUAL_PDF}" VERBATIM)
endif()
add_custom_target(windows_deploy ALL DEPENDS ${_deployed})

# ---- The installer ----
find_program(VERTAN_MAKENSIS makensis)
if(VERTAN_MAKENSIS)
  set(VERTAN_SETUP ${CMAKE_BINARY_DIR}/vertan-${PROJECT_VERSION}-setup.exe)
  # NSIS names files with Windows separators and no drive; under Linux these are plain paths.
  set(VERTAN_NSIS_BIN ${_bin})
  set(VERTAN_NSIS_SOURCE ${PROJECT_SOURCE_DIR})
  file(GLOB VERTAN_NSIS_EXAMPLES RELATIVE ${PROJECT_SOURCE_DIR}/examples
       ${PROJECT_SOURCE_DIR}/examples/*.Vertan)
  set(VERTAN_NSIS_INSTALL_FILES "")
  set(VERTAN_NSIS_DELETE_FILES "")
  foreach(_dll ${VERTAN_WINDOWS_DLLS} libstdc++-6 libgcc_s_seh-1 libwinpthread-1)
    string(APPEND VERTAN_NSIS_INSTALL_FILES "  File \"${_bin}/${_dll}.dll\"\n")
    string(APPEND VERTAN_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${_dll}.dll\"\n")
  endforeach()
  foreach(_plugin ${VERTAN_WINDOWS_PLUGINS})
    get_filename_component(_folder ${_plugin} DIRECTORY)
    string(REPLACE "/" "\\" _win ${_plugin})
    string(APPEND VERTAN_NSIS_INSTALL_FILES
           "  SetOutPath \"$INSTDIR\\${_folder}\"\n  File \"${_bin}/${_plugin}.dll\"\n")
    string(APPEND VERTAN_NSIS_DELETE_FILES
           "  Delete \"$INSTDIR\\${_win}.dll\"\n  RMDir \"$INSTDIR\\${_folder}\"\n")
  endforeach()
  if(EXISTS ${VERTAN_QT_TRANSLATIONS}/qtbase_ru.qm)
    string(APPEND VERTAN_NSIS_INSTALL_FILES "  SetOutPath \"$INSTDIR\\translations\"\n"
                                            "  File \"${_bin}/translations/qtbase_ru.qm\"\n")
    string(APPEND VERTAN_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\translations\\qtbase_ru.qm\"\n"
                                           "  RMDir \"$INSTDIR\\translations\"\n")
  endif()
  foreach(_example ${VERTAN_NSIS_EXAMPLES})
    string(APPEND VERTAN_NSIS_EXAMPLE_FILES "  File \"${PROJECT_SOURCE_DIR}/examples/${_example}\"\n")
    string(APPEND VERTAN_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\Примеры\\${_example}\"\n")
  endforeach()
  set(VERTAN_NSIS_MANUAL "${_manual}")
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi.in
                 ${CMAKE_BINARY_DIR}/windows/installer.nsi @ONLY)
  add_custom_command(
    OUTPUT ${VERTAN_SETUP}
    COMMAND ${VERTAN_MAKENSIS} -V2 -INPUTCHARSET UTF8 "-XOutFile ${VERTAN_SETUP}"
            ${CMAKE_BINARY_DIR}/windows/installer.nsi
    DEPENDS ${CMAKE_BINARY_DIR}/windows/installer.nsi vertan vertan-report windows_deploy
            ${PROJECT_SOURCE_DIR}/resources/windows/vertan.ico
    COMMENT "Making the installer ${VERTAN_SETUP}"
    VERBATIM)
  add_custom_target(installer DEPENDS ${VERTAN_SETUP})
endif()
