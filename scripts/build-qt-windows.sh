#!/usr/bin/env bash
# Builds Qt 6.8.2 for 64-bit Windows with Debian 12's MinGW-w64 (GCC 12, posix threads) from
# Debian 13's source packages, the way the cache of scripts/test-windows.sh was made: the Linux
# host tools of the same version first, then qtbase (Core, Gui, Widgets, PrintSupport, Test and
# the windows, offscreen, minimal and direct2d platform plugins), qtsvg and qtcharts. Installs
# into DIR/qt6-mingw64-6.8.2 and DIR/qt6-host-6.8.2-linux-x86_64 and prints the time it took.
# Usage: build-qt-windows.sh DIR   (VERTAN_JOBS sets the parallel jobs; about 40 minutes on two
# cores, 13½ minutes with six jobs on a busy machine; VERTAN_KEEP_QT_WORK keeps DIR/work.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ "$#" -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
jobs="${VERTAN_JOBS:-$(nproc)}"
started=$SECONDS
version=6.8.2
target="$dir/qt6-mingw64-$version"
host="$dir/qt6-host-$version-linux-x86_64"
work="$dir/work"

"$root/scripts/install-deps.sh" build-essential cmake ninja-build perl python3 dpkg-dev \
  g++-mingw-w64-x86-64-posix

# ---- Sources: Debian 13's source packages, through a deb-src line of their own ----
sources="$work/sources"
mkdir -p "$sources"
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
cat >"$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $("$root/scripts/debian-mirror.sh") trixie main
LIST
apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::Archives="$apt_dir/archives"
  -o APT::Sandbox::User=root)
echo "== Sources =="
apt-get "${apt_options[@]}" update -qq
fetch() {  # PACKAGE VERSION FOLDER: the unpacked source package in $sources/FOLDER
  [ -d "$sources/$3" ] && return 0
  (cd "$sources" && apt-get "${apt_options[@]}" source --download-only -qq "$1${2:+=$2}" &&
    dpkg-source --no-check -x "$(ls "$1"_*.dsc | head -1)" "$3")
}
fetch qt6-base 6.8.2+dfsg-9+deb13u2 qtbase
fetch qt6-svg 6.8.2-3 qtsvg
fetch qt6-charts 6.8.2-2 qtcharts
fetch mingw-w64 "" mingw-w64  # 12.0.0 in Debian 13

# Qt's windows and direct2d plugins need newer UI Automation headers than Debian 12's
# MinGW-w64 10 has: those of MinGW-w64 12 go first on their include path.
uia="$work/uia"
mkdir -p "$uia"
for header in uiautomation.h uiautomationclient.h uiautomationcore.h uiautomationcoreapi.h; do
  cp "$sources/mingw-w64/mingw-w64-headers/include/$header" "$uia/"
done
for plugin in windows:QWindowsIntegrationPlugin direct2d:QWindowsDirect2DIntegrationPlugin; do
  file="$sources/qtbase/src/plugins/platforms/${plugin%%:*}/CMakeLists.txt"
  grep -q QT_MINGW_UIA_INCLUDE_DIR "$file" || cat >>"$file" <<CMAKE

# Newer UI Automation headers before the compiler's own (MinGW-w64 older than 12).
if(QT_MINGW_UIA_INCLUDE_DIR)
  target_include_directories(${plugin##*:} BEFORE PRIVATE \${QT_MINGW_UIA_INCLUDE_DIR})
endif()
CMAKE
done

# ---- Host tools ----
echo "== Host tools =="
mkdir -p "$work/host"
(cd "$work/host" && "$sources/qtbase/configure" -prefix "$host" -release -shared -no-gui -no-widgets \
  -no-dbus -no-opengl -no-icu -no-glib -nomake examples -nomake tests -no-feature-sql \
  -no-feature-network -no-feature-testlib -no-feature-concurrent -no-feature-xml -- -G Ninja >configure.log)
cmake --build "$work/host" -j "$jobs"
cmake --install "$work/host" >/dev/null
echo "host tools: $((SECONDS - started)) s"

# ---- qtbase for Windows ----
echo "== qtbase for Windows =="
toolchain="$work/mingw-w64-x86_64-posix.cmake"
cat >"$toolchain" <<'CMAKE'
# Toolchain for 64-bit Windows with MinGW-w64 (posix threads; Debian: g++-mingw-w64-x86-64-posix).
# Qt 6.8.2 was built with it. It is chainloaded by qt.toolchain.cmake beside it, or can be used
# directly with -DCMAKE_PREFIX_PATH=<this Qt> -DQT_HOST_PATH=<host Qt 6.8.2>.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The MinGW-w64 sysroot and this Qt (three levels up from lib/cmake/Qt6), wherever it was unpacked.
get_filename_component(_qt_mingw_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${_qt_mingw_prefix}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
CMAKE
mkdir -p "$work/qtbase"
# GCC 12 for MinGW crashes under -fstack-clash-protection, and -fstack-protector-strong leaves
# __stack_chk_fail unresolved; Debian's source drops the tablet library (wintab).
(cd "$work/qtbase" && "$sources/qtbase/configure" -prefix "$target" -release -shared -xplatform win32-g++ \
  -qt-host-path "$host" -nomake examples -nomake tests -no-dbus -no-opengl -qt-zlib -qt-pcre \
  -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype -no-feature-sql -no-feature-network \
  -no-feature-tabletevent -no-feature-stack_clash_protection -no-feature-stack_protector \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_MINGW_UIA_INCLUDE_DIR="$uia" >configure.log)
cmake --build "$work/qtbase" -j "$jobs"
cmake --install "$work/qtbase" >/dev/null
echo "qtbase: $((SECONDS - started)) s"

for module in qtsvg qtcharts; do
  echo "== $module =="
  mkdir -p "$work/$module"
  (cd "$work/$module" && "$target/bin/qt-configure-module" "$sources/$module" >configure.log)
  cmake --build "$work/$module" -j "$jobs"
  cmake --install "$work/$module" >/dev/null
done

# ---- Relocatable: Qt's toolchain file chainloads the toolchain shipped beside it ----
cp "$toolchain" "$target/lib/cmake/Qt6/mingw-w64-x86_64-posix.cmake"
sed -i -E 's|^set\(__qt_initially_configured_toolchain_file ".*"\)$|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-posix.cmake")|' \
  "$target/lib/cmake/Qt6/qt.toolchain.cmake"
find "$target" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The sources and build folders (about 2,7 GB) go unless asked to stay.
[ -n "${VERTAN_KEEP_QT_WORK:-}" ] || rm -rf "$work"
echo "Qt $version for Windows in $target, host tools in $host: $(( (SECONDS - started) / 60 )) min $(( (SECONDS - started) % 60 )) s"
