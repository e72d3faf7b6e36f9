# Assembles the one self-contained page: the template with the style, the
# page's script and the worker's (each one bundle; the worker's as text,
# started from a blob), the module (gzipped, in base64) and the shipped
# examples put in its place. The Content Security Policy names the page's one
# script by its sha256 hash.
#
#   cmake -DOUT=... -DWASM=... -DTEMPLATE=... -DSTYLE=... -DSCRIPT=page.js
#         -DWORKER=worker.js -DEXAMPLES=wezly;ppodzialu;rownoodlegle;czebyszew
#         -P assemble.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)

function(read_script file out)
  file(READ ${file} script)
  string(FIND "${script}" "</script" closing)
  string(FIND "${script}" "<!--" comment)
  if(NOT closing EQUAL -1 OR NOT comment EQUAL -1)
    message(FATAL_ERROR "${file} holds </script or <!--, which would end it early")
  endif()
  set(${out} "${script}" PARENT_SCOPE)
endfunction()
read_script(${SCRIPT} script)
read_script(${WORKER} worker)

# The base64 text of the bytes that a string of hex digits spells.
function(hex_to_base64 hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  foreach(start RANGE 0 "${length}" 6)
    if(start EQUAL length)
      break()
    endif()
    string(SUBSTRING "${hex}" ${start} 6 group)
    string(LENGTH "${group}" digits)
    math(EXPR digits_padded "6 - ${digits}")
    string(REPEAT "0" ${digits_padded} padding)
    math(EXPR value "0x${group}${padding}")
    math(EXPR chars "${digits} * 2 / 3 + 1")
    foreach(shift 18 12 6 0)
      if(chars GREATER 0)
        math(EXPR index "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 char)
        string(APPEND text "${char}")
        math(EXPR chars "${chars} - 1")
      else()
        string(APPEND text "=")
      endif()
    endforeach()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The module gzipped (the page inflates it with DecompressionStream): less
# than half the size, which leaves room under the page's limit.
execute_process(COMMAND gzip -9 -n -c ${WASM} COMMAND base64 -w0 OUTPUT_VARIABLE module
                COMMAND_ERROR_IS_FATAL ANY)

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

# The hash covers the script element's whole text, the line feeds around the
# scripts included, exactly as the template holds it.
string(FIND "${page}" "<script>\n/*@SCRIPT@*/\n</script>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the template has no <script> element of the form the hash expects")
endif()
string(SHA256 digest "\n${script}\n")
hex_to_base64(${digest} hash)
string(REPLACE "@SKRYPT_SHA256@" "sha256-${hash}" page "${page}")

# The style and the scripts last, so that no marker is looked for in them.
string(REPLACE "@MODULE@" "${module}" page "${page}")
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@ROBOTNIK@*/" "${worker}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
file(WRITE ${OUT} "${page}")

# The page's budget: it is parsed whole before its first picture. It was 200
# KiB until the module took formulas of x in double-double (some 15 KiB), and
# 256 KiB until the page's words came in two languages (some 20 KiB each).
file(SIZE ${OUT} size)
math(EXPR limit "320 * 1024")
if(size GREATER_EQUAL limit)
  message(FATAL_ERROR "interp.html is ${size} bytes, over 320 KiB")
endif()
