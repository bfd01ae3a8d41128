# Fails unless the generated manual exists and is a PDF: usage cmake -DPDF=… -P check_pdf.cmake
if(NOT EXISTS "${PDF}")
  message(FATAL_ERROR "The manual was not generated: ${PDF}")
endif()
file(SIZE "${PDF}" size)
# "%PDF-" read as hex, so that no text conversion is involved.
file(READ "${PDF}" head LIMIT 5 HEX)
if(size LESS 10000 OR NOT head STREQUAL "255044462d")
  message(FATAL_ERROR "Not a complete PDF (${size} bytes, starts with ${head}): ${PDF}")
endif()
