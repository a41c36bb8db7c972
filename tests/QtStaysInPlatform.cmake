# Fails when code outside platform/qt/ (the executable's main aside) includes
# a Qt header: the program's own code and the platform's Qt-free model.
file(GLOB_RECURSE sources
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/dialogs/*.h ${ROOT}/dialogs/*.cpp
  ${ROOT}/calc/*.h ${ROOT}/calc/*.cpp ${ROOT}/practice/*.h ${ROOT}/practice/*.cpp)
file(GLOB model_sources ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp)
list(APPEND sources ${model_sources})
list(REMOVE_ITEM sources ${ROOT}/app/main.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|platform/qt/|qt/)")
  if(qt_includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt is included outside platform/qt/: ${offenders}")
endif()
