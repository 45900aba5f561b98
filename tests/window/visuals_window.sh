#!/usr/bin/env bash
# The framework's visuals in a real window: the game font at every size, wrapped and
# shadowed text, the test bitmap font, a particle burst and a glow, saved through the
# game's screenshot operation as a dated 800 x 600 PNG. Set KEEP_SHOT to a path to keep it.
set -euo pipefail
game="$1"
build="$(cd "$(dirname "$game")" && pwd)"
tool="$build/tools/visualcheck/quellmarch-visualcheck"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

[[ -x "$tool" ]] || { echo "missing $tool"; exit 1; }
[[ -f "$build/Data/fonts/vedozore.dat" ]] || { echo "missing the game font"; exit 1; }
[[ -f "$build/Data/fonts/vedozore-OFL.txt" ]] || { echo "missing the font licence"; exit 1; }
[[ -f "$build/test-fonts/small.fnt" ]] || { echo "missing the test bitmap font"; exit 1; }

timeout 60 "$tool" "$build/Data" "$build/test-fonts/small" "$work"
shots=("$work"/*" screenshot.png")
[[ ${#shots[@]} -eq 1 && -s "${shots[0]}" ]] || { echo "no screenshot was saved"; exit 1; }
name="$(basename "${shots[0]}")"
[[ "$name" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ [0-9]{6}\ screenshot\.png$ ]] || { echo "bad name: $name"; exit 1; }
python3 - "${shots[0]}" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', "not a PNG"
width, height, depth, colour = struct.unpack('>IIBB', data[16:26])
assert (width, height) == (800, 600), (width, height)
assert (depth, colour) == (8, 2), "not 24-bit RGB"
# Decode the rows and look for the things drawn: bright text pixels in the title band and
# warm spark pixels around the burst.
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
def px(x, y): r = rows[y]; return r[x * 3], r[x * 3 + 1], r[x * 3 + 2]
gold = sum(1 for y in range(20, 80) for x in range(200, 600) if px(x, y)[0] > 200 and px(x, y)[1] > 170)
assert gold > 500, f"title text missing ({gold} gold pixels)"
sparks = sum(1 for y in range(380, 560) for x in range(480, 720) if px(x, y)[0] > 200 and px(x, y)[2] < 190)
assert sparks > 200, f"particle burst missing ({sparks} spark pixels)"
print(f"title pixels {gold}, spark pixels {sparks}")
PY
if [[ -n "${KEEP_SHOT:-}" ]]; then cp "${shots[0]}" "$KEEP_SHOT"; fi
echo "visual check screen drawn and saved"
