#!/usr/bin/env bash
# A fatal error in a real window fills the screen with a page in the game's own font that
# says what went wrong and what to do, and the run ends with status 1 (even when a frame
# limit ends it while the page waits for a key). The board's bricks are damaged here.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
data="$(dirname "$game")/Data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${FATAL_SHOTS:-$work}"
mkdir -p "$shots" "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles"
: > "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles/Player.dat"
cd "$work"
mkdir tree
cp -rs "$data" tree/Data
cp "$game" tree/quellmarch
rm tree/Data/graphics/Brick.png
head -c 300 "$data/graphics/Brick.png" > tree/Data/graphics/Brick.png

status=0
tree/quellmarch --level 1 --screenshot 200:"$shots/fatal.png" --frames 210 || status=$?
(( status == 1 )) || { echo "a fatal error ended with status $status"; exit 1; }
grep -q "Error loading bitmap.*Brick.png" "$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt"
# The page: its dark colour from corner to corner, with light lines of text across its middle
# (the heading, the message, the advice) and nothing of the grey box it replaced.
python3 - "$shots/fatal.png" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from pngrows import read_rgb
w, h, rows = read_rgb(sys.argv[1])
px = lambda x, y: tuple(rows[y][3 * x:3 * x + 3])
page = px(5, h - 5)
assert all(px(x, y) == page for x, y in [(5, 5), (w - 5, 5), (w - 5, h - 5), (w // 2, h // 2 + 150)]), "not one page"
assert sum(page) < 200, f"the page is not dark: {page}"
def inked(y0, y1):
    return sum(1 for y in range(y0, y1) for x in range(0, w, 2) if sum(px(x, y)) > 500)
for name, (y0, y1) in {"heading": (110, 170), "message": (190, 240), "advice": (250, 340)}.items():
    assert inked(y0 * h // 600, y1 * h // 600) > 200, f"no {name} on the page"
PY
echo "the fatal page says what went wrong in the game's font"

# The page's own lines are in the player's language; when the text table is what is damaged
# they are English, and the page still comes once and the run ends.
page() {  # NAME LANGUAGE DAMAGED-FILE
  rm -rf tree "$XDG_DATA_HOME"
  mkdir -p tree "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles"
  : > "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles/Player.dat"
  cp -rs "$data" tree/Data
  cp "$game" tree/quellmarch
  rm "tree/Data/$3"
  head -c 300 "$data/graphics/Brick.png" > "tree/Data/$3"
  status=0
  timeout 60 env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$2" tree/quellmarch --level 1 \
    --screenshot 200:"$shots/$1.png" --frames 210 || status=$?
  (( status == 1 )) || { echo "$1: ended with status $status"; exit 1; }
  (( $(grep -c "Error loading\|header hot found" "$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt") == 1 )) ||
    { echo "$1: not one error"; cat "$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt"; exit 1; }
}
page fatal-de de_DE.UTF-8 graphics/Brick.png
page table-en C.UTF-8 text/gametext.txt
page table-de de_DE.UTF-8 text/de/gametext.txt
python3 - "$shots" "$here" <<'PY'
import sys
sys.path.insert(0, sys.argv[2])
from pngrows import read_rgb
shots = sys.argv[1]
def rows(name, y0, y1):
    w, h, r = read_rgb(f"{shots}/{name}.png")
    return r[y0 * h // 600:y1 * h // 600]
# German words where the English page has its own: the heading and the foot line differ.
for what, (y0, y1) in {"heading": (110, 170), "foot line": (490, 530)}.items():
    assert rows("fatal", y0, y1) != rows("fatal-de", y0, y1), f"the German page's {what} is the English one"
# A damaged German table gives the English page, word for word.
assert rows("table-en", 0, 600) == rows("table-de", 0, 600), "a damaged table should leave the English words"
PY
echo "the fatal page speaks the player's language, and English when the words cannot be read"
