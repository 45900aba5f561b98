#!/usr/bin/env bash
# The keys' focus ring in a real window, replayed from scripted headless runs with no mouse
# line: on the title Up brings the ring up on Play and a second Up takes it to Exit; in the
# in-game menu Down walks to Give Up and Enter asks the question, whose ring starts on No.
# The gold frame must stand round the focused button and nowhere round its neighbours, on
# the pale sky and on the parchment alike. Screenshots are kept in $FOCUS_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${FOCUS_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

printf '30 text ann\n60 key Return\n100 key Up\n110 key Up\n' > title.txt
"$game" --headless --seed 5 --input title.txt --frames 200 --record title.rec >/dev/null
rm -rf "$XDG_DATA_HOME"
"$game" --replay title.rec --screenshot 150:"$shots/title.png"

printf '120 key Escape\n170 key Down\n175 key Down\n180 key Down\n185 key Down\n190 key Down\n200 key Return\n' > ask.txt
"$game" --headless --seed 3 --level 1 --input ask.txt --frames 320 --record ask.rec >/dev/null
rm -rf "$XDG_DATA_HOME"
"$game" --level 1 --replay ask.rec --screenshot 195:"$shots/menu.png" --screenshot 300:"$shots/ask.png"
for shot in title menu ask; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import screen, count
def image(name):
    return screen(f"{sys.argv[1]}/{name}.png")
# The ring's gold, from its pale bright line to its amber edge; neither the sky, the grass
# nor the parchment is that warm.
gold = lambda r, g, b: r > 185 and r - b > 85
# The strip just left of a button, between its edge and the ring's rim (9 px out).
def ring(img, left, top, bottom):
    return count(img, gold, left - 9, left - 1, top, bottom)
title = image("title")
# The column's buttons start at x = 304; Exit spans y 332..368, Options 232..268.
on, off = ring(title, 304, 336, 364), ring(title, 304, 236, 264)
print("title: ring beside Exit", on, "beside Options", off)
assert on > 40, "no ring round the focused Exit on the title"
assert off < 10, "a ring round Options, which has no focus"
menu = image("menu")
# The in-game menu's column starts at x = 294: Give Up at y 378..418, Help at 274..314.
on, off = ring(menu, 294, 382, 414), ring(menu, 294, 278, 310)
print("menu: ring beside Give Up", on, "beside Help", off)
assert on > 40, "no ring round Give Up"
assert off < 10, "a ring round Help"
ask = image("ask")
# The question's Yes at x 274..386, No at 414..526, both at y 314..352.
on, off = ring(ask, 414, 318, 348), ring(ask, 274, 318, 348)
print("question: ring beside No", on, "beside Yes", off)
assert on > 40, "no ring round No, where a question starts"
assert off < 10, "a ring round Yes"
# Only the question's ring shows: the menu's behind it stands aside.
assert ring(ask, 294, 392, 414) < 10, "the menu's ring shows through the question"
PY
echo ok
