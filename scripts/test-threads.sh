#!/usr/bin/env bash
# Builds only the two-thread test (and the core it links) with ThreadSanitizer and runs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${VERTAN_JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERTAN_WERROR=ON \
  -DVERTAN_SANITIZE_THREAD=ON -DVERTAN_BUILD_UI=OFF -DVERTAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target vertan_thread_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$root/build-tsan/bin/vertan_thread_tests"
