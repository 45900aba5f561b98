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
PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "${shots[0]}" <<'PY'
import sys
from pngrows import read_rgb
width, height, rows = read_rgb(sys.argv[1])
assert (width, height) == (800, 600), (width, height)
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
