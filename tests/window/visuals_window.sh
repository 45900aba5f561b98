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
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "${shots[0]}" <<'PY'
import sys
from pngrows import read_rgb
width, height, rows = read_rgb(sys.argv[1])
assert (width, height) == (800, 600), (width, height)
# Look for the things drawn: bright text pixels in the title band and
# warm spark pixels around the burst.
def px(x, y): r = rows[y]; return r[x * 3], r[x * 3 + 1], r[x * 3 + 2]
gold = sum(1 for y in range(20, 80) for x in range(200, 600) if px(x, y)[0] > 200 and px(x, y)[1] > 170)
assert gold > 500, f"title text missing ({gold} gold pixels)"
sparks = sum(1 for y in range(380, 560) for x in range(480, 720) if px(x, y)[0] > 200 and px(x, y)[2] < 190)
assert sparks > 200, f"particle burst missing ({sparks} spark pixels)"
print(f"title pixels {gold}, spark pixels {sparks}")
PY
if [[ -n "${KEEP_SHOT:-}" ]]; then cp "${shots[0]}" "$KEEP_SHOT"; fi
echo "visual check screen drawn and saved"
