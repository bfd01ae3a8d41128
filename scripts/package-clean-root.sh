#!/usr/bin/env bash
# Installs a built package into a clean Debian 12 root (debootstrap, minimal) and checks it as a
# user's system sees it: the menu entry, the file type and its handler, the window's link to its
# entry (its X11 window class against StartupWMClass, started by the file under a window manager
# on a 1366 x 768 screen, with a screenshot), and vertan-report on the example. Needs root and
# the network; slow (a few minutes). scripts/package-clean-root.sh [PACKAGE.deb] [ROOT-FOLDER]
set -euo pipefail
root_dir="$(cd "$(dirname "$0")/.." && pwd)"
. "$root_dir/scripts/fresh-system.sh"
deb="$(realpath "${1:-$(ls "$root_dir"/build-package/vertan_*.deb)}")"
target="${2:-$root_dir/build-clean-root}"
"$root_dir/scripts/install-deps.sh" debootstrap

if [ ! -x "$target/usr/bin/apt-get" ]; then
  mirror="$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)"
  debootstrap --variant=minbase bookworm "$target" "${mirror:-http://deb.debian.org/debian}"
fi
cp /etc/resolv.conf "$target/etc/resolv.conf"
cp "$deb" "$target/tmp/vertan.deb"
mount -t proc proc "$target/proc"
trap 'umount "$target/proc"' EXIT
chroot "$target" bash -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  /tmp/vertan.deb xvfb xauth x11-utils openbox imagemagick xdotool desktop-file-utils >/dev/null"

cat > "$target/tmp/check.sh" <<'EOS'
set -euo pipefail
entry="$(dpkg -L vertan | grep "^/usr/share/applications/.*\.desktop$")"
desktop-file-validate "$entry"
id="$(basename "$entry" .desktop)"
class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
grep -qx "MimeType=application/x-vertan-project;" "$entry"
test -f /usr/share/mime/application/x-vertan-project.xml
grep -qx "application/x-vertan-project=$id.desktop;" /usr/share/applications/mimeinfo.cache
cp /usr/share/doc/vertan/examples/default.Vertan /tmp/a.Vertan
QT_QPA_PLATFORM=offscreen vertan-report --decimal-separator , /tmp/a.Vertan | tail -1
export HOME=/tmp/home && mkdir -p "$HOME"
cat > /tmp/window.sh <<'EOW'
openbox & sleep 1
vertan /tmp/a.Vertan & program=$!
for _ in $(seq 50); do window="$(xdotool search --name "Вертан" | head -1 || true)"; [ -n "$window" ] && break; sleep 0.2; done
sleep 2
xprop -id "$window" WM_CLASS
xwininfo -id "$window" | grep -E "Width|Height"
import -window root /tmp/clean-root-window.png
kill "$program"
EOW
shown="$(xvfb-run -a -s "-screen 0 1366x768x24" bash /tmp/window.sh 2>/dev/null)"
echo "$shown"
grep -q "WM_CLASS(STRING) = \"$class\", \"$class\"" <<<"$shown"
echo "Menu entry $id.desktop, file type and window class $class checked."
EOS
chroot "$target" bash /tmp/check.sh
cp "$target/tmp/clean-root-window.png" "$(dirname "$deb")/clean-root-window.png"
echo "Screenshot: $(dirname "$deb")/clean-root-window.png"
