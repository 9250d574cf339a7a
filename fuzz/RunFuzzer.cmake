# Runs one fuzz target on its seed corpus, from a fresh work folder so that a
# run never depends on what an earlier one found:
#   cmake -DFUZZER=path -DSEEDS=dir -DWORK=dir -DLIMIT=-runs=4000 -P RunFuzzer.cmake
# New inputs and any crash file go to WORK; the seeds are only read.
foreach(var FUZZER SEEDS WORK LIMIT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunFuzzer.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} ${LIMIT} -seed=1 -timeout=30 -print_final_stats=1 -artifact_prefix=${WORK}/
                        ${WORK}/corpus ${SEEDS}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (status ${status}); the input is in ${WORK}")
endif()
