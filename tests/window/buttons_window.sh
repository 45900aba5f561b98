#!/usr/bin/env bash
# Menu buttons in a real window in their normal, mouse-over, pressed and disabled states,
# with an animated strip, a zoomed, a glowing and a captioned button, saved through the
# game's screenshot operation. Set KEEP_SHOT to a path to keep the picture.
set -euo pipefail
game="$1"
build="$(cd "$(dirname "$game")" && pwd)"
tool="$build/tools/buttoncheck/quellmarch-buttoncheck"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

[[ -x "$tool" ]] || { echo "missing $tool"; exit 1; }
for name in OK OKMO OK_down OK_disabled arrowright arrowright_disabled credits on play resume Menu; do
    [[ -f "$build/Data/menus/$name.png" ]] || { echo "missing menu picture $name.png"; exit 1; }
done

timeout 60 "$tool" "$build/Data" "$work"
shots=("$work"/*" screenshot.png")
[[ ${#shots[@]} -eq 1 && -s "${shots[0]}" ]] || { echo "no screenshot was saved"; exit 1; }
python3 - "${shots[0]}" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', "not a PNG"
width, height, depth, colour = struct.unpack('>IIBB', data[16:26])
assert (width, height, depth, colour) == (800, 600, 8, 2), (width, height, depth, colour)
raw, pos = b'', 8
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    if kind == b'IDAT': raw += data[pos + 8:pos + 8 + length]
    pos += 12 + length
rows, stride, prev = [], width * 3, bytearray(width * 3)
flat = zlib.decompress(raw)
for y in range(height):
    f, line = flat[y * (stride + 1)], bytearray(flat[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 3] if i >= 3 else 0
        b = prev[i]; c = prev[i - 3] if i >= 3 else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line); prev = line
def block(x0, y0, w, h):
    return [tuple(rows[y][x * 3:x * 3 + 3]) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
# The OK button in each of its four states (120 x 46 at y 60): every state shows a picture
# over the background, and no two neighbouring states look the same.
cells = [block(x, 60, 120, 46) for x in (20, 215, 410, 605)]
for i, cell in enumerate(cells):
    assert len(set(cell)) > 20, f"state {i} of the OK button shows nothing"
for i in range(3):
    diff = sum(1 for a, b in zip(cells[i], cells[i + 1]) if sum(abs(p - q) for p, q in zip(a, b)) > 30)
    assert diff > 200, f"OK states {i} and {i + 1} look alike ({diff} differing pixels)"
# The strip button shows one 95-pixel cell, not the whole strip: right of it is background.
beyond = block(20 + 95 + 10, 130, 60, 40)
assert len(set(beyond)) < 12, "the arrow strip spills past its cell"
print("button states differ; strip drawn as one cell")
PY
if [[ -n "${KEEP_SHOT:-}" ]]; then cp "${shots[0]}" "$KEEP_SHOT"; fi
echo "button check screen drawn and saved"
