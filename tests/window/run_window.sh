#!/usr/bin/env bash
# The ends of a level and of a run in a real window, replayed from scripted headless runs so
# the frames fall at the same game times: the results scroll fully open with its three
# rows; the game-over screen over the chapter's dimmed picture with its heading, reason,
# totals and name box; the high-score table after the entry with the new line marked; the
# closing page in dark ink that reads on the parchment; and the game's own pointer drawn
# where the pointer is. Screenshots are kept in $RUN_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${RUN_SHOTS:-$work}"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
mkdir -p "$shots"
cd "$work"

# A fresh player folder: the player's run (level, highest open level + 1, score, lives,
# kills) and a table of ten zero scores, so any run qualifies.
fresh() {
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$shared/profiles"
  python3 - "$shared/profiles/Player.dat" "$shared/quell.dat" "$@" <<'PY'
import struct, sys
B, S = 5281437, 1873649
values = [int(x) for x in sys.argv[3:8]]
head = b''.join(struct.pack('<I', (x + B + k * S) % 2**32) for k, x in enumerate(values))
open(sys.argv[1], 'wb').write(head + struct.pack('<d', 40000.0) + struct.pack('<3i', 0, 1, 1) + bytes(400))
name = bytes((c - 23) % 256 for c in b"Empty") + b"\0"
open(sys.argv[2], "wb").write((name + struct.pack("<ii", 0, 0)) * 10)
PY
}

# Level 1 won at once: the scroll shows after the 4.5 s outro and is open 0.4 s later.
printf '100 key Ctrl+J\n200 move 640 480\n' > win.txt
"$game" --headless --debug --level 1 --seed 3 --input win.txt --frames 440 --record win.rec
rm -rf "$XDG_DATA_HOME"
"$game" --debug --level 1 --replay win.rec --screenshot 430:"$shots/results.png"

# A run of 54,321 points given up on level 13: five seconds of the dying board, a slow fade,
# the totals slide in and the name is asked; the pointer then moves over the lower left.
# The typed name opens the table with its line marked.
fresh 13 14 54321 3 777
printf '60 key Ctrl+Q\n560 move 100 520\n600 text Ada\n620 key Return\n' > lose.txt
"$game" --headless --debug --level 13 --seed 4 --input lose.txt --frames 760 --record lose.rec
fresh 13 14 54321 3 777
"$game" --debug --level 13 --replay lose.rec --screenshot 555:"$shots/gameover.png" \
  --screenshot 575:"$shots/pointer.png" --screenshot 750:"$shots/table.png"

# The last level won with 90,000 points: the closing page with the story's last words.
fresh 50 51 90000 3 900
printf '100 key Ctrl+J\n420 click 400 300\n' > last.txt
"$game" --headless --debug --level 50 --seed 5 --input last.txt --frames 580 --record last.rec
fresh 50 51 90000 3 900
"$game" --debug --level 50 --replay last.rec --screenshot 570:"$shots/finished.png"

for shot in results gameover pointer table finished; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import screen, count, contrast
def image(name):
    return screen(f"{sys.argv[1]}/{name}.png")

results = image("results")
parchment = lambda r, g, b: r > 170 and g > 140 and b > 90 and r >= g >= b
dark = lambda r, g, b: r + g + b < 300
assert count(results, parchment, 300, 500, 280, 320) > 4000, "no open parchment in the middle"
for row, y in enumerate((271, 311, 351)):
    ink = count(results, dark, 260, 540, y - 14, y + 14)
    assert ink > 150, f"row {row} of the results has no writing ({ink} dark pixels)"

over = image("gameover")
gold = lambda r, g, b: r > 200 and 170 < g < 245 and b < 190 and r - b > 60
white = lambda r, g, b: r > 235 and g > 235 and b > 235
lit = lambda r, g, b: r + g + b > 150
# The chapter's picture shows through, dimmed: neither black nor full brightness.
picture = count(over, lambda r, g, b: 15 < r + g + b < 330, 0, 800, 470, 540)
assert picture > 20000, f"no dimmed picture behind the game-over screen ({picture})"
assert count(over, gold, 150, 650, 35, 105) > 800, "no heading"
assert count(over, white, 200, 600, 120, 158) > 150, "no reason under the heading"
assert count(over, gold, 0, 800, 170, 320) > 300, "no total labels"
assert count(over, white, 0, 800, 170, 320) > 300, "no total values"
# The name box: a dark field with a gold rim, centred under the question.
box = count(over, lambda r, g, b: r + g + b < 90, 250, 550, 400, 440)
assert box > 6000, f"no dark name box ({box})"
assert count(over, gold, 230, 570, 394, 400) > 200, "the name box has no rim"

pointer = image("pointer")
assert count(pointer, lit, 98, 125, 518, 550) - count(over, lit, 98, 125, 518, 550) > 40, \
    "no pointer picture where the pointer moved"

table = image("table")
band = lambda r, g, b: r > 90 and g > 60 and b < 60 and r - b > 50
marked = count(table, band, 60, 740, 200, 219)
others = count(table, band, 60, 740, 260, 279)
assert marked > 2000 and marked > 5 * max(others, 1), f"the new line is not marked ({marked} vs {others})"
assert count(table, lambda r, g, b: r > 230 and g > 230 and b > 170, 60, 300, 200, 219) > 40, "no name on the new line"
assert count(table, gold, 60, 740, 150, 185) > 150, "no column headings"

page = image("finished")
# Ink against the page: the darkest writing and the parchment's most common colour.
px = [page(x, y) for y in range(150, 470) for x in range(245, 585)]
bright = sorted(px, key=sum)
paper = bright[len(bright) // 2]
ink_px = [p for p in px if sum(p) < 250]
assert len(ink_px) > 3000, f"the closing page has little writing ({len(ink_px)} dark pixels)"
ink = tuple(sorted(c)[len(c) // 2] for c in zip(*ink_px))
ratio = contrast(ink, paper)
assert ratio >= 4.5, f"ink {ink} on page {paper}: contrast {ratio:.2f}"
print(f"results scroll, game over, table, closing page (contrast {ratio:.1f}:1) and pointer look right")
PY
