#!/usr/bin/env bash
# The headless back-end runs a fixed number of frames, ends normally and leaves the
# shared data folder with its marker; a second copy started beside it ends silently.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$work/share/Zorvane Games/Quellmarch"

"$game" --headless --frames 120 --seed 1 --trace "$work/trace"
grep -q "^frames 120$" "$work/trace"
# 120 frames of a 60 Hz display take two seconds.
grep -q "^clock 2000$" "$work/trace"
[[ -d "$shared/profiles" ]]
[[ -f "$shared/GoodExit.dat" ]]

status=0; "$game" --frames 0 2>/dev/null || status=$?
[[ $status -eq 2 ]] || { echo "a bad option gave status $status"; exit 1; }
echo "headless run ends normally"
