#!/usr/bin/env bash
# The hint scrolls, played by scripts of player actions in the headless program and checked
# through the trace and the profile on disk: a new run's first level shows its feature as
# the level opens; a player going on at level 2 sees its feature, then after 20 seconds
# without a clearing the Hint button explained; each is kept in the profile once closed (by
# a click or Escape, which keeps the board) and never comes again for that player.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
cd "$work"

line() { grep "^$2 " "$1" || true; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
# The hints a profile has seen, by number.
seen() {
  python3 - "$shared/profiles/$1.dat" <<'PY'
import struct, sys
flags = struct.unpack_from('<100i', open(sys.argv[1], 'rb').read(), 40)
print(' '.join(str(i) for i, f in enumerate(flags) if f))
PY
}

# 1. A new player: named on the title, Play, through the introduction, the map and the
# book and the instructions (shown once) into level 1, which opens with the scroll of its feature (the lion); a click after it
# has unrolled rolls it up.
cat > new.txt <<'SCRIPT'
30 text ann
60 click 400 475
80 key Return
150 click 400 300
170 click 400 300
190 click 400 300
210 click 400 300
230 click 400 300
320 key Return
420 click 400 300
440 click 400 300
460 click 400 300
540 click 400 300
660 click 400 300
SCRIPT
"$game" --headless --seed 3 --input new.txt --frames 640 --trace lion.trace
expect "level 1" "$(line lion.trace screen)" "screen game" lion.trace
expect "the lion's scroll" "$(line lion.trace hintscroll)" "hintscroll 0" lion.trace
expect "not seen while it is up" "$(seen Ann)" "15"
rm -rf "$XDG_DATA_HOME"
"$game" --headless --seed 3 --input new.txt --frames 720 --trace closed.trace
expect "rolled up" "$(line closed.trace hintscroll)" "" closed.trace
expect "seen once closed" "$(seen Ann)" "0 15"

# 2. A player going on at level 2 (settings name the player): Play leads to the map, Enter
# into the book, two clicks into the level and its key scroll, a click closes it. Then no
# clearing for 20 seconds: the Hint button's scroll.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$shared/profiles"
printf 'PROFILE NAME=Player\n' > "$shared/$(basename "$game").ini"
python3 - "$shared/profiles/Player.dat" <<'PY'
import struct, sys
B, S = 5281437, 1873649
head = b''.join(struct.pack('<I', (x + B + k * S) % 2**32) for k, x in enumerate([2, 3, 0, 3, 0]))
open(sys.argv[1], 'wb').write(head + struct.pack('<d', 0.0) + struct.pack('<3i', 0, 1, 1) + bytes(400))
PY
cp "$shared/profiles/Player.dat" fresh.dat
cat > level2.txt <<'SCRIPT'
60 key Return
150 key Return
240 click 400 300
260 click 400 300
350 key Escape
SCRIPT
"$game" --headless --seed 3 --input level2.txt --frames 330 --trace key.trace
expect "the key's scroll" "$(line key.trace hintscroll)" "hintscroll 1" key.trace
# Escape closes the scroll as OK does: the board stays, its menu closed, the hint seen.
cp fresh.dat "$shared/profiles/Player.dat"
"$game" --headless --seed 3 --input level2.txt --frames 420 --trace escape.trace
expect "Escape keeps the board" "$(line escape.trace screen)" "screen game" escape.trace
expect "and closes the scroll" "$(line escape.trace hintscroll)" "" escape.trace
[[ "$(sed -n 's/^state //p' escape.trace)" == "menu=closed "* ]] || { echo "Escape opened the menu"; exit 1; }
expect "the key's hint seen" "$(seen Player)" "1 15"
cp fresh.dat "$shared/profiles/Player.dat"
"$game" --headless --seed 3 --input level2.txt --frames 1580 --trace wait.trace
expect "19 seconds: nothing yet" "$(line wait.trace hintscroll)" "" wait.trace
cp fresh.dat "$shared/profiles/Player.dat"
"$game" --headless --seed 3 --input level2.txt --frames 1700 --trace button.trace
expect "the Hint button's scroll" "$(line button.trace hintscroll)" "hintscroll 10" button.trace
expect "the key kept, the Hint button not yet closed" "$(seen Player)" "1 15"
printf '1720 click 400 300\n' >> level2.txt
cp fresh.dat "$shared/profiles/Player.dat"
"$game" --headless --seed 3 --input level2.txt --frames 1780 --trace closed.trace
expect "both kept once closed" "$(seen Player)" "1 10 15"

# 3. The same player again: neither scroll comes back.
"$game" --headless --seed 3 --input level2.txt --frames 330 --trace again.trace
expect "no second key scroll" "$(line again.trace hintscroll)" "" again.trace
expect "on the board" "$(line again.trace screen)" "screen game" again.trace
"$game" --headless --seed 3 --input level2.txt --frames 1700 --trace again.trace
expect "no second Hint button scroll" "$(line again.trace hintscroll)" "" again.trace
echo "hint scrolls: once each, as the features come"
