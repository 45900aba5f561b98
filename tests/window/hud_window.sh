#!/usr/bin/env bash
# The game screen's top bar in a real window: level 1 on a fixed seed, two moves that each
# free a trapped creature, then a click on Hint. Checks that the gauge medallion lights
# from its right edge only part of the way, and that the score panel changed. Screenshots
# are kept in $HUD_SHOTS when set.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${HUD_SHOTS:-$work}"
mkdir -p "$shots"

# Level 1 is 8 x 7 cells at (200, 125): the centre of cell (x, y) is (225 + 50x, 150 + 50y).
cx() { echo $(( 225 + 50 * $1 )); }
cy() { echo $(( 150 + 50 * $1 )); }
click() { echo "e 0 1027 0 $1 $2 0"; echo "e 0 1025 1 $1 $2 0"; }
release() { echo "e 0 1026 1 $1 $2 0"; }

frames=340
{
  echo "quellmarch-replay 1"
  echo "seed 7"
  echo "start 5000"
  echo "frames $frames"
  for i in $(seq 1 $frames); do
    case $i in
      60) click "$(cx 3)" "$(cy 2)" ;;    # the orange gem under two reds ...
      62) release "$(cx 3)" "$(cy 2)" ;;
      70) click "$(cx 4)" "$(cy 2)" ;;    # ... trades with a red: the red creature at the top is freed
      72) release "$(cx 4)" "$(cy 2)" ;;
      160) click "$(cx 2)" "$(cy 3)" ;;   # the green gem over the orange creature ...
      162) release "$(cx 2)" "$(cy 3)" ;;
      170) click "$(cx 2)" "$(cy 4)" ;;   # ... trades with it: three oranges in row 3
      172) release "$(cx 2)" "$(cy 4)" ;;
      300) click 763 26 ;;                # the Hint button
      302) release 763 26 ;;
    esac
    echo "f $(( i % 3 == 0 ? 16 : 17 ))"
  done
} > "$work/moves.rec"

status=0
"$game" --level 1 --replay "$work/moves.rec" --screenshot 58:"$shots/hud-start.png" \
  --screenshot 296:"$shots/hud-gauge.png" --screenshot 310:"$shots/hud-hint.png" || status=$?
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
for shot in hud-start hud-gauge hud-hint; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done

PYTHONPATH="$(dirname "${BASH_SOURCE[0]}")" python3 - "$shots/hud-start.png" "$shots/hud-gauge.png" <<'PY'
import sys
from pngrows import screen
def image(path):
    return screen(path)
before, after = image(sys.argv[1]), image(sys.argv[2])
def changed(x0, x1, y0, y1):
    return sum(before(x, y) != after(x, y) for x in range(x0, x1) for y in range(y0, y1))
# The medallion spans x 307..353 around (330, 27): lit on the right, still grey on the left.
right, left = changed(343, 352, 12, 42), changed(309, 318, 12, 42)
assert right > 40, f"the gauge's right part did not light ({right} pixels changed)"
assert left == 0, f"the gauge's left part changed ({left} pixels): it should be only partly full"
score = changed(30, 165, 12, 40)
assert score > 20, f"the score did not change ({score} pixels)"
print(f"gauge right {right} px lit, score {score} px changed")
PY
echo "hud window run: gauge partly lit, screenshots saved"
