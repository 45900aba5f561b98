#!/usr/bin/env bash
# Level 1 played by keys alone: the cursor is walked to a gem, Space picks it and an arrow
# swaps it, giving the same board as the same swap made with two clicks; Shift and two
# arrows make the diagonal swap only once the gauge allows it; Escape lets go of a picked
# gem and, with nothing picked, opens the in-game menu. The debug switch's G grants the
# diagonal swap.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
cd "$work"
board() { awk '/^board / {print $2}' "$1"; }
screen() { awk '/^screen / {print $2}' "$1"; }
run() { "$game" --headless --seed 7 --level 1 --input "$1" --frames 600 --trace "$2"; }

# Level 1 is 9 x 7 cells at (175, 125): the centre of cell (x, y) is (200 + 50x, 150 + 50y).
printf '100 click 400 300\n110 click 400 350\n' > mouse.txt
run mouse.txt mouse.trace
# The first key shows the cursor on the shape's first cell, (1, 0) (the row has holes); three
# steps down and three right reach (4, 3).
{
  echo "90 key Right"
  for f in 92 94 96; do echo "$f key Down"; done
  for f in 98 100 102; do echo "$f key Right"; done
  echo "106 key Space"
  echo "110 key Down"
} > keys.txt
run keys.txt keys.trace
printf '' > none.txt
run none.txt none.trace
[[ -n "$(board mouse.trace)" ]] || { echo "no board line"; cat mouse.trace; exit 1; }
[[ "$(board keys.trace)" == "$(board mouse.trace)" ]] || {
  echo "the keys played another game than the clicks"; diff mouse.trace keys.trace; exit 1; }
[[ "$(board none.trace)" != "$(board keys.trace)" ]] || { echo "the keys changed nothing"; exit 1; }

# Picked, then Escape: the gem is let go and the menu stays shut; a second Escape opens it.
sed 's/^110 key Down$/110 key Escape/' keys.txt > escape.txt
run escape.txt escape.trace
[[ "$(board escape.trace)" == "$(board none.trace)" ]] || { echo "Escape after a pick moved a gem"; exit 1; }
grep -q '^state menu=open' escape.trace && { echo "Escape after a pick opened the menu"; cat escape.trace; exit 1; }
echo "130 key Escape" >> escape.txt
run escape.txt menu.trace
grep -q '^state menu=open' menu.trace || { echo "the second Escape did not open the menu"; cat menu.trace; exit 1; }

# The debug switch's G fills the gauge, and the rules then take one diagonal swap: on seed 11
# the purple at (6, 1) swapped down and right with the heart at (7, 2) makes three hearts in
# row 1. Without G the same clicks are refused and the board stays as it was.
debug_run() { "$game" --headless --debug --seed 11 --level 1 --input "$1" --frames 400 --trace "$2"; }
printf '200 click 500 200\n220 click 550 250\n' > diagonal.txt
debug_run diagonal.txt refused.trace
printf '' > still.txt
debug_run still.txt still.trace
[[ "$(board refused.trace)" == "$(board still.trace)" ]] || { echo "a diagonal swap without a full gauge"; exit 1; }
printf '100 key G\n' | cat - diagonal.txt > gauge.txt
debug_run gauge.txt gauge.trace
[[ "$(board gauge.trace)" != "$(board still.trace)" ]] || { echo "G did not allow the diagonal swap"; cat gauge.trace; exit 1; }
grep -q '^state menu=closed level=1 score=[1-9]' gauge.trace || { echo "the diagonal swap scored nothing"; cat gauge.trace; exit 1; }
echo ok
