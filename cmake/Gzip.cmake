# cmake -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake: compresses one file the way Debian wants
# documents compressed (best compression, no name or time stamp inside, so builds repeat).
execute_process(COMMAND gzip -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${INPUT}")
endif()
