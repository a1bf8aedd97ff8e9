# Compiles a one-line probe `#include "HEADER"` on a library's include path
# alone and checks that it compiles (EXPECT=ok) or that the header is not
# found (EXPECT=refused): the layer guard, not some other error.
#   -DCXX=g++ -DINC=build/layers/yh_state -DHEADER=stage/StageManager.h -DEXPECT=refused -DWORK=dir
file(MAKE_DIRECTORY ${WORK})
string(MAKE_C_IDENTIFIER "${HEADER}" id)
set(probe ${WORK}/probe_${id}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${INC} ${probe}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(EXPECT STREQUAL "ok")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "\"${HEADER}\" does not compile on ${INC}:\n${err}")
  endif()
else()
  if(rc EQUAL 0)
    message(FATAL_ERROR "\"${HEADER}\" compiles on ${INC}, yet that library may not include it")
  endif()
  string(FIND "${err}" "${HEADER}: No such file" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "\"${HEADER}\" failed on ${INC} for another reason than the layer guard:\n${err}")
  endif()
endif()
