#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, when missing.
# --run: only what building and running the program needs (scripts/run.sh). Given package
# names, installs those instead (another script's own needs).
set -euo pipefail

# The compiler, Qt and the fonts: enough to build the program, its manual and start it.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-pdf-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev
  libdxflib-dev
  fonts-wine fonts-liberation2 fonts-dejavu-core
)
# The tests (Qt's private headers for one window test, unzip for the ODT ones), the benchmarks,
# the fuzzing and sanitizer builds, and the package's checks.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth poppler-utils unzip
  dpkg-dev file desktop-file-utils appstream libxml2-utils lintian
)
packages=("${run_packages[@]}" "${test_packages[@]}")
if [ "${1:-}" = "--run" ]; then
  packages=("${run_packages[@]}")
elif [ "$#" -gt 0 ]; then
  packages=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
