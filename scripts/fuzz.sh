#!/usr/bin/env bash
# Runs every fuzz target for SECONDS seconds each, one after another:
#   scripts/fuzz.sh SECONDS [TARGET…]   (targets: number_text read_matrix project_file case_file)
# Builds build-fuzz with clang and libFuzzer. Each target starts from a copy of its
# seed corpus in fuzz/corpus/, made in a scratch folder, so the repository is never modified.
# An input slower than VERTAN_FUZZ_TIMEOUT seconds (default 1) counts as a hang. Crashes,
# hangs and sanitizer reports are kept in build-fuzz/artifacts/ and make the script fail.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:?usage: scripts/fuzz.sh SECONDS [TARGET…]}"
shift
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(number_text read_matrix project_file case_file)
build="$root/build-fuzz"
timeout_s="${VERTAN_FUZZ_TIMEOUT:-1}"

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
  echo "-- fuzz_$t: ${seconds} s from $(ls "$corpus" | wc -l) seeds"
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
