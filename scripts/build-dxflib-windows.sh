#!/usr/bin/env bash
# Builds the DXF library (the section's DXF drawing) for 64-bit Windows with MinGW-w64 from
# Debian 12's own source package, dxflib 3.26.4, into DIR/dxflib-mingw64 (include/dxflib/ and
# lib/libdxflib.a): Debian packages it for Linux only. A minute at most.
# Usage: build-dxflib-windows.sh DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ "$#" -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
version=3.26.4-1
target="$dir/dxflib-mingw64"
work="$dir/dxflib-work"
"$root/scripts/install-deps.sh" dpkg-dev g++-mingw-w64-x86-64-posix

mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"
cat >"$work/apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $("$root/scripts/debian-mirror.sh") bookworm main
LIST
apt_options=(-o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::Archives="$work/apt/archives"
  -o APT::Sandbox::User=root)
if [ ! -d "$work/dxflib" ]; then
  apt-get "${apt_options[@]}" update -qq
  (cd "$work" && apt-get "${apt_options[@]}" source --download-only -qq "dxflib=$version" &&
    dpkg-source --no-check -x dxflib_*.dsc dxflib >/dev/null)
fi
rm -rf "$target"
mkdir -p "$target/include/dxflib" "$target/lib" "$work/objects"
for source in "$work"/dxflib/src/*.cpp; do
  x86_64-w64-mingw32-g++-posix -O2 -std=c++11 -w -c "$source" \
    -o "$work/objects/$(basename "$source" .cpp).o"
done
x86_64-w64-mingw32-ar rcs "$target/lib/libdxflib.a" "$work"/objects/*.o
cp "$work"/dxflib/src/*.h "$target/include/dxflib/"
rm -rf "$work"
echo "dxflib $version for Windows in $target"
