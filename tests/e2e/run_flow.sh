#!/usr/bin/env bash
# A whole run, played by scripts of player actions in the headless program and checked
# through the trace and the files on disk: a won level leads through the results scroll,
# the map and the story book into the next one with the profile saved; a lost run ends on the game-over screen, clears
# the run from the profile but not its level, and enters a qualifying score in the table;
# the last level leads to the closing page. Also --level and --level-file. The level keys
# (Ctrl+J finishes, Ctrl+Q gives up) need the debug switch.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
cd "$work"

field() { awk -v k="$2" '$1 == "player" { for (i = 2; i < NF; ++i) if ($i == k) print $(i + 1) }' "$1"; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }

# 1. Win level 1 with the debug finish key; the scroll unrolls after the 4.5 s outro, a
# click rolls it up and the map follows, and on through the book into level 2.
cat > win.txt <<'SCRIPT'
100 key Ctrl+J       # once the intro is over
340 click 400 300   # still the outro: nothing happens
420 click 400 300   # OK is enabled: the scroll rolls up and leads to the map
560 key Return      # Play Next Level: into the story book
640 click 400 300   # the page is written at once
700 click 400 300   # OK: into level 2
SCRIPT
"$game" --headless --debug --level 1 --seed 3 --input win.txt --frames 400 --trace scroll.trace
grep -q "^screen game$" scroll.trace
grep -q "^music levelend.ogg playing$" scroll.trace
expect "level saved when the scroll shows" "$(field scroll.trace level)" 2 scroll.trace
rm -rf "$XDG_DATA_HOME"  # the same run again, from a new player
"$game" --headless --debug --level 1 --seed 3 --input win.txt --frames 780 --trace win.trace
grep -q "^music level3.ogg playing$" win.trace || { echo "level 2 did not start"; cat win.trace; exit 1; }
expect "level after the win" "$(field win.trace level)" 2 win.trace
expect "open levels after the win" "$(field win.trace unlocked)" 2 win.trace
[[ $(stat -c %s "$shared/profiles/Player.dat") -eq 440 ]]

# The level is kept from the moment it is won: Escape in the outro does nothing (the Menu
# button is not offered there either), and closing the window there keeps the won level.
rm -rf "$XDG_DATA_HOME"
printf '100 key Ctrl+J\n160 key Escape\n' > escape.txt
"$game" --headless --debug --level 1 --seed 3 --input escape.txt --frames 260 --trace escape.trace
grep -q "^screen game$" escape.trace || { echo "Escape left the outro"; cat escape.trace; exit 1; }
[[ "$(sed -n 's/^state //p' escape.trace)" == "menu=closed "* ]] || { echo "Escape opened the menu in the outro"; exit 1; }
expect "won as the outro begins" "$(field escape.trace level)" 2 escape.trace
rm -rf "$XDG_DATA_HOME"
printf '100 key Ctrl+J\n200 close\n' > close.txt
status=0; "$game" --headless --debug --level 1 --seed 3 --input close.txt --frames 400 --trace close.trace || status=$?
[[ $status -eq 0 ]] || { echo "closing in the outro gave status $status"; exit 1; }
expect "closing in the outro keeps the won level" "$(field close.trace level)" 2 close.trace
expect "and opens the next" "$(field close.trace unlocked)" 2 close.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --debug --level 1 --seed 3 --input win.txt --frames 780 --trace win.trace
cp "$shared/profiles/Player.dat" won.dat  # a run under way, for the level file below

