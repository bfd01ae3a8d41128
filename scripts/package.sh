#!/usr/bin/env bash
# Builds the Debian package vertan_<version>_amd64.deb in build-package/ and checks it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/fresh-system.sh"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-package" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERTAN_HARDENING=ON -DVERTAN_BUILD_TESTS=OFF -DVERTAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-package" -j "${VERTAN_JOBS:-$(nproc)}"
"$root/scripts/package-check.sh" "$root/build-package"
