# Builds each probe (an object file of a module that includes a header the module
# may not see) and fails unless every one of them stops at that include.
# Run as: cmake -DBUILD_DIR=... -DPROBES="target|header;..." -P LayersCheck.cmake
set(wrong 0)
foreach(probe ${PROBES})
  string(REPLACE "|" ";" parts "${probe}")
  list(GET parts 0 target)
  list(GET parts 1 header)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REPLACE "." "\\." pattern "${header}")
  if(result EQUAL 0)
    message(SEND_ERROR "${target}: ${header} compiled, but the module does not link its owner")
    math(EXPR wrong "${wrong} + 1")
  elseif(NOT output MATCHES "${pattern}'? ?(: No such file|file not found)")
    message(SEND_ERROR "${target}: failed for another reason than the missing ${header}:\n${output}")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()
list(LENGTH PROBES count)
if(wrong EQUAL 0)
  message("layers: ${count} wrong includes, each refused by the compiler")
endif()
