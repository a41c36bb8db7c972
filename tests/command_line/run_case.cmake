# Runs the program once with ARGS and checks how it ends.
#   PROGRAM  the program
#   ARGS     its arguments (a list)
#   SCREEN   "none": no display and no platform set, so that opening a
#            window would abort; "offscreen": Qt's offscreen platform
#   EXPECT   "exit:N", or "runs": still running after a few seconds, that
#            is the window is up
#   STDOUT, STDERR  regular expressions the outputs must match
#   ENVIRONMENT  NAME=VALUE settings of the run, if any
set(env_args)
if(SCREEN STREQUAL "none")
  list(APPEND env_args --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
else()
  list(APPEND env_args QT_QPA_PLATFORM=offscreen)
endif()
# The desktop's language is English unless the case says otherwise.
list(APPEND env_args --unset=LANGUAGE LC_ALL=C.UTF-8 ${ENVIRONMENT})
# Every printing case ends at once; the splash alone holds three seconds.
set(seconds 20)
if(EXPECT STREQUAL "runs")
  set(seconds 5)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${env_args} ${PROGRAM} ${ARGS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${seconds})

if(EXPECT STREQUAL "runs")
  if(NOT result MATCHES "timeout")
    message(FATAL_ERROR "stoikon ${ARGS} ended (${result}) instead of starting:\n${err}")
  endif()
  return()
endif()
string(REPLACE "exit:" "" expected_code "${EXPECT}")
if(result MATCHES "timeout")
  message(FATAL_ERROR "stoikon ${ARGS} kept running: it opened a window instead of answering")
endif()
if(NOT result STREQUAL expected_code)
  message(FATAL_ERROR "stoikon ${ARGS} exited with ${result}, not ${expected_code}:\n${out}${err}")
endif()
if(NOT out MATCHES "${STDOUT}")
  message(FATAL_ERROR "stoikon ${ARGS}: standard output does not match '${STDOUT}':\n${out}")
endif()
if(NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "stoikon ${ARGS}: standard error does not match '${STDERR}':\n${err}")
endif()
