# Runs `youhe --headless --screenshot` and checks the picture's size.
#   -DGAME=... -DARGS=a;b;c -DOUT=file.png -DWIDTH=N -DHEIGHT=N
file(REMOVE ${OUT})
execute_process(COMMAND ${GAME} --headless --screenshot ${OUT} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT})
  message(FATAL_ERROR "exit ${rc}, no picture at ${OUT}\nstdout:\n${out}\nstderr:\n${err}")
endif()
# The PNG header: signature, then the IHDR chunk's width and height (4 bytes each).
file(READ ${OUT} ihdr OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${ihdr}" 0 8 w)
string(SUBSTRING "${ihdr}" 8 8 h)
math(EXPR w "0x${w}")
math(EXPR h "0x${h}")
if(NOT w EQUAL WIDTH OR NOT h EQUAL HEIGHT)
  message(FATAL_ERROR "${OUT} is ${w} x ${h}, wanted ${WIDTH} x ${HEIGHT}")
endif()
