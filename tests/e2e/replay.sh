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
echo "replay reproduces the run"
