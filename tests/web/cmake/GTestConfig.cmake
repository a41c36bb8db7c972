# GoogleTest for the browser build: Debian ships its sources only for the
# host, so the cross compiler builds them from Debian's source package here,
# as part of the build that asks for them.
set(stoikon_gtest_source /usr/src/googletest)
if(NOT EXISTS ${stoikon_gtest_source}/CMakeLists.txt)
  set(GTest_FOUND FALSE)
  set(GTest_NOT_FOUND_MESSAGE "no GoogleTest sources in ${stoikon_gtest_source}: install googletest")
  return()
endif()
if(NOT TARGET GTest::gtest)
  # Emscripten's threads need a worker build; the tests use none.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # Its own lists name the targets GTest::gtest, GTest::gtest_main and the rest.
  add_subdirectory(${stoikon_gtest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
