# Draws one picture in both byte orders: the header reads its size in the
# order asked for, and the two files hold the same words, each reversed.
# usage: cmake -DPRERENDER=... -DSVG=... -DOUT=DIR -P byte_order.cmake
foreach(order big little)
  execute_process(COMMAND ${PRERENDER} ${SVG} 7 5 1 ${order} ${OUT}/${order}.px
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "mindora_prerender ${order}: ${failed}")
  endif()
  file(READ ${OUT}/${order}.px ${order} HEX)
endforeach()

# width 7, height 5
string(SUBSTRING "${big}" 0 16 big_size)
string(SUBSTRING "${little}" 0 16 little_size)
if(NOT big_size STREQUAL "0000000700000005" OR NOT little_size STREQUAL "0700000005000000")
  message(FATAL_ERROR "size words: big ${big_size}, little ${little_size}")
endif()

string(LENGTH "${big}" length)
# two digits for each of the header's 16 bytes and 7 x 5 pixels' 4
math(EXPR expected "2 * (16 + 7 * 5 * 4)")
if(NOT length EQUAL expected)
  message(FATAL_ERROR "${length} hex digits, not ${expected}")
endif()
string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" reversed "${big}")
if(NOT reversed STREQUAL little)
  message(FATAL_ERROR "the words differ beyond their order:\n${big}\n${little}")
endif()
