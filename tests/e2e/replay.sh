#!/usr/bin/env bash
# A run recorded in the headless back-end replays exactly: same frames, clock, random
# numbers and final screen. The input is a hand-written recording that presses Escape at
# frame 30, so the program fades out and ends on its own.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
# A player exists, so the program opens on the title without asking for a name.
mkdir -p "$work/share/Zorvane Games/Quellmarch/profiles"
: > "$work/share/Zorvane Games/Quellmarch/profiles/Player.dat"

{
  echo "quellmarch-replay 1"
  echo "seed 4242"
  echo "start 5000"
  for i in $(seq 1 400); do
    if [[ $i -eq 30 ]]; then
      echo "e 0 1027 0 400 320 0"    # the pointer moves
      echo "e 0 513 27 0 0 0"         # Escape goes down
      echo "e 1 514 27 0 0 0"         # and up again in the next pump
    fi
    echo "f $(( i % 3 == 0 ? 16 : 17 ))"
  done
} > "$work/script.rec"

"$game" --headless --replay "$work/script.rec" --record "$work/first.rec" --trace "$work/first.trace"
"$game" --headless --replay "$work/first.rec" --trace "$work/second.trace"

cat "$work/first.trace"
# The lines of the machine's own measures (loading time, memory) may differ.
diff <(grep -v '^loaded \|^peakrss ' "$work/first.trace") <(grep -v '^loaded \|^peakrss ' "$work/second.trace")
frames=$(awk '/^frames/ {print $2}' "$work/first.trace")
# Escape at frame 30 and a 500 ms fade: the run ends long before the script runs out.
(( frames > 50 && frames < 100 )) || { echo "ended after $frames frames"; exit 1; }
grep -q "^mouse 400 320$" "$work/first.trace"
[[ -f "$work/share/Zorvane Games/Quellmarch/GoodExit.dat" ]]

# A replay that runs past its recording says so and ends with its own status, cleanly
# (not killed by a signal), with its trace written.
head -n 20 "$work/first.rec" > "$work/short.rec"
status=0
"$game" --headless --replay "$work/short.rec" --trace "$work/short.trace" 2>"$work/err" || status=$?
(( status == 3 )) || { echo "a truncated replay ended with status $status"; exit 1; }
grep -q "diverged" "$work/err"
grep -q "^frames " "$work/short.trace"

# A recording with a value no window system delivers is refused before the run starts.
printf 'quellmarch-replay 1\ne 0 1028 2000000000 0 0 0\ne 0 1028 2000000000 0 0 0\nf 16\n' > "$work/wheel.rec"
status=0
"$game" --headless --replay "$work/wheel.rec" 2>"$work/err" || status=$?
[[ $status -eq 2 ]] || { echo "a recording with impossible wheel steps ended with status $status"; exit 1; }
grep -q "line 2: cannot read" "$work/err"

# A recording carries a digest of the game every two seconds, and a replay that parts from
# it stops at the first digest after the parting with status 3 and says where. Level 1's
# board sits at (175, 125) in 50-pixel cells: two taps make a match in column 4.
printf '60 click 400 300\n70 click 400 350\n' > "$work/moves.txt"
"$game" --headless --level 1 --seed 7 --input "$work/moves.txt" --frames 600 --record "$work/moves.rec"
(( $(grep -c '^d ' "$work/moves.rec") >= 4 )) || { echo "too few digests in a ten-second recording"; exit 1; }
"$game" --headless --level 1 --replay "$work/moves.rec" --trace "$work/moves.trace"
grep -q '^frames 600$' "$work/moves.trace"
# Without its clicks the match never happens: the first digest after them no longer fits.
grep -v '^e [0-9]* 102[56] ' "$work/moves.rec" > "$work/parted.rec"
status=0
"$game" --headless --level 1 --replay "$work/parted.rec" --trace "$work/parted.trace" 2>"$work/err" || status=$?
(( status == 3 )) || { echo "a replay that parted from its recording ended with status $status"; exit 1; }
cat "$work/err"
grep -q "diverged from its recording at frame [0-9]* (line [0-9]* of the recording)" "$work/err"
at=$(awk '/^diverged frame/ {print $3}' "$work/parted.trace")
(( at > 70 && at <= 200 )) || { echo "the parting was found at frame '$at'"; exit 1; }
echo "replay reproduces the run"
