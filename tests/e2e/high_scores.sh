#!/usr/bin/env bash
# The high-score table on screen, reached from the title by its button and by H, played by
# scripts of player actions: the ten lines slide in and settle, "clear" asks first and No
# keeps the table, Yes empties it on screen and on disk, and OK, Enter or Escape lead back to
# the title with the title music still playing.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
mkdir -p "$shared/profiles"
: > "$shared/profiles/Ann.dat"
cd "$work"
state() { sed -n 's/^state //p' "$1"; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
table() { grep -A10 '^hiscores$' "$1" | tail -n 10; }
# The High Scores button is the third of the title's column (400, 300); on the table's
# screen "clear" stands at (400, 472) and OK at (400, 562); the question's Yes and No at
# (330, 322) and (470, 322).

# 1. In by the button: the lines are still on their way, then all in place.
printf '30 click 400 300\n' > open.txt
"$game" --headless --seed 1 --input open.txt --frames 90 --trace moving.trace
grep -q "^screen highscores$" moving.trace || { echo "the button did not open the table"; cat moving.trace; exit 1; }
expect "sliding" "$(state moving.trace)" "lines 10 moving" moving.trace
grep -q "^music title.ogg playing$" moving.trace
"$game" --headless --seed 1 --input open.txt --frames 200 --trace still.trace
expect "settled" "$(state still.trace)" "lines 10" still.trace
before="$(table still.trace)"
[[ $(echo "$before" | grep -c " 0 0$") -eq 0 ]]

# 2. In by H; clear, then No: the table stays.
printf '30 key H\n150 click 400 472\n170 click 470 322\n' > no.txt
"$game" --headless --seed 1 --input no.txt --frames 160 --trace asking.trace
expect "asking" "$(state asking.trace)" "lines 10 question" asking.trace
"$game" --headless --seed 1 --input no.txt --frames 200 --trace no.trace
expect "No" "$(state no.trace)" "lines 10" no.trace
[[ "$(table no.trace)" == "$before" ]] || { echo "No changed the table"; exit 1; }

# 3. Clear, then Yes: ten empty lines slide in again, and the file holds them.
printf '30 key H\n150 click 400 472\n170 click 330 322\n' > yes.txt
"$game" --headless --seed 1 --input yes.txt --frames 190 --trace yes.trace
expect "cleared" "$(state yes.trace)" "lines 10 moving" yes.trace
[[ $(table yes.trace | grep -c "^Empty 0 0$") -eq 10 ]] || { echo "the table was not cleared"; cat yes.trace; exit 1; }
python3 - "$shared/quell.dat" <<'PY'
import struct, sys
data, at, rows = open(sys.argv[1], 'rb').read(), 0, []
while at < len(data):
    end = data.index(0, at)
    rows.append((bytes((b + 23) % 256 for b in data[at:end]).decode('latin-1'),) + struct.unpack_from('<ii', data, end + 1))
    at = end + 9
assert rows == [('Empty', 0, 0)] * 10, rows
PY

# 4. OK, Enter and Escape each lead back to the title, its music playing on.
for leave in "click 400 562" "key Return" "key Escape"; do
  printf '30 key H\n150 %s\n' "$leave" > back.txt
  "$game" --headless --seed 1 --input back.txt --frames 230 --trace back.trace
  grep -q "^screen title$" back.trace || { echo "$leave did not lead back"; cat back.trace; exit 1; }
  expect "$leave" "$(state back.trace)" "welcome Welcome, Ann" back.trace
  grep -q "^music title.ogg playing$" back.trace
done
echo "the table slides in, clears and leads back"
