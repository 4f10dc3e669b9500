# Writes the bash completion from its template with the options the program knows, as the
# words program prints them.
#   cmake -DWORDS=program -DTEMPLATE=file.in -DOUTPUT=file -P bash-completion.cmake
execute_process(COMMAND ${WORDS} OUTPUT_VARIABLE WBS_OPTIONS OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
if(WBS_OPTIONS STREQUAL "")
  message(FATAL_ERROR "${WORDS} named no option")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
