# Sourced by scripts/test-windows.sh: finds Qt for Windows and its host tools and sets
# qt_windows and qt_host. In this order: VERTAN_QT_WINDOWS (with VERTAN_QT_HOST, by default the
# host tools' folder beside it); an unpacked cache in build-qt-windows/; the cache's tarballs
# (VERTAN_QT_CACHE, by default ../shared/windows/ beside the repository), checked against their
# SHA256SUMS and unpacked into build-qt-windows/; otherwise scripts/build-qt-windows.sh builds it.
qt_version=6.8.2
qt_unpacked="$root/build-qt-windows"
qt_windows="" qt_host=""

qt_complete() {  # a Windows Qt folder with its CMake package and a host Qt with moc
  [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -x "$2/libexec/moc" ]
}

if [ -n "${VERTAN_QT_WINDOWS:-}" ]; then
  qt_windows="$VERTAN_QT_WINDOWS"
  qt_host="${VERTAN_QT_HOST:-$(ls -d "$(dirname "$qt_windows")"/qt6-host-* 2>/dev/null | head -1)}"
  qt_complete "$qt_windows" "$qt_host" ||
    { echo "VERTAN_QT_WINDOWS=$qt_windows: no Qt for Windows with host tools (VERTAN_QT_HOST) there" >&2; exit 1; }
  echo "Qt for Windows: $qt_windows (VERTAN_QT_WINDOWS)"
elif qt_complete "$qt_unpacked/qt6-mingw64-$qt_version" "$qt_unpacked/qt6-host-$qt_version-linux-x86_64"; then
  echo "Qt for Windows: the unpacked cache in $qt_unpacked"
else
  cache="${VERTAN_QT_CACHE:-}"
  if [ -z "$cache" ]; then
    for candidate in "$root/../shared/windows" "$root/../../shared/windows"; do
      [ -f "$candidate/SHA256SUMS" ] && { cache="$(cd "$candidate" && pwd)"; break; }
    done
  fi
  if [ -n "$cache" ] && [ -f "$cache/qt6-mingw64-$qt_version.tar.xz" ]; then
    echo "Qt for Windows: unpacking the cache in $cache"
    (cd "$cache" && sha256sum --quiet -c SHA256SUMS) || { echo "$cache: checksums differ" >&2; exit 1; }
    rm -rf "$qt_unpacked/qt6-mingw64-$qt_version" "$qt_unpacked/qt6-host-$qt_version-linux-x86_64"
    mkdir -p "$qt_unpacked"
    tar -xJf "$cache/qt6-mingw64-$qt_version.tar.xz" -C "$qt_unpacked"
    tar -xJf "$cache/qt6-host-$qt_version-linux-x86_64.tar.xz" -C "$qt_unpacked"
  else
    echo "Qt for Windows: no cache; building it (tens of minutes)"
    "$root/scripts/build-qt-windows.sh" "$qt_unpacked"
  fi
fi
if [ -z "$qt_windows" ]; then
  qt_windows="$qt_unpacked/qt6-mingw64-$qt_version"
  qt_host="$qt_unpacked/qt6-host-$qt_version-linux-x86_64"
  qt_complete "$qt_windows" "$qt_host" || { echo "$qt_unpacked: Qt for Windows is incomplete" >&2; exit 1; }
fi
