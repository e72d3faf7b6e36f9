# Assembles the one self-contained page: the template with the style, the
# scripts, the module (base64) and the shipped examples put in its place.
#
#   cmake -DOUT=... -DWASM=... -DTEMPLATE=... -DSTYLE=... -DSCRIPTS=a.js;b.js
#         -DEXAMPLES=wezly;ppodzialu;rownoodlegle;czebyszew -P assemble.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)

set(script "")
foreach(file IN LISTS SCRIPTS)
  file(READ ${file} text)
  string(APPEND script "${text}\n")
endforeach()
string(FIND "${script}" "</script" closing)
if(NOT closing EQUAL -1)
  message(FATAL_ERROR "a script holds </script, which would end it early")
endif()

execute_process(COMMAND base64 -w0 ${WASM} OUTPUT_VARIABLE module COMMAND_ERROR_IS_FATAL ANY)

# The examples sit in text/plain script elements: numbers and white space,
# nothing that HTML would read as markup.
list(LENGTH EXAMPLES count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "EXAMPLES names four files")
endif()
foreach(name IN ITEMS WEZLY PPODZIALU ROWNOODLEGLE CZEBYSZEW)
  list(POP_FRONT EXAMPLES file)
  file(READ ${file} text)
  if(text MATCHES "[<&\r]")
    message(FATAL_ERROR "${file} holds a character the page cannot embed as it is")
  endif()
  string(REPLACE "@${name}@" "${text}" page "${page}")
endforeach()

# The style and the scripts last, so that no marker is looked for in them.
string(REPLACE "@MODULE@" "${module}" page "${page}")
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
file(WRITE ${OUT} "${page}")

file(SIZE ${OUT} size)
math(EXPR limit "200 * 1024")
if(size GREATER_EQUAL limit)
  message(FATAL_ERROR "interp.html is ${size} bytes, over 200 KiB")
endif()
