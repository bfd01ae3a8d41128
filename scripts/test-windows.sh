#!/usr/bin/env bash
# The toolkit-free core on Windows, proven under Wine: cross-builds the core, the session, their
# tests and vertan-report (without Qt) with MinGW-w64, runs the tests under Wine, and checks that
# vertan-report under Wine writes the same bytes as the Linux build for every example and
# regression project, with both decimal marks, as text and as JSON. It also reads a project from
# a Cyrillic folder through a Cyrillic argument. Prints its summary last.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
jobs="${VERTAN_JOBS:-$(nproc)}"

"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix wine wine64 libgtest-dev cmake ninja-build

echo "== Windows build (MinGW-w64) =="
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DVERTAN_WERROR=ON \
  -DVERTAN_BUILD_UI=OFF -DVERTAN_BUILD_BENCH=OFF -DVERTAN_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build "$build" -j "$jobs"

# The Linux side of the comparison: the normal build's tool when the test command made it,
# otherwise a small build of the tool alone.
linux_report="$root/build-test/bin/vertan-report"
if [ ! -x "$linux_report" ]; then
  echo "== Linux build of vertan-report =="
  cmake -S "$root" -B "$build/linux" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERTAN_WERROR=ON \
    -DVERTAN_BUILD_UI=OFF -DVERTAN_BUILD_TESTS=OFF -DVERTAN_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build/linux" -j "$jobs" --target vertan-report
  linux_report="$build/linux/bin/vertan-report"
fi

# A Wine prefix of its own inside the build folder, made once and quietly; no add-ons offered.
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8  # Wine turns the Linux arguments into Windows ones through this
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Wine prefix =="
  wineboot --init >"$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }
fi
# A fresh prefix goes on setting itself up after wineboot returns; a program started meanwhile
# can fail inside Wine before it runs.
wineserver -w

echo "== Tests under Wine =="
# Brief output: failures, and each skipped test with its reason.
tests_status=0
tests_summary=()
for exe in "$build"/bin/*_tests.exe; do
  name="$(basename "$exe" .exe)"
  status=0
  wine "$exe" --gtest_brief=1 >"$build/$name.log" 2>&1 || status=$?
  grep -v '^Running main()' "$build/$name.log" || true
  counts="$(grep -Eo '^\[  (PASSED|SKIPPED|FAILED)  ?\] [0-9]+ tests?' "$build/$name.log" |
    sed -E 's/^\[ *([A-Z]+) *\] ([0-9]+).*/\2 \L\1/' | paste -sd ',' | sed 's/,/, /g')"
  if [ "$status" -ne 0 ]; then
    tests_status=1
    tests_summary+=("$name FAILED (exit $status${counts:+; $counts})")
  else
    tests_summary+=("$name: $counts")
  fi
done

echo "== vertan-report: Windows against Linux =="
windows_report="$build/bin/vertan-report.exe"
out="$build/compare"
rm -rf "$out"
mkdir -p "$out"
cd "$root"  # relative names, so that the messages naming a file read the same on both
compared=0
differing=()
# Runs both tools with the same arguments; standard output, standard error and the exit status
# must agree byte for byte. A Windows run that differs is run once more and both runs are kept:
# Wine itself now and then fails to start a program, and a fault of ours repeats.
compare() {
  local name="$1"
  shift
  local status_linux=0 status_windows=0
  "$linux_report" "$@" >"$out/$name.linux.out" 2>"$out/$name.linux.err" || status_linux=$?
  compared=$((compared + 1))
  run_windows() {
    status_windows=0
    wine "$windows_report" "$@" >"$out/$name.windows.out" 2>"$out/$name.windows.err" ||
      status_windows=$?
  }
  agrees() {
    [ "$status_linux" = "$status_windows" ] &&
      cmp -s "$out/$name.linux.out" "$out/$name.windows.out" &&
      cmp -s "$out/$name.linux.err" "$out/$name.windows.err"
  }
  run_windows "$@"
  agrees && return 0
  local first_status="$status_windows"
  mv "$out/$name.windows.out" "$out/$name.windows.first.out"
  mv "$out/$name.windows.err" "$out/$name.windows.first.err"
  run_windows "$@"
  if agrees; then
    rerun_notes+=("$name: the first run under Wine ended with exit $first_status, the rerun agreed; its error output:")
    rerun_notes+=("$(sed 's/^/    /' "$out/$name.windows.first.err")")
  else
    differing+=("$name (exit $status_linux / $status_windows)")
  fi
}
rerun_notes=()
projects=(examples/*.Vertan tests/fixtures/regressions/*.Vertan)
for project in "${projects[@]}"; do
  base="$(basename "$project" .Vertan)"
  for mark in , .; do
    tag="$base.$([ "$mark" = , ] && echo comma || echo point)"
    compare "$tag.text" --decimal-separator "$mark" "$project"
    compare "$tag.json" --decimal-separator "$mark" --json "$project"
  done
done

# A Cyrillic folder and file name given as an argument.
cyrillic="$out/Проекты колонн"
mkdir -p "$cyrillic"
cp examples/default.Vertan "$cyrillic/Колонна К-1 (вариант 2).Vertan"
compare cyrillic-name --decimal-separator , "${cyrillic#"$root/"}/Колонна К-1 (вариант 2).Vertan"
cmp -s "$out/cyrillic-name.windows.out" "$out/default.comma.text.windows.out" ||
  differing+=("cyrillic-name (not the default project's report)")

echo "== Summary =="
[ "${#rerun_notes[@]}" -eq 0 ] || printf '%s\n' "${rerun_notes[@]}"
failed=0
echo "Tests under Wine: $(IFS=';'; echo "${tests_summary[*]}" | sed 's/;/; /g')"
[ "$tests_status" -eq 0 ] || failed=1
if [ "${#differing[@]}" -gt 0 ]; then
  echo "vertan-report: ${#differing[@]} of $compared runs differ between Linux and Windows (outputs in $out):"
  printf '  %s\n' "${differing[@]}"
  for name in "${differing[@]}"; do
    name="${name%% *}"
    echo "--- $name: Windows error output"
    head -20 "$out/$name.windows.err"
    echo "--- $name: output differences (Linux < > Windows)"
    diff "$out/$name.linux.out" "$out/$name.windows.out" | cut -c1-300 | head -20 || true
  done
  failed=1
else
  echo "vertan-report: $compared runs over ${#projects[@]} projects (both decimal marks, text and JSON, and a Cyrillic folder) identical byte for byte on Linux and under Wine."
fi
exit "$failed"
