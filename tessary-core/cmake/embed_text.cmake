# Writes a C++ source defining a std::string_view over the exact bytes of a file,
# so the program carries the text and never reads it at run time.
#   cmake -DINPUT=words.txt -DOUTPUT=words_data.cpp -DHEADER=words.h
#         -DNAMESPACE=tessary::words -DNAME=WORD_LIST -P embed_text.cmake
foreach(var INPUT OUTPUT HEADER NAMESPACE NAME)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_text.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(REPEAT "[0-9a-f]" 64 line_pattern)
# 32 bytes to a line, each byte a \xNN escape so none can merge with the next.
string(REGEX REPLACE "(${line_pattern})" "\\1;" lines "${hex}")
set(body "")
foreach(line IN LISTS lines)
  if(NOT line STREQUAL "")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" line "${line}")
    string(APPEND body "    \"${line}\"\n")
  endif()
endforeach()
if(body STREQUAL "")
  set(body "    \"\"\n")
endif()

get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Generated from ${input_name} by embed_text.cmake; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace ${NAMESPACE} {\n\n"
  "namespace {\n"
  "constexpr char BYTES[] =\n${body};\n"
  "} // namespace\n\n"
  "const std::string_view ${NAME}{BYTES, sizeof(BYTES) - 1};\n\n"
  "} // namespace ${NAMESPACE}\n")
