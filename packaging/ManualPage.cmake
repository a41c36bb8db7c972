# Writes OUTPUT, the manual page SOURCE with the program's version filled
# in, compressed at gzip's highest level and without a time stamp: Debian
# wants it so, and builds repeat.
#   cmake -DSOURCE=stoikon.1.in -DPROJECT_VERSION=1.0 -DGZIP=gzip -DOUTPUT=stoikon.1.gz -P ManualPage.cmake
configure_file(${SOURCE} ${OUTPUT}.page @ONLY)
execute_process(COMMAND ${GZIP} -9nc ${OUTPUT}.page OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${OUTPUT}.page)
