#!/usr/bin/env bash
# The title's screens in a real window, replayed from a scripted headless run from a fresh
# data folder: the first start's name prompt with the typed name, the title with its
# welcome line and buttons, the player manager with three players, and the high-score table
# once its lines have settled. Screenshots are kept in $TITLE_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${TITLE_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

cat > menus.txt <<'SCRIPT'
30 text ann
50 click 400 475
100 click 400 200
120 click 337 482
140 text bob
160 key Return
190 click 400 200
210 click 337 482
230 text cleo
250 key Return
280 click 400 200
320 click 587 482
350 key H
SCRIPT
"$game" --headless --seed 5 --input menus.txt --frames 480 --record menus.rec
rm -rf "$XDG_DATA_HOME"
"$game" --replay menus.rec --screenshot 45:"$shots/prompt.png" --screenshot 90:"$shots/title.png" \
  --screenshot 300:"$shots/players.png" --screenshot 470:"$shots/table.png"
for shot in prompt title players table; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import screen, count
def image(name):
    return screen(f"{sys.argv[1]}/{name}.png")
white = lambda r, g, b: r > 225 and g > 225 and b > 225
parchment = lambda r, g, b: r > 170 and g > 140 and b > 90 and r >= g >= b
green = lambda r, g, b: g > 120 and g > r + 30 and g > b + 30
gold = lambda r, g, b: r > 190 and g > 130 and b < 120

prompt = image("prompt")
assert count(prompt, parchment, 230, 570, 330, 440) > 30000, "no name prompt on its parchment"
assert count(prompt, white, 280, 420, 245, 300) > 80, "the typed name is not in its box"

title = image("title")
assert count(title, green, 300, 500, 495, 550) > 3000, "no Play button"
assert count(title, gold, 300, 500, 180, 370) > 3000, "no column of buttons"
assert count(title, white, 250, 580, 15, 50) > 150, "no welcome line"
assert count(title, white, 740, 800, 0, 30) > 20, "no version at the top right"

players = image("players")
light = lambda r, g, b: r + g + b > 540  # white names, the current one under the blue band
for line in range(6):
    top = 171 + 44 * line
    ink = count(players, light, 260, 540, top + 4, top + 40)
    if line < 3:
        assert ink > 100, f"line {line} of the player list is empty ({ink})"
    else:
        assert ink == 0, f"line {line} of the player list shows something ({ink})"

table = image("table")
settled = lambda r, g, b: r > 230 and g > 230 and b > 230
heading = lambda r, g, b: r > 220 and 180 < g < 240 and b < 170
panel = lambda r, g, b: r + g + b < 120
assert count(table, settled, 80, 720, 200, 405) > 1500, "the table's lines are not in place"
assert count(table, settled, 0, 48, 200, 405) == 0, "a line is still on its way"
assert count(table, heading, 80, 720, 160, 192) > 60, "no column headings"
assert count(table, panel, 60, 740, 200, 405) > 60000, "no panel behind the table"
print("prompt, title, players and table look right")
PY
