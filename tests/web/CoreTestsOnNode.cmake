# Initial cache of the build of the Qt-free tests compiled to WebAssembly
# and run under node: the same GoogleTest program as on the desktop.
#   emcmake cmake -C tests/web/CoreTestsOnNode.cmake -DCMAKE_CROSSCOMPILING_EMULATOR=node -S . -B DIR
# (emcmake's own emulator passes node a flag that newer node refuses.)
set(STOIKON_QT OFF CACHE BOOL "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
# The tests that expect an exception catch it, which emscripten leaves off
# by default. Node reads the wasm in the same file synchronously (its fetch
# path fails under Debian's node) and the tests read the resource files of
# the source tree through node's own file system.
set(CMAKE_CXX_FLAGS "-fexceptions" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS
  "-fexceptions -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1" CACHE STRING "")
# GoogleTest built from Debian's sources, nlohmann's headers alone and stb's,
# none of the host's other headers.
set(GTest_DIR ${CMAKE_CURRENT_LIST_DIR}/cmake CACHE PATH "")
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/../../platform/web/cmake CACHE PATH "")
set(STB_INCLUDE_DIR /usr/include/stb CACHE PATH "")
