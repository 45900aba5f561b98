#!/usr/bin/env bash
# The widget gallery played by a script of player actions in the headless back-end: a list
# line clicked and another double-clicked, the arrow key, a slider clicked and dragged,
# typing with refused characters and Backspace, each kind of dialog opened and answered
# (by a click, by Return, by typing and OK), and the window closed while a dialog is open.
# What the widgets hold at the end is read from the trace.
set -euo pipefail
build="$(cd "$(dirname "$1")" && pwd)"
tool="$build/tools/buttoncheck/quellmarch-buttoncheck"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
[[ -x "$tool" ]] || { echo "missing $tool"; exit 1; }

# The list's lines are 34 pixels from y = 110 (Bob 161, Dagny 229); the slider runs from
# x = 540 to 752 (value 75 at 699, 50 at 646, 25 at 593); the dialog buttons open from the
# column at x = 130; Yes and the name dialog's OK sit at x = 330.
cat > "$work/play.txt" <<'SCRIPT'
20 click 380 161
40 dclick 380 229
60 key Down
80 click 699 162
90 press 646 162
95 move 620 162
100 move 593 162
105 release 593 162
120 text zoë:/x
130 key Backspace
150 click 130 190
200 click 330 336
230 click 130 132
280 key Return
300 click 130 248
350 text ada
360 click 330 352
400 click 130 248
440 close
SCRIPT
"$tool" --gallery --headless --input "$work/play.txt" --record "$work/play.rec" --trace "$work/play.trace"
cat "$work/play.trace"
grep -qx "state chosen=Émile doubleclicks=1 slider=25 typed=Zoë answer=ok name=Ada dialog=open" "$work/play.trace"
frames=$(awk '/^frames/ {print $2}' "$work/play.trace")
# The close request at frame 440 ends the program through the 500 ms fade, dialog or not.
(( frames > 440 && frames < 480 )) || { echo "the close at frame 440 ended the run after $frames frames"; exit 1; }
[[ -f "$XDG_DATA_HOME/Zorvane Games/Quellmarch/GoodExit.dat" ]]

# The recording of the scripted run replays to the same end.
"$tool" --gallery --headless --replay "$work/play.rec" --trace "$work/replay.trace"
diff <(grep -v '^loaded \|^peakrss ' "$work/play.trace") <(grep -v '^loaded \|^peakrss ' "$work/replay.trace")

# Escape on the question answers No and the program goes on; Cancel leaves the name unset.
cat > "$work/answers.txt" <<'SCRIPT'
20 click 130 190
60 key Escape
80 click 130 248
120 text bob
130 click 470 352
150 close
SCRIPT
"$tool" --gallery --headless --input "$work/answers.txt" --trace "$work/answers.trace"
grep -q "answer=cancel name=- dialog=closed" "$work/answers.trace"
echo "widget gallery played by script"
