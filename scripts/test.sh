#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: the normal build (core,
# session, window tests offscreen, benchmarks built but not run, the package checked), the
# program and its package once more with the default generator (Makefiles), then the whole test suite
# again under AddressSanitizer + UndefinedBehaviorSanitizer, and the two-thread tests under
# ThreadSanitizer. VERTAN_FUZZ_SECONDS=N also runs each fuzz target for N seconds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/fresh-system.sh"
"$root/scripts/install-deps.sh"
jobs="${VERTAN_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

"$root/scripts/check-includes.sh"

echo "== Build and test =="
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERTAN_WERROR=ON \
  -DVERTAN_HARDENING=ON >/dev/null
cmake --build "$root/build-test" -j "$jobs"
# A hung test fails instead of blocking the run.
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs" --timeout 600
"$root/scripts/package-check.sh" "$root/build-test"

echo "== The default generator (Unix Makefiles) =="
# A plain `cmake -S . -B build` makes Makefiles, whose rules need what Ninja does by itself
# (output folders, target dependencies between folders). The program, the tools, the files of
# the package and the package itself, unoptimised and without the tests, to keep it short.
cmake -S "$root" -B "$root/build-make" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DVERTAN_BUILD_TESTS=OFF -DVERTAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-make" -j "$jobs"
(cd "$root/build-make" && rm -f vertan_*.deb && cpack -G DEB >/dev/null)

echo "== Sanitizers (address, undefined) =="
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVERTAN_WERROR=ON \
  -DVERTAN_SANITIZE=ON -DVERTAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j "$jobs"
# Qt's own process-long allocations are suppressed; a crash handler that starts a debugger
# would only eat the test's time.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" QTEST_DISABLE_STACK_DUMP=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --timeout 900

echo "== Threads (ThreadSanitizer) =="
"$root/scripts/test-threads.sh"

if [ "${VERTAN_FUZZ_SECONDS:-0}" -gt 0 ]; then
  echo "== Fuzzing, ${VERTAN_FUZZ_SECONDS} s per target =="
  "$root/scripts/fuzz.sh" "$VERTAN_FUZZ_SECONDS"
fi
echo "All tests passed."
