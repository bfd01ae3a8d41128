#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need, when missing.
# Given package names, installs those instead (another script's own needs).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-pdf-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libdxflib-dev qt6-base-private-dev
  clang libclang-rt-14-dev clang-format
  fonts-wine fonts-liberation2 fonts-dejavu-core
  xvfb xauth poppler-utils unzip
  dpkg-dev file desktop-file-utils appstream libxml2-utils lintian
)
[ "$#" -gt 0 ] && packages=("$@")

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
