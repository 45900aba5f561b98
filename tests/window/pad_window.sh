#!/usr/bin/env bash
# The game controller in a real window: the options page names the connected controller on
# a line under the details slider, and unplugging it on the board brings up the paused
# picture. Runs are scripted headless, recorded, and replayed in the window for the
# screenshots, which are kept in $PAD_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${PAD_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

shoot() {  # NAME SCRIPT FRAMES FRAME:SHOT ... (further arguments after --)
  local name="$1" script="$2" frames="$3"; shift 3
  local args=() extra=()
  while (( $# )); do
    if [[ "$1" == -- ]]; then shift; extra=("$@"); break; fi
    args+=(--screenshot "${1%%:*}:$shots/${1#*:}.png"); shift
  done
  rm -rf "$XDG_DATA_HOME"
  printf "$script" > "$name.txt"
  "$game" --headless --seed 7 "${extra[@]}" --input "$name.txt" --frames "$frames" --record "$name.rec" >/dev/null
  rm -rf "$XDG_DATA_HOME"
  "$game" "${extra[@]}" --replay "$name.rec" "${args[@]}" --trace "$name.trace"
}
shoot options '10 pad connect\n30 text ann\n50 key Return\n120 click 400 248\n' 200 195:options-pad
shoot plain '30 text ann\n50 key Return\n120 click 400 248\n' 200 195:options-plain
grep -qx "options says Controller: Scripted controller" options.trace || { cat options.trace; exit 1; }
shoot board '50 pad connect\n90 pad dpright\n200 pad disconnect\n' 260 150:board-playing 250:board-unplugged -- --level 1
grep -qx "paused" board.trace || { echo "unplugging did not pause"; cat board.trace; exit 1; }

PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import screen
shots = sys.argv[1]
def image(name):
    return screen(f"{shots}/{name}.png")
# The controller line: dark brown ink between the details slider and the full-screen row.
def ink(img):
    return sum(1 for y in range(331, 354) for x in range(250, 580)
               if sum(abs(a - b) for a, b in zip(img(x, y), (58, 38, 24))) < 120)
with_pad, without = ink(image("options-pad")), ink(image("options-plain"))
assert with_pad > 300 and without < 20, f"controller line ink: {with_pad} with a controller, {without} without"
# The paused picture: a wooden board across the middle of the screen, where the gems were.
def wood(img):
    hits = 0
    for y in range(262, 340, 3):
        for x in range(260, 540, 3):
            r, g, b = img(x, y)
            hits += 90 < r < 200 and 40 < g < 120 and b < 70 and r > g > b
    return hits / (26 * 94)
playing, unplugged = wood(image("board-playing")), wood(image("board-unplugged"))
assert unplugged > 0.5 and unplugged > playing + 0.3, f"wood across the board: {playing:.2f} playing, {unplugged:.2f} unplugged"
print(f"controller line ink {with_pad} px (none: {without}); paused wood {unplugged:.2f} (playing {playing:.2f})")
PY
