#!/usr/bin/env bash
# Builds the Debian package vertan_<version>_amd64.deb in build-package/ and checks it.
set -euo pipefail
# The manual's file name is Cyrillic: CPack and the tools need a UTF-8 locale, which a fresh
# system (or env -i) does not set.
if [ "$(locale charmap 2>/dev/null)" != "UTF-8" ]; then export LC_ALL=C.UTF-8; fi
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build-package" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVERTAN_BUILD_TESTS=OFF -DVERTAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build-package" -j "${VERTAN_JOBS:-$(nproc)}"
"$root/scripts/package-check.sh" "$root/build-package"
