# youhe-tool save: the chapter strings survive decode -> encode unchanged,
# the documented example decodes to its JSON, a broken string fails.
set(_tool $<TARGET_FILE:youhe-tool>)
foreach(n 1 2 3)
  add_test(NAME tool_save_chapter${n}_round_trip
           COMMAND sh -c "s=$(\"$1\" save chapter ${n}) && [ -n \"$s\" ] && [ \"$(\"$1\" save decode \"$s\" | \"$1\" save encode)\" = \"$s\" ]"
                   sh ${_tool})
endforeach()
add_test(NAME tool_save_chapter_lengths
         COMMAND sh -c "[ $(\"$1\" save chapter 2 | tr -d '\\n' | wc -c) -eq 1834 ] && [ $(\"$1\" save chapter 3 | tr -d '\\n' | wc -c) -eq 3700 ]"
                 sh ${_tool})
add_test(NAME tool_save_decode_example
         COMMAND sh -c "[ \"$(\"$1\" save decode 0000100012000002000053800006-030010070211004041002)\" = '{\"switches\":[[12,true]],\"variables\":[[5,38],[6,-3]],\"items\":[[7,2,false]],\"map\":1004,\"hp\":4,\"phone\":1002}' ]"
                 sh ${_tool})
add_test(NAME tool_save_encode_example
         COMMAND sh -c "[ \"$(echo '{\"switches\":[[12,true]],\"variables\":[[5,38],[6,-3]],\"items\":[[7,2,false]],\"map\":1004,\"hp\":4,\"phone\":1002}' | \"$1\" save encode)\" = 0000100012000002000053800006-030010070211004041002 ]"
                 sh ${_tool})
# Refusals exit 1 with the reason on stderr and nothing on stdout.
add_test(NAME tool_save_decode_broken
         COMMAND sh -c "out=$(\"$1\" save decode 000010001 2>/dev/null); rc=$?; [ $rc -eq 1 ] && [ -z \"$out\" ]" sh ${_tool})
add_test(NAME tool_save_encode_bad_json
         COMMAND sh -c "echo '{\"switches\":[[1,2]]}' | \"$1\" save encode >/dev/null 2>&1; [ $? -eq 1 ]" sh ${_tool})
