#!/usr/bin/env bash
# A replay in a real window takes the window's focus from its recording, not from the window
# it plays in: a scripted run that loses and regains the focus between two moves, recorded
# headless, replays in a window to the same board, score and clock, and ends with status 0.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
cd "$work"

# Level 1's cell (x, y) has its centre at (225 + 50x, 150 + 50y). While the focus is away
# the game stands paused in the background and the second move's clicks go nowhere.
cat > focus.txt <<'SCRIPT'
60 click 375 250
70 click 425 250
150 focus out
200 click 325 300
210 click 325 350
260 focus in
300 click 325 300
310 click 325 350
SCRIPT
"$game" --headless --level 1 --seed 7 --input focus.txt --frames 480 --record focus.rec --trace headless.trace
grep -q '^w ' focus.rec && { echo "a headless run recorded a window's focus answer"; exit 1; }
rm -rf "$XDG_DATA_HOME"
status=0
"$game" --level 1 --replay focus.rec --trace window.trace 2>err || status=$?
(( status == 0 )) || { echo "the window replay ended with status $status"; cat err; exit 1; }
for line in board clock state; do
  a="$(grep "^$line " headless.trace)"; b="$(grep "^$line " window.trace)"
  [[ "$a" == "$b" ]] || { echo "the window replay ended with '$b' where the recording had '$a'"; exit 1; }
done
echo "the window replay kept the recorded focus"
