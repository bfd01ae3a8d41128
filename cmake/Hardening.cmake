# The distribution's build flags (dpkg-buildflags, with every hardening feature: stack
# protector, fortified functions, read-only relocations bound at start) for every target, as
# Debian builds its packages. The package scripts turn it on.
find_program(VERTAN_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${VERTAN_DPKG_BUILDFLAGS} --get ${_kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(_vertan_${_kind} UNIX_COMMAND "${_flags}")
endforeach()
target_compile_options(vertan_warnings INTERFACE ${_vertan_CPPFLAGS} ${_vertan_CXXFLAGS})
target_link_options(vertan_warnings INTERFACE ${_vertan_LDFLAGS})
