#!/usr/bin/env bash
# The ends of a level and of a run in a real window, replayed from scripted headless runs so
# the frames fall at the same game times: the results scroll fully open with its three
# rows, the game-over screen with its yellow labels and cyan totals, and the game's own
# pointer drawn where the pointer is. Screenshots are kept in $RUN_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${RUN_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

# Level 1 won at once: the scroll shows after the 4.5 s outro and is open 0.4 s later.
printf '100 key Ctrl+J\n200 move 640 480\n' > win.txt
"$game" --headless --level 1 --seed 3 --input win.txt --frames 440 --record win.rec
rm -rf "$XDG_DATA_HOME"
"$game" --level 1 --replay win.rec --screenshot 430:"$shots/results.png"

# A run given up with Ctrl+Q: five seconds of the dying board, a slow fade, then the totals
# slide in; the pointer then moves over the empty lower left.
printf '60 key Ctrl+Q\n560 move 100 500\n' > lose.txt
"$game" --headless --level 1 --seed 4 --input lose.txt --frames 580 --record lose.rec
rm -rf "$XDG_DATA_HOME"
"$game" --level 1 --replay lose.rec --screenshot 555:"$shots/gameover.png" --screenshot 575:"$shots/pointer.png"

for shot in results gameover pointer; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import read_rgb
def image(name):
    w, h, rows = read_rgb(f"{sys.argv[1]}/{name}.png")
    assert (w, h) == (800, 600), (w, h)
    return lambda x, y: tuple(rows[y][3 * x:3 * x + 3])
def count(img, test, x0, x1, y0, y1):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(*img(x, y)))

results = image("results")
parchment = lambda r, g, b: r > 170 and g > 140 and b > 90 and r >= g >= b
dark = lambda r, g, b: r + g + b < 300
assert count(results, parchment, 300, 500, 280, 320) > 4000, "no open parchment in the middle"
for row, y in enumerate((271, 311, 351)):
    ink = count(results, dark, 260, 540, y - 14, y + 14)
    assert ink > 150, f"row {row} of the results has no writing ({ink} dark pixels)"

over = image("gameover")
yellow = lambda r, g, b: r > 200 and g > 200 and b < 90
cyan = lambda r, g, b: r < 90 and g > 200 and b > 200
assert count(over, yellow, 0, 800, 100, 400) > 300, "no yellow total labels"
assert count(over, cyan, 0, 800, 100, 400) > 40, "no cyan total values"
assert count(over, lambda r, g, b: r + g + b > 60, 0, 800, 420, 500) == 0, "something under the totals"

pointer = image("pointer")
lit = lambda r, g, b: r + g + b > 150
assert count(pointer, lit, 98, 125, 498, 530) > 40, "no pointer picture where the pointer is"
assert count(over, lit, 98, 125, 498, 530) == 0, "the pointer was there before it moved"
print("results scroll, game-over totals and pointer look right")
PY
