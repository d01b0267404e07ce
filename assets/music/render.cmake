# Runs CSOUND on ORCHESTRA and EVENTS, writing RENDER. Csound talks at length even when all is
# well, so its messages are shown only if it fails.
cmake_path(GET ORCHESTRA PARENT_PATH include_dir)
execute_process(
  COMMAND ${CSOUND} --nodisplays --messagelevel=0 -+msg_color=0 --wave --format=float
          --env:INCDIR=${include_dir} --output=${RENDER} ${ORCHESTRA} ${EVENTS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE messages
  ERROR_VARIABLE messages)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Csound failed on ${EVENTS}:\n${messages}")
endif()
