# Fails when PROGRAM, the Qt-free tests, loads a Qt library: the Qt-free
# library and what it links must stay free of Qt.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PROGRAM} RESOLVED_DEPENDENCIES_VAR libraries
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(qt_libraries ${libraries} ${unresolved})
list(FILTER qt_libraries INCLUDE REGEX "libQt[0-9]*[A-Za-z]*\\.so")
if(qt_libraries)
  message(FATAL_ERROR "${PROGRAM} loads Qt: ${qt_libraries}")
endif()
if(NOT libraries)
  message(FATAL_ERROR "no libraries found for ${PROGRAM}: the check cannot see what it loads")
endif()
