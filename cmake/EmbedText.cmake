# Writes a C++ source that holds a text file as one string constant.
# Usage: cmake -DINPUT=… -DOUTPUT=… -DSYMBOL=… -P EmbedText.cmake
file(READ "${INPUT}" content)
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; do not edit.\nnamespace vertan {\nextern const char* const ${SYMBOL};\nconst char* const ${SYMBOL} = R\"VERTAN_TEXT(${content})VERTAN_TEXT\";\n}  // namespace vertan\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
