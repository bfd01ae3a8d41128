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

# The unpacked tool on the example the package carries gives the known report; its Qt comes
# from the system.
QT_QPA_PLATFORM=offscreen "$scratch/usr/bin/vertan-report" --decimal-separator , \
  "$scratch/usr/share/doc/vertan/examples/default.Vertan" > "$scratch/report.txt"
cmp "$scratch/report.txt" "$root/tests/fixtures/default-report.txt"
echo "Package checked: $(basename "$deb")"
