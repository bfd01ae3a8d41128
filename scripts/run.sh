#!/usr/bin/env bash
# Builds the program and starts it. Without a display it prints the default project's report.
set -euo pipefail
# The manual's file name is Cyrillic: CPack and the tools need a UTF-8 locale, which a fresh
# system (or env -i) does not set.
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then export LC_ALL=C.UTF-8; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --run
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERTAN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vertan vertan-report manual_pdf
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: here is the report of the default project instead (vertan-report)."
  exec "$build/bin/vertan-report" "$root/examples/default.Vertan"
fi
exec "$build/bin/vertan" "$@"
