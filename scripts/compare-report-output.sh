#!/usr/bin/env bash
# Compares two builds of vertan-report byte for byte over every example, regression and
# fuzz-corpus project: text and --json output, with either decimal separator, standard output,
# standard error and exit status. Used before landing a change that must not alter any report.
#   scripts/compare-report-output.sh OLD/vertan-report NEW/vertan-report
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
old="$1"
new="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

files=("$root"/examples/*.Vertan "$root"/tests/fixtures/regressions/*.Vertan
       "$root"/fuzz/corpus/project_file/*)
runs=0
differ=0
for f in "${files[@]}"; do
  for sep in , .; do
    for mode in text json; do
      args=(--decimal-separator "$sep")
      [ "$mode" = json ] && args+=(--json)
      for side in old new; do
        bin="$old"; [ "$side" = new ] && bin="$new"
        "$bin" "${args[@]}" "$f" >"$work/$side.out" 2>"$work/$side.err"
        echo "$?" >"$work/$side.status"
      done
      runs=$((runs + 1))
      for part in out err status; do
        if ! cmp -s "$work/old.$part" "$work/new.$part"; then
          echo "DIFFERENT ($part): $mode, separator '$sep': $f"
          differ=$((differ + 1))
          break
        fi
      done
    done
  done
done
echo "${#files[@]} files, $runs runs: $differ differ"
[ "$differ" -eq 0 ]
