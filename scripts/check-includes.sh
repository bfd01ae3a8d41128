#!/usr/bin/env bash
# Fails on an #include that goes against the folder table of the README: a file under src/X
# may include its own folder and the folders the table's "may include" column names for X, and
# Qt headers only where that column names Qt.
#   scripts/check-includes.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
readme="$root/README.md"
folders="util model report calc project drawing dxf studies session qtcanvas printing ui cli"

allowed_for() {  # prints the third column of the table row of src/$1
  awk -F'|' -v row="\`src/$1\`" '{ f = $2; gsub(/ /, "", f); if (f == row) print $4 }' "$readme"
}

faults=0
for folder in $folders; do
  [ -d "$root/src/$folder" ] || continue
  column="$(allowed_for "$folder")"
  if [ -z "$column" ]; then
    echo "README.md: no row for src/$folder in the folder table"
    faults=$((faults + 1))
    continue
  fi
  allowed=" $folder "
  for other in $folders; do
    if grep -qw "$other" <<<"$column"; then allowed+="$other "; fi
  done
  qt=no
  if grep -qw "Qt" <<<"$column"; then qt=yes; fi
  while IFS=: read -r file line text; do
    target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")"
    if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\< ]]; then
      [[ "$text" =~ \<Q ]] && [ "$qt" = no ] || continue
      echo "${file#"$root"/}:$line: src/$folder may not include Qt: $text"
      faults=$((faults + 1))
    elif [ "$target" != "$text" ] && [[ "$allowed" != *" $target "* ]]; then
      echo "${file#"$root"/}:$line: src/$folder may not include $target/: $text"
      faults=$((faults + 1))
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$root/src/$folder" \
             --include='*.h' --include='*.cpp' || true)
done
if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the folder table of README.md"
  exit 1
fi
echo "Includes follow the folder table of README.md."
