# Build options of the reliability harness. Included by the top-level list
# before any target, so that the flags reach the library, the program and
# the tests alike.

option(STOIKON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(STOIKON_FUZZ "Build the libFuzzer target of the value entry (needs clang)" OFF)
option(STOIKON_RELIABILITY "Build the monkey, lifetime and corpus tests" OFF)

# Every value is narrowed to a float when stored, and a double beyond the
# float range does not narrow: gcc checks that only when asked.
set(STOIKON_SANITIZERS address,undefined,float-cast-overflow)

if(STOIKON_SANITIZE OR STOIKON_FUZZ)
  add_compile_options(-fsanitize=${STOIKON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${STOIKON_SANITIZERS})
endif()

if(STOIKON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "STOIKON_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
endif()
