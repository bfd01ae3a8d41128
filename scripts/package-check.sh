#!/usr/bin/env bash
# Makes the Debian package from an already built folder (default build-test) and checks it:
# the menu entry, the AppStream description and the file type validate, and vertan-report
# unpacked from the package calculates the default example.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/fresh-system.sh"
build="${1:-$root/build-test}"

echo "== Package =="
rm -f "$build"/vertan_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/vertan_*.deb)"
echo "$deb"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
desktop-file-validate "$scratch"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/usr/share/metainfo/*.metainfo.xml
xmllint --noout "$scratch"/usr/share/mime/packages/*.xml
for page in "$scratch"/usr/share/man/man1/*.1.gz "$scratch"/usr/share/man/ru/man1/*.1.gz; do
  zcat "$page" >/dev/null
done

# The window is linked to its menu entry; the AppStream description names that entry; the
# metainfo's screenshots are files the package installs (AppStream wants them on the web: the
# maker's page holds the same files under the same names).
app_id="$(basename "$scratch"/usr/share/applications/*.desktop .desktop)"
grep -qx "StartupWMClass=vertan" "$scratch/usr/share/applications/$app_id.desktop"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$scratch/usr/share/metainfo/$app_id.metainfo.xml"
for image in $(grep -o '<image>[^<]*</image>' "$scratch/usr/share/metainfo/$app_id.metainfo.xml" |
               sed 's|<image>.*/\([^/]*\)</image>|\1|'); do
  test -f "$scratch/usr/share/vertan/screenshots/$image"
done
# Each package depended on once.
depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
[ -z "$(sort <<<"$depends" | uniq -d)" ] || { echo "Depends twice: $(sort <<<"$depends" | uniq -d)"; exit 1; }
# The binaries carry the distribution's hardening: read-only relocations bound at start and
# the stack protector.
# (Read whole first: grep -q leaving a pipe early would fail the pipe under pipefail.)
for binary in "$scratch"/usr/bin/*; do
  headers="$(readelf -lW "$binary")"; dynamic="$(readelf -dW "$binary")"
  symbols="$(readelf --dyn-syms -W "$binary")"
  grep -q GNU_RELRO <<<"$headers" && grep -q BIND_NOW <<<"$dynamic" &&
    grep -q __stack_chk_fail <<<"$symbols" || { echo "not hardened: $binary"; exit 1; }
done

# The unpacked tool on the example the package carries gives the known report; its Qt comes
# from the system.
QT_QPA_PLATFORM=offscreen "$scratch/usr/bin/vertan-report" --decimal-separator , \
  "$scratch/usr/share/doc/vertan/examples/default.Vertan" > "$scratch/report.txt"
cmp "$scratch/report.txt" "$root/tests/fixtures/default-report.txt"
echo "Package checked: $(basename "$deb")"
