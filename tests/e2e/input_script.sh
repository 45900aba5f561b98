#!/usr/bin/env bash
# A script of player actions (--input) drives the headless program: quick clicks on the
# board, keys and a close request. A recording of the scripted run replays to the same
# trace; relative option paths land in the folder the program was started from; a
# malformed line stops the program at start with status 2 and says where.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
mkdir -p "$work/run"
cd "$work/run"

# Level 1's board sits at (175, 125) in 50-pixel cells. Two quick taps pick a gem and its
# neighbour; Escape then opens the pause menu, whose Save and Exit leaves the board for the
# title, and Escape there fades the program out.
cat > play.txt <<'SCRIPT'
# frame action args
40 move 300 300
60 click 400 300
70 click 450 300
120 key P          # pause ...
130 key P          # ... and on again
200 key Escape
230 click 400 450   # Save and Exit
290 key Escape
SCRIPT
"$game" --headless --level 1 --seed 3 --input play.txt --record play.rec --trace play.trace --screenshot 100:shot.png
[[ -s play.rec && -s play.trace && -s shot.png ]] || { echo "relative option paths did not land here"; ls; exit 1; }
frames=$(awk '/^frames/ {print $2}' play.trace)
(( frames > 290 && frames < 390 )) || { echo "Escape at frame 290 ended the run after $frames frames"; exit 1; }
grep -q "^mouse 400 450$" play.trace
# The quick clicks reached the program: every press and release is in the recording.
[[ $(grep -c "^e [0-9]* 1025 1 " play.rec) -eq 3 && $(grep -c "^e [0-9]* 1026 1 " play.rec) -eq 3 ]]
"$game" --headless --level 1 --replay play.rec --trace replay.trace
diff <(grep -v '^loaded \|^peakrss ' play.trace) <(grep -v '^loaded \|^peakrss ' replay.trace)

# The same run without the clicks draws something else: the clicks did something.
grep -v click play.txt > noclick.txt
"$game" --headless --level 1 --seed 3 --input noclick.txt --frames "$frames" --trace noclick.trace
[[ "$(grep ^draws play.trace)" != "$(grep ^draws noclick.trace)" ]] || { echo "the clicks changed nothing"; exit 1; }

# The window manager's close request ends the program normally.
printf '30 close\n' > close.txt
"$game" --headless --input close.txt --trace close.trace
frames=$(awk '/^frames/ {print $2}' close.trace)
(( frames >= 30 && frames < 100 )) || { echo "close at frame 30 ended after $frames frames"; exit 1; }
[[ -f "$XDG_DATA_HOME/Zorvane Games/Quellmarch/GoodExit.dat" ]]

# Malformed lines: status 2, "input FILE:LINE: what is wrong", nothing started.
check_bad() {
  printf "$1" > bad.txt
  status=0
  "$game" --headless --frames 5 --input bad.txt --trace bad.trace 2> err.txt || status=$?
  [[ $status -eq 2 ]] || { echo "'$1' gave status $status"; exit 1; }
  grep -q "^input bad.txt:$2: " err.txt || { echo "'$1' said: $(cat err.txt)"; exit 1; }
  [[ ! -e bad.trace ]]
}
check_bad '10 click 1 2\n# fine\n5 click 1 2\n' 3
check_bad '10 wave 1 2\n' 1
check_bad '\n10 key Hyper\n' 2
status=0; "$game" --headless --input missing.txt 2> err.txt || status=$?
[[ $status -eq 2 ]] && grep -q "^input missing.txt: " err.txt
echo "scripted input drives the program"
