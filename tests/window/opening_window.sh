#!/usr/bin/env bash
# The opening in a real window, replayed from a scripted headless run so the frames fall at
# the same moments: the publisher's splash held on screen, the studio's logo, the loading bar
# part-way (filled on the left, empty on the right), the finished bar with its button, and
# the title after the click, asking a first player's name. Screenshots are kept in $OPENING_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${OPENING_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

# Key at 100 ends the publisher's splash, key at 240 the studio's (held since about 210);
# the loading runs from frame 241, its bar half full at 250 and full at 262. After the click
# at 300 the loading screen fades out; the title, reading its files, first shows the loading
# picture once, at frame 331.
printf '100 key Space\n240 key Space\n300 click 30 30\n' > open.txt
"$game" --headless --intro --seed 1 --input open.txt --frames 340 --record open.rec
rm -rf "$XDG_DATA_HOME"
"$game" --intro --replay open.rec --trace open.trace --screenshot 60:"$shots/publisher.png" \
  --screenshot 235:"$shots/studio.png" --screenshot 250:"$shots/bar.png" --screenshot 280:"$shots/click.png" \
  --screenshot 331:"$shots/indicator.png" --screenshot 339:"$shots/title.png"
grep -q "^screen title$" open.trace || { echo "the opening did not lead to the title"; cat open.trace; exit 1; }

for shot in publisher studio bar click indicator title; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import screen, count
def image(name):
    return screen(f"{sys.argv[1]}/{name}.png")
bright = lambda r, g, b: r + g + b > 300
golden = lambda r, g, b: r > 150 and g > 100 and b < 90

publisher = image("publisher")
assert count(publisher, golden, 330, 470, 170, 310) > 3000, "no golden leaf on the publisher's splash"
studio = image("studio")
assert count(studio, lambda r, g, b: b > 120 and b > r + 40, 340, 460, 200, 300) > 2000, "no blue gem in the logo"
assert count(studio, bright, 0, 800, 0, 120) == 0, "the studio's splash is not on black"

# The bar (504 x 30 at 148, 530): the left half filled with the bright bar, the right end
# still the dark empty bar, the loading text above it.
bar = image("bar")
filled = count(bar, bright, 160, 380, 536, 554)
empty = count(bar, bright, 420, 640, 536, 554)
assert filled > 2500 and empty < filled / 4, f"bar part-way: {filled} bright pixels filled, {empty} beyond"
assert count(bar, golden, 300, 500, 460, 500) > 400, "no loading text"

click = image("click")
assert count(click, lambda r, g, b: g > 120 and g > r + 30 and g > b + 30, 300, 500, 455, 505) > 2000, \
    "no green click-here button above the finished bar"
assert count(click, lambda r, g, b: g > 120 and g > r + 30 and g > b + 30, 300, 500, 505, 530) == 0, \
    "the click-here button reaches down to the bar"
# The title loading: a cleared screen with the loading text and the pointer, nothing else.
indicator = image("indicator")
assert count(indicator, bright, 300, 500, 455, 500) > 1500, "no loading text while the title loads"
assert count(indicator, bright, 0, 800, 0, 440) < 400, "more than the pointer above the loading text"
# A first start: the title asks for the player's name on its parchment.
title = image("title")
parchment = lambda r, g, b: r > 170 and g > 140 and b > 90 and r >= g >= b
assert count(title, parchment, 300, 500, 320, 420) > 12000, "no name prompt on the title"
PY
echo "the opening shows in the window"
