#!/usr/bin/env bash
# The board's key cursor in a real window: level 1 on a fixed seed, walked by arrow keys to
# cell (4, 3). Checks that a gold frame lies on that cell's edges once the keys came and not
# before. Screenshots are kept in $KEYS_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${KEYS_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"
{
  echo "90 key Right"
  for f in 92 94 96; do echo "$f key Down"; done
  for f in 98 100 102; do echo "$f key Right"; done
} > keys.txt
"$game" --headless --seed 7 --level 1 --input keys.txt --frames 160 --record keys.rec >/dev/null
rm -rf "$XDG_DATA_HOME"
"$game" --level 1 --replay keys.rec --screenshot 80:"$shots/keys-before.png" --screenshot 150:"$shots/keys-cursor.png"
for shot in keys-before keys-cursor; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done
PYTHONPATH="$here" python3 - "$shots/keys-before.png" "$shots/keys-cursor.png" <<'PY'
import sys
from pngrows import screen
def image(path):
    return screen(path)
before, after = image(sys.argv[1]), image(sys.argv[2])
# Level 1's cell (4, 3) spans (375, 275) to (425, 325); its frame runs along the edges.
edge = [(x, y) for x in range(377, 424) for y in (276, 277, 278, 322, 323, 324)] + \
       [(x, y) for y in range(280, 321) for x in (376, 377, 378, 422, 423, 424)]
def share(img):
    hits = 0
    for x, y in edge:
        r, g, b = img(x, y)
        hits += r > 200 and g > 150 and b < 140
    return hits / len(edge)
b, a = share(before), share(after)
assert a > 0.4 and a > b + 0.3, f"no gold frame on the cursor's cell: {b:.2f} before, {a:.2f} after"
print(f"gold on the cell's edges: {b:.2f} before the keys, {a:.2f} with the cursor")
PY
