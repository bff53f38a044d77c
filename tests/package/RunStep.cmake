# The package checks' way to run a step: run(<command>...) sets Result and Out (standard output
# and error together) in the caller; must_succeed(<step> <command>...) stops the check with Out
# when the command fails, and otherwise sets Out.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Out)
  set(Result ${Result} PARENT_SCOPE)
  set(Out "${Out}" PARENT_SCOPE)
endfunction()

function(must_succeed Step)
  run(${ARGN})
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${Step} failed:\n${Out}")
  endif()
  set(Out "${Out}" PARENT_SCOPE)
endfunction()
