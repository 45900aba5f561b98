#!/usr/bin/env bash
# The player manager from a fresh data folder, by scripts of player actions, checked after
# each step through the trace, the profiles folder and the settings file: the first player
# named and played, a second created (and a taken name refused), a switch back by a double
# click, the first deleted while current and Cancel choosing the one left; the last player
# cannot be deleted and a seventh cannot be created.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
profiles="$shared/profiles"
ini="$shared/$(basename "$game").ini"
cd "$work"
state() { sed -n 's/^state //p' "$1"; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
players() { ls "$profiles" | tr '\n' ' '; }
# Places: Change Player (400, 200); in the manager the list's lines are 44 pixels from
# y = 171 and the buttons OK, Create, Delete, Cancel stand at x = 212, 337, 462, 587 on
# y = 482; the name prompt's OK at (330, 475); a question's Yes, a message's OK at y = 348.

# 1. The first player, named and played; the pause menu's Save and Exit saves the run and
# returns.
printf '30 text ann\n50 click 400 475\n80 key Return\n200 key Escape\n230 click 400 450\n' > first.txt
"$game" --headless --seed 2 --input first.txt --frames 300 --trace first.trace
expect "first player" "$(state first.trace)" "welcome Welcome, Ann" first.trace
grep -q "^player Ann level 1 " first.trace
expect "files" "$(players)" "Ann.dat "
[[ $(stat -c %s "$profiles/Ann.dat") -eq 440 ]]

# 2. Create: a taken name (in any case) is refused, a new one made current at once.
cat > create.txt <<'SCRIPT'
30 click 400 200
50 click 337 482
70 text ANN
90 key Return
110 click 400 348       # answers the refusal
130 key Backspace
131 key Backspace
132 key Backspace
140 text bob
160 click 330 475
SCRIPT
"$game" --headless --seed 2 --input create.txt --frames 100 --trace taken.trace
expect "taken name" "$(state taken.trace)" "players [Ann] selected Ann prompt [ANN] refused" taken.trace
"$game" --headless --seed 2 --input create.txt --frames 200 --trace create.trace
expect "second player" "$(state create.trace)" "welcome Welcome, Bob" create.trace
expect "files" "$(players)" "Ann.dat Bob.dat "
grep -q "^PROFILE NAME=Bob$" "$ini"

# 3. A double click on Ann switches back to her.
printf '30 click 400 200\n60 dclick 400 193\n' > switch.txt
"$game" --headless --seed 2 --input switch.txt --frames 100 --trace switch.trace
expect "switched" "$(state switch.trace)" "welcome Welcome, Ann" switch.trace
grep -q "^PROFILE NAME=Ann$" "$ini"

# 4. Ann, the current player, deleted; Cancel then makes the first one listed current.
cat > delete.txt <<'SCRIPT'
30 click 400 200
50 click 462 482
70 click 330 348
90 click 587 482
SCRIPT
cp -a "$shared" before
"$game" --headless --seed 2 --input delete.txt --frames 80 --trace asked.trace
expect "after deleting" "$(state asked.trace)" "players [Bob] selected Bob" asked.trace
# The trace's player line reads the disk, where Ann is gone; the settings still name her.
! grep -q "^player " asked.trace || { echo "a deleted player still shows on disk"; exit 1; }
grep -q "^PROFILE NAME=Ann$" "$ini" || { echo "deleting changed the current player"; exit 1; }
rm -rf "$shared" && mv before "$shared"
"$game" --headless --seed 2 --input delete.txt --frames 130 --trace delete.trace
expect "after Cancel" "$(state delete.trace)" "welcome Welcome, Bob" delete.trace
expect "files" "$(players)" "Bob.dat "
grep -q "^PROFILE NAME=Bob$" "$ini"

# 5. The last player stays; a seventh player is not made.
printf '30 click 400 200\n50 click 462 482\n' > last.txt
"$game" --headless --seed 2 --input last.txt --frames 80 --trace last.trace
expect "last player" "$(state last.trace)" "players [Bob] selected Bob message" last.trace
for name in Cy dee Eve fay Gus; do : > "$profiles/$name.dat"; done
printf '30 click 400 200\n50 click 337 482\n' > limit.txt
"$game" --headless --seed 2 --input limit.txt --frames 80 --trace limit.trace
expect "limit" "$(state limit.trace)" "players [Bob, Cy, dee, Eve, fay, Gus] selected Bob message" limit.trace
[[ $(ls "$profiles" | wc -l) -eq 6 ]]
echo "players are made, chosen and deleted"
