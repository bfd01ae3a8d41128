#!/usr/bin/env bash
# Prints the address of the Debian archive this machine's apt already uses (the first of its
# deb lines or deb822 entries that names the main archive), so that the source packages the
# Windows build needs come from the same place as every other package.
set -euo pipefail
uri=""
shopt -s nullglob
for file in /etc/apt/sources.list.d/*.sources; do
  uri="$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { print $i; exit } }' "$file")"
  [ -n "$uri" ] && break
done
if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
  uri="$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { if ($i !~ /security/) { print $i; exit } } }' /etc/apt/sources.list)"
fi
[ -n "$uri" ] || { echo "debian-mirror.sh: no Debian archive found in apt's sources" >&2; exit 1; }
echo "$uri"
