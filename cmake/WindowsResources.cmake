# Windows resources: the version information a file's properties show (product name, version,
# description) and, for the program, its icon.
enable_language(RC)

function(vertan_windows_resources target description with_icon)
  set(VERTAN_RC_NAME ${target})
  set(VERTAN_RC_DESCRIPTION "${description}")
  set(VERTAN_RC_ICON "")
  if(with_icon)
    set(VERTAN_RC_ICON "1 ICON \"${PROJECT_SOURCE_DIR}/resources/windows/vertan.ico\"")
  endif()
  set(_rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
endfunction()
