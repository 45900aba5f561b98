#!/usr/bin/env bash
# The widget gallery in a real window, played by a script of player actions: a list line
# chosen, the slider dragged, a name typed, a question and a name dialog opened and
# answered. Screenshots taken along the way show the highlight, the dimmed screen behind
# a dialog and the typed text; the trace holds what the widgets ended with. Set
# GALLERY_SHOTS to a folder to keep the pictures.
set -euo pipefail
build="$(cd "$(dirname "$1")" && pwd)"
tool="$build/tools/buttoncheck/quellmarch-buttoncheck"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${GALLERY_SHOTS:-$work}"
mkdir -p "$shots"
[[ -x "$tool" ]] || { echo "missing $tool"; exit 1; }

cat > "$work/play.txt" <<'SCRIPT'
20 click 380 263
40 press 646 162
45 move 620 162
50 move 593 162
55 release 593 162
70 text zoë
100 click 130 190
200 click 330 336
230 click 130 248
280 text ada
320 click 330 352
350 close
SCRIPT
timeout 120 "$tool" --gallery --input "$work/play.txt" --trace "$work/play.trace" \
  --screenshot 90:"$shots/gallery-widgets.png" --screenshot 180:"$shots/gallery-question.png" \
  --screenshot 300:"$shots/gallery-name.png" 2>/dev/null
cat "$work/play.trace"
grep -qx "state chosen=Émile doubleclicks=0 slider=25 typed=Zoë answer=ok name=Ada dialog=closed" "$work/play.trace"

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$shots" <<'PY'
import sys
from pngrows import read_rgb
folder = sys.argv[1]
def load(name):
    width, height, rows = read_rgb(f"{folder}/{name}.png")
    assert (width, height) == (800, 600), (name, width, height)
    return lambda x, y: tuple(rows[y][x * 3:x * 3 + 3])
widgets, question, name = load("gallery-widgets"), load("gallery-question"), load("gallery-name")
# The chosen line (Émile, the fifth) carries the blue highlight; Bob's line does not.
r, g, b = widgets(305, 263)
assert b > 140 and b > r + 60, f"no highlight under the chosen line: {(r, g, b)}"
r, g, b = widgets(305, 161)
assert b < 80, f"an unchosen line is highlighted: {(r, g, b)}"
# Behind the open question the screen is dimmed to about half its brightness.
for x, y in ((700, 480), (60, 420), (760, 250)):
    before, after = sum(widgets(x, y)), sum(question(x, y))
    assert 0.35 * before < after < 0.65 * before, f"not dimmed at {(x, y)}: {before} -> {after}"
# The name dialog shows the typed letters in its field (light pixels on the dark box).
light = sum(1 for x in range(282, 400) for y in range(272, 306) if min(name(x, y)) > 180)
assert light > 20, f"no typed text in the name field ({light} light pixels)"
print("highlight, dimming and typed text seen")
PY
echo "widget gallery window run: screenshots checked"
