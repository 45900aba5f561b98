#!/usr/bin/env bash
# A new run's way into the campaign in a real window, replayed from a scripted headless run
# so the frames fall at the same game times: the map with the current chapter's golden
# marker and its captions, a book page written in dark ink on the parchment, and level 1's
# hint scroll open with its OK button. Screenshots are kept in $CAMPAIGN_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${CAMPAIGN_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

# Named, Play, the introduction clicked through, the map, level 1-1's picture and page, and
# the instructions a new player sees once before the first level.
cat > new.txt <<'SCRIPT'
30 text ann
60 click 400 475
80 key Return
150 click 400 300
170 click 400 300
190 click 400 300
210 click 400 300
230 click 400 300
300 move 400 400
320 key Return
420 click 400 300
440 click 400 300
460 click 400 300
540 click 400 300
SCRIPT
"$game" --headless --seed 3 --input new.txt --frames 660 --record new.rec
rm -rf "$XDG_DATA_HOME"
"$game" --replay new.rec --screenshot 310:"$shots/map.png" --screenshot 450:"$shots/book.png" \
  --screenshot 530:"$shots/instructions.png" \
  --screenshot 650:"$shots/hint.png"

for shot in map book instructions hint; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import screen, count
def image(name):
    return screen(f"{sys.argv[1]}/{name}.png")

gold = lambda r, g, b: r > 200 and g > 150 and b < 110
white = lambda r, g, b: r > 235 and g > 235 and b > 235
ink = lambda r, g, b: r + g + b < 250
parchment = lambda r, g, b: r > 170 and g > 140 and b > 90 and r >= g >= b
green = lambda r, g, b: g > 120 and g > r + 30 and g > b + 30

shot = image("map")
# Chapter 1's marker sits at (479, 137) once the map has zoomed onto it.
assert count(shot, gold, 440, 520, 100, 180) > 600, "no golden marker on the current chapter"
assert count(shot, white, 40, 175, 510, 532) > 60, "no 'Save and Exit' under the left arrow"
assert count(shot, white, 620, 770, 510, 532) > 60, "no 'Play Next Level' under the right arrow"

book = image("book")
assert count(book, parchment, 250, 580, 150, 460) > 50000, "no open page"
written = count(book, ink, 245, 590, 150, 470)
assert written > 2500, f"the page has little writing ({written} dark pixels)"
assert count(book, ink, 592, 640, 150, 470) < 30, "writing runs past the page's right edge"

hint = image("hint")
assert count(hint, parchment, 260, 540, 170, 420) > 30000, "no open scroll"
assert count(hint, green, 350, 450, 430, 465) > 1500, "no OK button on the scroll"
print("map, book page and hint scroll look right")
PY
