#!/usr/bin/env bash
# Builds the program and starts it. Without a display it prints the default project's report.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/fresh-system.sh"
"$root/scripts/install-deps.sh" --run
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERTAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vertan vertan-report manual_pdf
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: here is the report of the default project instead (vertan-report)."
  exec "$build/bin/vertan-report" "$root/examples/default.Vertan"
fi
exec "$build/bin/vertan" "$@"
