# One interface target carries the warning and floating-point flags; every target links it.
add_library(vertan_warnings INTERFACE)
target_compile_options(vertan_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  # Same inputs must give the same bits on every machine: no fused multiply-add.
  -ffp-contract=off
  $<$<BOOL:${VERTAN_WERROR}>:-Werror>)
# GCC 12 at -O3 (the Release build of scripts/run.sh) takes std::string's own copy in
# "text" + std::string&& for an overlapping memcpy (GCC bug 105651): a false warning there only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vertan_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()
if(VERTAN_SANITIZE)
  # GCC leaves float-cast-overflow out of "undefined": a huge double converted to int is UB.
  target_compile_options(vertan_warnings INTERFACE
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(vertan_warnings INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(VERTAN_SANITIZE_THREAD)
  target_compile_options(vertan_warnings INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(vertan_warnings INTERFACE -fsanitize=thread)
endif()
if(VERTAN_FUZZ)
  # Coverage for libFuzzer in every library the targets link; the fuzz targets themselves add
  # the fuzzer's main. Sanitizers stop at the first report so the fuzzer keeps the input.
  target_compile_options(vertan_warnings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(vertan_warnings INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(WIN32)
  # Windows headers without the min and max macros and the rarely used parts; wide-character
  # functions are called by their W names.
  target_compile_definitions(vertan_warnings INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
