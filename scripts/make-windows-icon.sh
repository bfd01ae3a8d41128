#!/usr/bin/env bash
# Remakes resources/windows/vertan.ico, the Windows icon of the program and its project files,
# from the PNG sizes a Linux build renders from resources/desktop/vertan.svg (each size kept as
# PNG inside the .ico, as Windows reads it since Vista). Usage: make-windows-icon.sh LINUX_BUILD
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: $0 LINUX_BUILD_FOLDER}"
python3 - "$build/desktop/icons" "$root/resources/windows/vertan.ico" <<'PY'
import struct, sys, pathlib
icons, out = pathlib.Path(sys.argv[1]), sys.argv[2]
sizes = [16, 20, 24, 32, 40, 48, 64, 128, 256]
images = []
for size in sizes:
    found = list((icons / f"{size}x{size}").glob("*.png"))
    if found:
        images.append((size, found[0].read_bytes()))
header = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
entries, data = b"", b""
for size, png in images:
    entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png), offset + len(data))
    data += png
pathlib.Path(out).write_bytes(header + entries + data)
print(f"{out}: {', '.join(str(s) for s, _ in images)} px, {6 + len(entries) + len(data)} bytes")
PY
