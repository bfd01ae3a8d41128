#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds each, one after another:
#   scripts/fuzz.sh SECONDS [TARGET…]   (targets: number_text read_matrix project_file case_file)
# Builds build-fuzz with clang and libFuzzer. Each target starts from a copy of its
# seed corpus in fuzz/corpus/, made in a scratch folder, so the repository is never modified.
# An input counts as a hang when it takes longer than its target's limit (below; the same
# VERTAN_FUZZ_TIMEOUT seconds for every target when that is set). Crashes, hangs and sanitizer
# reports are kept in build-fuzz/artifacts/ and make the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:?usage: scripts/fuzz.sh SECONDS [TARGET…]}"
shift
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(number_text read_matrix project_file case_file)
build="$root/build-fuzz"

# An input is too slow when a Release build would take more than 50 ms on it (felt in the
# window); under the fuzzer's instrumentation (coverage, address and undefined-behaviour
# checks) that is 50 ms times the target's slowdown, the ratio of its slowest inputs' times
# instrumented and in Release, and never less than a second. Measured (ms per run, the same
# input both ways, in /dev/shm): read_matrix, which runs whole calculations with their threads
# and many small allocations, 67.6 against 3.9 (17 times) on a quiet machine and up to 2 700
# against 18 (150 times) on a loaded one; project_file 21.1 against 2.5 (8 times); the two
# parsers below 10 times.
declare -A slowdown=([number_text]=10 [read_matrix]=150 [project_file]=10 [case_file]=10)
limit_for() {
  if [ -n "${VERTAN_FUZZ_TIMEOUT:-}" ]; then echo "$VERTAN_FUZZ_TIMEOUT"; return; fi
  local s=$(( (${slowdown[$1]:-20} * 50 + 999) / 1000 ))
  echo $(( s < 1 ? 1 : s ))
}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERTAN_FUZZ=ON -DVERTAN_BUILD_UI=OFF -DVERTAN_BUILD_TESTS=OFF -DVERTAN_BUILD_BENCH=OFF \
  >/dev/null
cmake --build "$build" -j "${VERTAN_JOBS:-$(nproc)}" --target \
  "${targets[@]/#/fuzz_}"

# In memory where the system allows: the targets save and read a project file at every input.
scratch="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"
status=0
for t in "${targets[@]}"; do
  corpus="$scratch/$t"
  mkdir -p "$corpus"
  cp "$root/fuzz/corpus/$t"/* "$corpus/"
  timeout_s="$(limit_for "$t")"
  echo "-- fuzz_$t: ${seconds} s from $(ls "$corpus" | wc -l) seeds, ${timeout_s} s per input at most"
  # The scratch folder is the working directory: the targets keep their temporary files there.
  if ! (cd "$scratch" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout="$timeout_s" \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/$t-" \
        "$corpus" >"$scratch/$t.log" 2>&1); then
    status=1
    grep -E "ERROR|SUMMARY|Test unit written|timeout|deadly|==[0-9]+==" "$scratch/$t.log" | head -20
    echo "fuzz_$t FAILED; the input is in $artifacts/"
  fi
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)|^Done|DONE" "$scratch/$t.log" || true
done
exit "$status"
