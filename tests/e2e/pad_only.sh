#!/usr/bin/env bash
# The game played with a game controller alone, scripted by pad and axis lines: A leads from
# the title through the story book and the map into level 1; the D-pad and the stick walk
# the cursor, A picks and a direction swaps, giving the same board as the same swap made by
# keys; Start opens the menu; a run recorded with the controller replays to the same board;
# unplugging the controller mid-level pauses the game until a button.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
cd "$work"
board() { awk '/^board / {print $2}' "$1"; }
state() { sed -n 's/^state //p' "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
run() { "$game" --headless --seed 7 --level 1 --input "$1" --frames "${3:-600}" --trace "$2" "${@:4}"; }

# The same walk as by keys: the first press shows the cursor on (1, 0), three steps down
# and three right reach (4, 3), a pick there and a step down swap it with (4, 4).
{
  echo "90 key Right"
  for f in 92 94 96; do echo "$f key Down"; done
  for f in 98 100 102; do echo "$f key Right"; done
  echo "106 key Space"
  echo "110 key Down"
} > keys.txt
run keys.txt keys.trace
# The controller: the D-pad for two steps down, the stick for the third (pushed, then let
# back to the middle) and for the steps right, A to pick, the D-pad to swap.
cat > pad.txt <<'SCRIPT'
50 pad connect
90 pad dpright
92 pad dpdown
94 pad dpdown
96 axis lefty 32767
97 axis lefty 0
98 axis leftx 20000
99 axis leftx 3000
100 axis leftx 32767
101 axis leftx -100
102 pad dpright
106 pad a
110 pad dpdown
SCRIPT
run pad.txt pad.trace
printf '' > none.txt
run none.txt none.trace
[[ -n "$(board keys.trace)" ]] || fail "no board line" keys.trace
[[ "$(board pad.trace)" == "$(board keys.trace)" ]] || fail "the controller played another game than the keys" pad.trace
[[ "$(board pad.trace)" != "$(board none.trace)" ]] || fail "the controller changed nothing" pad.trace
grep -qx "pad connected frame 50 Scripted controller" pad.trace || fail "the trace does not tell the controller came" pad.trace
# The stick held down repeats as a held key does: one push at frame 92, held 35 frames (the
# first repeat after 400 ms, the next 120 ms later), makes the three steps down.
printf '50 pad connect\n90 pad dpright\n92 axis lefty 32767\n127 axis lefty 0\n130 pad dpright\n132 pad dpright\n134 pad dpright\n138 pad a\n142 pad dpdown\n' > held.txt
run held.txt held.trace
[[ "$(board held.trace)" == "$(board keys.trace)" ]] || fail "the held stick did not repeat its step" held.trace

# From the title, with a player who has not begun (a controller cannot type a name): A
# plays, turns the book's pages, leaves the map for level 1, passes How to Play and closes
# the first hint scroll. The cursor first shows where the pointer rests, (6, 0); two steps
# down on the D-pad, one on the stick, one left on the stick and one on the D-pad reach
# (4, 3), whose gem A picks and Down swaps.
walk() {
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles"
  : > "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles/Player.dat"
  "$game" --headless --seed 7 --input "$1" --frames "$3" --trace "$2"
}
{
  echo "10 pad connect"
  for f in 60 $(seq 120 30 570) 640; do echo "$f pad a"; done
  printf '700 pad dpright\n702 pad dpdown\n704 pad dpdown\n706 axis lefty 32767\n707 axis lefty 0\n'
  printf '708 axis leftx -32768\n709 axis leftx 0\n710 pad dpleft\n716 pad a\n'
} > unswapped.txt
{ cat unswapped.txt; echo "720 pad dpdown"; } > walk.txt
walk unswapped.txt unswapped.trace 900
walk walk.txt walk.trace 900
grep -q "^screen game$" walk.trace || fail "the controller did not reach the level" walk.trace
[[ "$(state walk.trace)" == "menu=closed level=1 "* ]] || fail "not on level 1" walk.trace
[[ "$(board walk.trace)" != "$(board unswapped.trace)" ]] || fail "the controller's swap changed nothing" walk.trace
# The swap freed a creature, whose scroll A closes; then Start opens the menu.
{ cat walk.txt; echo "860 pad a"; echo "900 pad start"; } > walkmenu.txt
walk walkmenu.txt walkmenu.trace 960
[[ "$(state walkmenu.trace)" == "menu=open "* ]] || fail "Start did not open the menu on the walk" walkmenu.trace
# The menu opens on Resume; the first Up shows the focus there (nothing moved it yet on this
# walk), the second goes round to Save and Exit and A presses it: the run is kept on level 1
# and the game is back on the title.
{ cat walkmenu.txt; echo "960 pad dpup"; echo "970 pad dpup"; echo "990 pad a"; } > saved.txt
walk saved.txt saved.trace 1100
grep -q "^screen title$" saved.trace || fail "Save and Exit did not lead to the title" saved.trace
grep -q "^player Player level 1 " saved.trace || fail "the run was not kept" saved.trace
[[ -s "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles/Player.dat" ]] || fail "no profile was saved" saved.trace
rm -rf "$XDG_DATA_HOME"

# Start opens the in-game menu over the board, and Start again closes it.
{ cat pad.txt; echo "200 pad start"; } > start.txt
run start.txt start.trace 260
[[ "$(state start.trace)" == "menu=open "* ]] || fail "Start did not open the menu" start.trace
{ cat start.txt; echo "240 pad start"; } > start2.txt
run start2.txt start2.trace 300
[[ "$(state start2.trace)" == "menu=closed "* ]] || fail "Start again did not close the menu" start2.trace

# Recorded and replayed, the controller's session gives the same board.
run pad.txt recorded.trace 600 --record pad.rec
grep -q "^e [0-9]* 262148 0 0 0 0 Scripted controller$" pad.rec || fail "the recording lost the controller" pad.rec
"$game" --headless --level 1 --replay pad.rec --trace replayed.trace
[[ "$(board replayed.trace)" == "$(board pad.trace)" ]] || fail "the replay played another game" replayed.trace
grep -qx "pad connected frame 50 Scripted controller" replayed.trace || fail "the replay lost the controller" replayed.trace

# Unplugged mid-level, the game pauses and stands still; plugged in again, a button carries on.
{ cat pad.txt; echo "200 pad disconnect"; } > lost.txt
run lost.txt lost.trace 300
grep -qx "pad disconnected frame 200" lost.trace || fail "the trace does not tell the controller went" lost.trace
grep -qx "paused" lost.trace || fail "losing the controller did not pause the game" lost.trace
run lost.txt lost-later.trace 500
[[ "$(state lost-later.trace)" == "$(state lost.trace)" ]] || fail "the level went on while paused" lost-later.trace
{ cat lost.txt; echo "320 pad connect"; echo "340 pad a"; } > back.txt
run back.txt back.trace 400
grep -qx "paused" back.trace && fail "a button did not end the pause" back.trace
# The options page names the controller while one is connected (reached by a click: this
# part checks the line, not the walk).
mkdir -p "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles"
: > "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles/Player.dat"
printf '10 pad connect\n20 click 400 250\n' > options.txt
"$game" --headless --seed 1 --input options.txt --frames 75 --trace options.trace
grep -q "^screen options$" options.trace || fail "the click did not reach the options" options.trace
grep -qx "options says Controller: Scripted controller" options.trace || fail "the options do not name the controller" options.trace
# A controller that gives no name is named in the player's language, in the live run and in
# its replay alike: the recording keeps it nameless.
german() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$@"; }
german "$game" --headless --seed 1 --input options.txt --frames 75 --record named.rec >/dev/null
sed 's/^\(e [0-9]* 262148 0 0 0 0\) Scripted controller$/\1/' named.rec > nameless.rec
! cmp -s named.rec nameless.rec || fail "the recording holds no controller to unname" named.rec
german "$game" --headless --replay nameless.rec --trace nameless.trace
grep -qx "pad connected frame 10" nameless.trace || fail "the nameless controller was not replayed as nameless" nameless.trace
grep -qx "options says Controller: Spielcontroller" nameless.trace || fail "the nameless controller is not named in German" nameless.trace
printf '10 pad connect\n15 pad disconnect\n20 click 400 250\n' > gone.txt
"$game" --headless --seed 1 --input gone.txt --frames 75 --trace gone.trace
grep -q "Controller:" gone.trace && fail "the options name a controller that went away" gone.trace
echo ok
