#!/usr/bin/env bash
# The edges of play, driven by scripts in the headless program and checked through the
# trace and the files on disk: Escape is the Menu button's key in every state of the board;
# a lost run is closed however the player leaves the dying board (the game-over screen, Save
# and Exit, closing the window); a finished campaign enters its typed name; the level keys
# need the debug switch; Ctrl+Q keeps the run and ends the program; the pause menu's Restart
# Level and Give Up ask first.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
profile="$shared/profiles/Player.dat"
cd "$work"

state() { sed -n 's/^state //p' "$1"; }
line() { grep "^$2 " "$1" || true; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
table() { grep -A10 '^hiscores$' "$1" | tail -n 10; }
# A fresh player folder: the player's run (level, highest open level + 1, score, lives,
# kills) and a table of ten zero scores, so any run qualifies.
fresh() {
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$shared/profiles"
  python3 - "$profile" "$shared/quell.dat" "$@" <<'PY'
import struct, sys
B, S = 5281437, 1873649
values = [int(x) for x in sys.argv[3:8]]
head = b''.join(struct.pack('<I', (x + B + k * S) % 2**32) for k, x in enumerate(values))
open(sys.argv[1], 'wb').write(head + struct.pack('<d', 2000.0) + struct.pack('<3i', 0, 1, 1) + bytes(400))
name = bytes((c - 23) % 256 for c in b"Empty") + b"\0"
open(sys.argv[2], "wb").write((name + struct.pack("<ii", 0, 0)) * 10)
PY
}

# The pause menu's buttons, top to bottom, and the yes/no question's buttons.
RESTART="400 346"; GIVEUP="400 398"; SAVE_EXIT="400 450"; YES="330 345"; NO="470 345"

# 1. Escape in the level's "go" (the Menu button is not offered yet) does nothing, and
# nothing leaves the board; once the level plays, Escape opens the menu.
fresh 4 5 54321 5 80
printf '10 key Escape\n' > intro.txt
"$game" --headless --level 4 --seed 7 --input intro.txt --frames 120 --trace intro.trace
expect "Escape in the intro" "$(line intro.trace screen)" "screen game" intro.trace
[[ "$(state intro.trace)" == "menu=closed "* ]] || { echo "Escape in the intro opened the menu"; exit 1; }

# 2. A lost run (given up with the debug key) is closed the same way whichever way the
# player leaves the dying board. The reference: the game-over screen, OK without a name.
fresh 4 5 54321 5 80
printf '100 key Ctrl+Q\n620 click 400 560\n' > over.txt
"$game" --headless --debug --level 4 --seed 7 --input over.txt --frames 780 --trace over.trace
# The table opens on the new line, which is the player's own.
expect "the table after the game over" "$(state over.trace)" "lines 10 new 1 own 1" over.trace
grep -q '^player Player level 4 unlocked 4 score 0 lives 3 kills 0 time 0$' over.trace ||
  { echo "the game-over screen did not reset the run"; cat over.trace; exit 1; }
grep -q '^Player 54321 4$' <(table over.trace) || { echo "the run is not in the table"; cat over.trace; exit 1; }

# Escape on the dying board opens the menu (as the Menu button does), and the board waits.
fresh 4 5 54321 5 80
printf '100 key Ctrl+Q\n160 key Escape\n' > dying.txt
"$game" --headless --debug --level 4 --seed 7 --input dying.txt --frames 700 --trace dying.trace
expect "Escape on the dying board" "$(line dying.trace screen)" "screen game" dying.trace
[[ "$(state dying.trace)" == "menu=open "* ]] || { echo "Escape on the dying board did not open the menu"; exit 1; }
# Save and Exit from it leads to the game-over screen, which closes the run.
fresh 4 5 54321 5 80
printf '100 key Ctrl+Q\n160 key Escape\n210 click %s\n340 click 400 560\n' "$SAVE_EXIT" > saveexit.txt
"$game" --headless --debug --level 4 --seed 7 --input saveexit.txt --frames 420 --trace saveexit.trace
expect "Save and Exit on the dying board" "$(line saveexit.trace player)" "$(line over.trace player)" saveexit.trace
expect "the table after Save and Exit" "$(table saveexit.trace)" "$(table over.trace)" saveexit.trace
# Closing the window on the dying board: no name can be asked, the player's own goes in.
fresh 4 5 54321 5 80
printf '100 key Ctrl+Q\n200 close\n' > close.txt
"$game" --headless --debug --level 4 --seed 7 --input close.txt --frames 700 --trace close.trace
expect "closing on the dying board" "$(line close.trace player)" "$(line over.trace player)" close.trace
expect "the table after closing" "$(table close.trace)" "$(table over.trace)" close.trace

# 3. The last level won with 90,000 points: the closing page, then the name field; the
# typed name goes into the table, which opens with its line marked; the run is cleared
# with every level open.
fresh 50 51 90000 3 900
cat > last.txt <<'SCRIPT'
100 key Ctrl+J
420 click 400 300
560 click 400 300
720 text Fenna
740 key Return
SCRIPT
"$game" --headless --debug --level 50 --seed 5 --input last.txt --frames 540 --trace page.trace
expect "the closing page" "$(line page.trace screen)" "screen gamefinished" page.trace
fresh 50 51 90000 3 900
"$game" --headless --debug --level 50 --seed 5 --input last.txt --frames 730 --trace entry.trace
expect "the name field after the page" "$(state entry.trace)" "heading Well Done! reason Every level won! name [Fenna]" entry.trace
fresh 50 51 90000 3 900
"$game" --headless --debug --level 50 --seed 5 --input last.txt --frames 900 --trace finished.trace
expect "the table after the entry" "$(line finished.trace screen)" "screen highscores" finished.trace
expect "its line marked" "$(state finished.trace)" "lines 10 new 1" finished.trace
[[ "$(table finished.trace | head -n 1)" =~ ^Fenna\ 9[0-9]{4}\ 50$ ]] || { echo "the finished run is not first"; cat finished.trace; exit 1; }
grep -q '^player Player level 1 unlocked 50 score 0 lives 3 kills 0 time 0$' finished.trace ||
  { echo "the finished run was not cleared"; cat finished.trace; exit 1; }

# Closing the window on the closing page: the finished run goes in under the player's name.
fresh 50 51 90000 3 900
printf '100 key Ctrl+J\n420 click 400 300\n560 close\n' > closepage.txt
"$game" --headless --debug --level 50 --seed 5 --input closepage.txt --frames 700 --trace closepage.trace
[[ "$(table closepage.trace | head -n 1)" =~ ^Player\ 9[0-9]{4}\ 50$ ]] ||
  { echo "closing on the closing page lost the finished run"; cat closepage.trace; exit 1; }

# 4. The level keys need the debug switch: Ctrl+J alone wins nothing.
fresh 4 5 54321 5 80
printf '100 key Ctrl+J\n' > nodebug.txt
"$game" --headless --level 4 --seed 7 --input nodebug.txt --frames 500 --trace nodebug.trace
expect "no win without the debug switch" "$(line nodebug.trace player)" "player Player level 4 unlocked 4 score 54321 lives 5 kills 80 time 10" nodebug.trace
[[ "$(state nodebug.trace)" == *" level=4 "* ]]
# The switch can also come from the settings, for level designers, and it stays there.
fresh 4 5 54321 5 80
printf 'Debug=1\n' > "$shared/quellmarch.ini"
"$game" --headless --level 4 --seed 7 --input nodebug.txt --frames 500 --trace setdebug.trace
[[ "$(line setdebug.trace player)" == "player Player level 5 "* ]] ||
  { echo "Debug=1 in the settings did not turn the level keys on"; cat setdebug.trace; exit 1; }
grep -qix "Debug=1" "$shared/quellmarch.ini" || { echo "the settings lost Debug=1"; exit 1; }

# Ctrl+Q is the desktop's quit: the run is kept as it stood and the program ends, status 0.
fresh 4 5 54321 5 80
printf '100 key Ctrl+Q\n' > quit.txt
status=0; "$game" --headless --level 4 --seed 7 --input quit.txt --frames 600 --trace quit.trace || status=$?
[[ $status -eq 0 ]] || { echo "Ctrl+Q gave status $status"; exit 1; }
frames=$(sed -n 's/^frames //p' quit.trace)
(( frames < 200 )) || { echo "Ctrl+Q did not end the program ($frames frames)"; exit 1; }
expect "Ctrl+Q keeps the run" "$(line quit.trace player)" "player Player level 4 unlocked 4 score 54321 lives 5 kills 80 time 10" quit.trace

# 5. Give Up asks first: No keeps the level, Yes ends the run on the game-over screen.
fresh 4 5 54321 5 80
printf '100 key Escape\n150 click %s\n200 click %s\n' "$GIVEUP" "$NO" > keep.txt
"$game" --headless --level 4 --seed 7 --input keep.txt --frames 260 --trace keep.trace
[[ "$(state keep.trace)" == "menu=open "* ]] || { echo "No did not go back to the menu"; cat keep.trace; exit 1; }
printf '100 key Escape\n150 click %s\n200 click %s\n' "$GIVEUP" "$YES" > giveup.txt
"$game" --headless --level 4 --seed 7 --input giveup.txt --frames 700 --trace giveup.trace
expect "Give Up" "$(state giveup.trace)" "heading Game Over reason You gave up name []" giveup.trace
# Restart Level: yes starts the level again (its clock back at 0) and keeps the run.
printf '100 key Escape\n150 click %s\n200 click %s\n' "$RESTART" "$YES" > restart.txt
fresh 4 5 54321 5 80
"$game" --headless --level 4 --seed 7 --input restart.txt --frames 210 --trace restart.trace
[[ "$(state restart.trace)" =~ ^menu=closed\ level=4\ score=54321\ time=([0-9]+)$ ]] ||
  { echo "Restart Level: $(state restart.trace)"; exit 1; }
(( BASH_REMATCH[1] < 100 )) || { echo "the level was not restarted"; exit 1; }  # 326 when the menu opened
echo "the edges of play: Escape, lost and finished runs, the level keys, quitting"