# 2. Lose the run with Ctrl+Q on level 2: five seconds of the dying board, the game-over
# screen with its totals, and OK. A table of zero scores lets any run qualify.
zero_table() {
  python3 - "$shared/quell.dat" <<'PY'
import struct, sys
name = bytes((c - 23) % 256 for c in b"Empty") + b"\0"
open(sys.argv[1], "wb").write((name + struct.pack("<ii", 0, 0)) * 10)
PY
}
zero_table
cat > lose.txt <<'SCRIPT'
60 key Ctrl+Q
520 text Ada Lovelace!   # the name field takes ten characters
540 key Return           # finishes the name: the table with the new line follows
560 click 400 560        # during the fade: nothing more is added
720 click 400 560        # the table's OK: the title
SCRIPT
"$game" --headless --debug --level 2 --seed 4 --input lose.txt --frames 500 --trace over.trace
grep -q "^screen gameover$" over.trace || { echo "no game-over screen"; cat over.trace; exit 1; }
expect "why the run ended" "$(sed -n 's/^state //p' over.trace)" "heading Game Over reason You gave up name []" over.trace
grep -q "^music gameover.ogg playing$" over.trace
expect "a lost run keeps its level" "$(field over.trace level)" 2 over.trace
expect "a lost run's score is cleared" "$(field over.trace score)" 0 over.trace
expect "the map stays open" "$(field over.trace unlocked)" 2 over.trace
"$game" --headless --debug --level 2 --seed 4 --input lose.txt --frames 700 --trace table.trace
grep -q "^screen highscores$" table.trace || { echo "the entry did not open the table"; cat table.trace; exit 1; }
expect "the new line marked" "$(sed -n 's/^state //p' table.trace)" "lines 10 new 1" table.trace
zero_table
"$game" --headless --debug --level 2 --seed 4 --input lose.txt --frames 800 --trace lost.trace
grep -q "^music title.ogg playing$" lost.trace || { echo "the title's music does not play"; cat lost.trace; exit 1; }
grep -q "^screen title$" lost.trace || { echo "OK on the table did not lead to the title"; cat lost.trace; exit 1; }
grep -A1 "^hiscores$" lost.trace | grep -q "^Ada Lovela 0 2$" || { echo "the run is not in the table"; cat lost.trace; exit 1; }
[[ $(grep -c " 0 2$" lost.trace) -eq 1 ]] || { echo "the run went into the table twice"; exit 1; }

# 3. Level 50 from --level, finished at once: the closing page, and a profile that starts a
# new run with every level open.
cat > last.txt <<'SCRIPT'
100 key Ctrl+J
420 click 400 300
SCRIPT
"$game" --headless --debug --seed 5 --level 50 --input last.txt --frames 600 --trace last.trace
grep -q "^screen gamefinished$" last.trace || { echo "no closing page"; cat last.trace; exit 1; }
grep -q "^music gamefinished.ogg playing$" last.trace
expect "level after the last" "$(field last.trace level)" 1 last.trace
expect "score after the last" "$(field last.trace score)" 0 last.trace
expect "open levels after the last" "$(field last.trace unlocked)" 50 last.trace

# 4. A level file of one's own; one that cannot be played ends with status 1 and why.
cp "$(dirname "$game")/Data/levels/7.txt" mine.txt
"$game" --headless --seed 6 --level-file mine.txt --frames 120 --trace mine.trace
grep -q "^screen game$" mine.trace
grep -q "^music level3.ogg playing$" mine.trace
# Trying a level file is no part of the campaign: losing it (and giving a name for the
# table) leaves the player's profile and the table byte for byte as they were.
cp won.dat "$shared/profiles/Player.dat"
cp "$shared/profiles/Player.dat" player.before
cp "$shared/quell.dat" table.before
"$game" --headless --debug --seed 6 --level-file mine.txt --input lose.txt --frames 500 --trace mineover.trace
grep -q "^screen gameover$" mineover.trace || { echo "the level file was not lost"; cat mineover.trace; exit 1; }
"$game" --headless --debug --seed 6 --level-file mine.txt --input lose.txt --frames 800
cmp -s player.before "$shared/profiles/Player.dat" || { echo "losing a level file changed the profile"; exit 1; }
cmp -s table.before "$shared/quell.dat" || { echo "losing a level file changed the high scores"; exit 1; }
printf 'REM,nothing\n0\n0\n5,5\n0,0\n0,0,0,0,0\n' > empty.txt
status=0; "$game" --headless --level-file empty.txt --frames 120 2> err.txt || status=$?
[[ $status -eq 1 ]] || { echo "an unplayable level file gave status $status"; exit 1; }
status=0; "$game" --headless --level-file nowhere.txt --frames 120 2> err.txt || status=$?
[[ $status -eq 1 ]] || { echo "a missing level file gave status $status"; exit 1; }
status=0; "$game" --headless --level 51 2> err.txt || status=$?
[[ $status -eq 2 ]]
echo "a whole run: won, lost, finished"
