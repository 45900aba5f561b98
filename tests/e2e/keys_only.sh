#!/usr/bin/env bash
# The whole game by keys alone, from a fresh data folder and with no mouse line in any
# script: a name typed and confirmed; on the title the arrows walk to Options, where Tab,
# the arrows and Escape set two sliders and come back; Enter then plays through the story's
# introduction, the map, the chapter's page and How to Play into level 1; on the board an
# arrow swap changes the board and the cursor sets off an item; Escape opens the in-game
# menu, Up reaches Save and Exit and Enter presses it. An aimed item (level 2's key, picked
# and aimed at the lock below it) is used the same way. Checked through the trace and the
# files on disk. The player manager is worked the same way: a second player made, and one
# deleted after its question, which starts on No.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
cd "$work"
line() { sed -n "s/^$2 //p" "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
# Runs `script` for `frames` frames from a fresh folder.
run() { rm -rf "$XDG_DATA_HOME"; "$game" --headless --seed 1 --input "$1" --frames "$2" --trace "$3"; }

cat > walk.txt <<'SCRIPT'
30 text ann
60 key Return          # the name
100 key Up             # shows the ring on Play
110 key Up             # Exit
120 key Up             # High Scores
130 key Up             # Options
140 key Return
260 key Tab            # the keys still lead: Tab goes on from OK, round to the music
270 key Tab            # the sound
280 key Left
290 key Left           # sound 90
300 key Down           # the detail
310 key Right          # detail 85
320 key Escape         # back to the title, whose focus is on Play again
SCRIPT
for f in $(seq 420 40 940); do echo "$f key Return" >> walk.txt; done
cat >> walk.txt <<'SCRIPT'
1100 key Return        # the first hint scroll's OK
SCRIPT

run walk.txt 200 options.trace
[[ "$(line options.trace screen)" == options ]] || fail "the arrows did not reach Options" options.trace
run walk.txt 410 title.trace
[[ "$(line title.trace screen)" == title ]] || fail "Escape did not lead back from the options" title.trace
[[ "$(line title.trace state)" == "welcome Welcome, Ann" ]] || fail "no player was made" title.trace
grep -q '^PROFILE NAME=Ann$' "$ini" || fail "the player was not remembered" "$ini"
grep -q '^SOUND VOLUME=90$' "$ini" || fail "Left on the sound slider was not kept" "$ini"
grep -q '^PARTICLES=85$' "$ini" || fail "Right on the detail slider was not kept" "$ini"
grep -q '^MUSIC VOLUME=100$' "$ini" || fail "the music slider moved" "$ini"
[[ $(stat -c %s "$shared/profiles/Ann.dat") -eq 440 ]]

# Enter turns the introduction's pages, leaves the map for the chapter's page, and closes
# How to Play, the first time before level 1.
for at in "500 book" "700 levelselect" "800 book" "900 instructions" "1150 game"; do
  run walk.txt "${at% *}" step.trace
  [[ "$(line step.trace screen)" == "${at#* }" ]] || fail "frame ${at% *}: not on ${at#* }" step.trace
done
grep -q '^hintscroll' step.trace && fail "the hint scroll's OK was not pressed" step.trace

# The board: the first key shows the cursor (by the pointer the map left at its marker,
# cell (6, 0)); Down, Space and Up swap the gem at (6, 1) with the one above.
cp walk.txt still.txt
cat >> walk.txt <<'SCRIPT'
1200 key Right
1210 key Down
1240 key Space
1250 key Up
1380 key Return        # the scroll about matches
SCRIPT
run still.txt 1330 still.trace
run walk.txt 1330 swap.trace
[[ -n "$(line swap.trace board)" ]] || fail "no board line" swap.trace
[[ "$(line swap.trace board)" != "$(line still.trace board)" ]] || fail "the swap changed nothing" swap.trace
[[ "$(line swap.trace state)" =~ score=[1-9] ]] || fail "the swap made no match" swap.trace

# The blast at (5, 3): three down and one left, and Space sets it off.
cp walk.txt unblasted.txt
printf '1500 key Down\n1510 key Down\n1520 key Down\n1530 key Left\n1540 key Space\n' >> walk.txt
run unblasted.txt 1700 unblasted.trace
run walk.txt 1700 blast.trace
bricks() { line "$1" bricks; }
(( $(bricks blast.trace) < $(bricks unblasted.trace) )) || fail "the item broke no brick" blast.trace

# Escape opens the menu on Resume; Up goes round to Save and Exit, Enter presses it.
printf '1700 key Escape\n1760 key Up\n1780 key Return\n' >> walk.txt
run walk.txt 1770 menu.trace
[[ "$(line menu.trace state)" =~ ^menu=open ]] || fail "Escape did not open the menu" menu.trace
run walk.txt 1950 saved.trace
[[ "$(line saved.trace screen)" == title ]] || fail "Save and Exit did not lead to the title" saved.trace
grep -q '^player Ann level 1 unlocked 1 ' saved.trace || fail "the run was not kept" saved.trace
[[ $(stat -c %s "$shared/profiles/Ann.dat") -eq 440 ]]

# An aimed item: level 2's key at (4, 2), picked by Space, aimed down at the lock and used.
aim='90 key Right\n92 key Right\n94 key Right\n96 key Right\n98 key Down\n100 key Down\n110 key Space\n120 key Down\n'
printf "$aim" > aimed.txt
printf "$aim"'130 key Space\n' > used.txt
for s in aimed used; do
  rm -rf "$XDG_DATA_HOME"
  "$game" --headless --seed 3 --level 2 --input $s.txt --frames 300 --trace $s.trace
done
[[ "$(line used.trace board)" != "$(line aimed.trace board)" ]] || fail "the key was not used" used.trace
(( $(bricks used.trace) < $(bricks aimed.trace) )) || fail "the key opened no lock" used.trace
# The player manager: Up from Play goes round to Change Player, Right reaches Create, a name
# typed and Enter make the second player; back in the list Up chooses Ann, Right twice
# reaches Delete, and its question starts on No: Enter keeps her, Left and Enter delete her.
cat > players.txt <<'SCRIPT'
30 text ann
60 key Return
100 key Up             # shows the ring on Play
102 key Up
104 key Up
106 key Up
108 key Up             # Change Player
120 key Return
180 key Right          # Create
190 key Return
240 text bo
260 key Return         # made, chosen, and the list closes
320 key Return         # the ring stayed on Change Player
380 key Up             # the list: Ann
390 key Right
400 key Right          # Delete
410 key Return
470 key Return         # No
530 key Return         # Delete again
590 key Left           # Yes
600 key Return
660 key Escape
SCRIPT
run players.txt 300 made.trace
[[ "$(line made.trace state)" == "welcome Welcome, Bo" ]] || fail "Create by keys made no player" made.trace
run players.txt 465 asked.trace
[[ "$(line asked.trace state)" =~ ^players\ \[Ann,\ Bo\]\ selected\ Ann\ question ]] || fail "Delete by keys asked nothing" asked.trace
run players.txt 520 kept.trace
[[ "$(line kept.trace state)" == "players [Ann, Bo] selected Ann" ]] || fail "Enter on the question did not answer No" kept.trace
[[ -f "$shared/profiles/Ann.dat" ]] || fail "Enter on the question deleted the player"
run players.txt 720 deleted.trace
[[ "$(line deleted.trace state)" == "welcome Welcome, Bo" ]] || fail "Escape did not close the list" deleted.trace
[[ "$(ls "$shared/profiles")" == Bo.dat ]] || fail "Yes did not delete Ann"

for script in walk.txt used.txt players.txt; do
  ! grep -qE '^[0-9]+ +(click|rclick|dclick|move|press|release|wheel)' $script || fail "$script uses the mouse" $script
done
echo ok
