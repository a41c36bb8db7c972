# Fails when program code outside platform/ (main aside) includes a Qt header.
file(GLOB_RECURSE sources
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/dialogs/*.h ${ROOT}/dialogs/*.cpp
  ${ROOT}/calc/*.h ${ROOT}/calc/*.cpp ${ROOT}/practice/*.h ${ROOT}/practice/*.cpp)
list(REMOVE_ITEM sources ${ROOT}/app/main.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
  if(qt_includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt is included outside platform/: ${offenders}")
endif()
