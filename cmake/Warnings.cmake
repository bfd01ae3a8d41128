# One interface target carries the warning and floating-point flags; every target links it.
add_library(vertan_warnings INTERFACE)
target_compile_options(vertan_warnings INTERFACE
  -Wall -Wextra -Wpedantic
  # Same inputs must give the same bits on every machine: no fused multiply-add.
  -ffp-contract=off
  $<$<BOOL:${VERTAN_WERROR}>:-Werror>)
if(VERTAN_SANITIZE)
  target_compile_options(vertan_warnings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vertan_warnings INTERFACE -fsanitize=address,undefined)
endif()
