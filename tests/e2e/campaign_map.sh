#!/usr/bin/env bash
# The campaign map and the story book, played by scripts of player actions in the headless
# program and checked through the trace and the profile on disk: a new run goes from the
# title through the introduction, the map and the book into level 1; a won level leads to the
# map with its star earned; Enter during the opening zoom and a click on a locked chapter do
# nothing; the pointer at an edge scrolls the map up to its edge; "Save and Exit" keeps the
# run; "Play Next Level" goes through the book into the level; the stars of a chapter half
# done; with the whole campaign open a click on chapter 7 starts level 31 on its picture page.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
cd "$work"

field() { awk -v k="$2" '$1 == "player" { for (i = 2; i < NF; ++i) if ($i == k) print $(i + 1) }' "$1"; }
line() { grep "^$2 " "$1" || true; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
# A profile: level, highest open level + 1, score, lives, kills; every hint already seen.
write_profile() {
  mkdir -p "$shared/profiles"
  python3 - "$shared/profiles/Player.dat" "$@" <<'PY'
import struct, sys
path, values = sys.argv[1], [int(x) for x in sys.argv[2:7]]
B, S = 5281437, 1873649
head = b''.join(struct.pack('<I', (x + B + k * S) % 2**32) for k, x in enumerate(values))
open(path, 'wb').write(head + struct.pack('<d', 0.0) + struct.pack('<3i', 0, 1, 1) + struct.pack('<100i', *[1] * 100))
PY
}
# Finishes the level in play (with the debug switch on) and clicks its results away: the
# scroll rolls up and the map follows at once (from frame 500).
finish_level() { printf '100 key Ctrl+J\n447 click 400 300\n'; }

# 0. A new player, named on the title, presses Play: the introduction (its picture, then two
# pages, each written out by a click and turned by the next), the map, and through level
# 1-1's picture and page, and the instructions (this once), into the level. The pass through
# the book is kept in the profile.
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
SCRIPT
"$game" --headless --seed 3 --input new.txt --frames 130 --trace intro.trace
expect "the introduction" "$(line intro.trace book)" "book chapter 1 sublevel 1 intro 1 page 1 of 3 writing 0" intro.trace
expect "the title's music plays on" "$(line intro.trace music)" "music title.ogg playing" intro.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --seed 3 --input new.txt --frames 300 --trace newmap.trace
expect "the map after the introduction" "$(line newmap.trace map)" "map chapter 1 sublevel 1 open 1 stars 0 scroll -400 0" newmap.trace
expect "and its music" "$(line newmap.trace music)" "music title.ogg playing" newmap.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --seed 3 --input new.txt --frames 430 --trace chapter1.trace
expect "level 1-1's page" "$(line chapter1.trace book)" "book chapter 1 sublevel 1 intro 0 page 2 of 2 writing 1" chapter1.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --seed 3 --input new.txt --frames 530 --trace lessons.trace
expect "the instructions before the first level" "$(line lessons.trace screen)" "screen instructions" lessons.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --seed 3 --input new.txt --frames 640 --trace first.trace
expect "level 1" "$(line first.trace screen)" "screen game" first.trace
expect "level 1's music" "$(line first.trace music)" "music level3.ogg playing" first.trace
python3 - "$shared/profiles/Ann.dat" <<'PY'
import struct, sys
flags = struct.unpack_from('<100i', open(sys.argv[1], 'rb').read(), 40)
assert flags[15] == 1, "the first pass through the book is not kept"
PY

# 1. A new player wins level 1: the map, chapter 1 open with its first star earned. Enter
# during the zoom does nothing; chapter 2 (on screen at 383,185) is locked; the pointer at
# the left edge scrolls the map to its left edge and no further.
{ finish_level; cat <<'SCRIPT'
510 key Return
600 click 383 180
620 move 2 300
SCRIPT
} > map.txt
"$game" --headless --debug --level 1 --seed 3 --input map.txt --frames 590 --trace zoom.trace
expect "the map after a won level" "$(line zoom.trace screen)" "screen levelselect" zoom.trace
expect "the new player's map" "$(line zoom.trace map)" "map chapter 1 sublevel 2 open 1 stars 1 scroll -400 0" zoom.trace
expect "the map's music" "$(line zoom.trace music)" "music title.ogg playing" zoom.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --debug --level 1 --seed 3 --input map.txt --frames 760 --trace edge.trace
expect "a locked chapter" "$(line edge.trace screen)" "screen levelselect" edge.trace
expect "scrolled to the edge" "$(line edge.trace map)" "map chapter 1 sublevel 2 open 1 stars 1 scroll 0 0" edge.trace
expect "level kept" "$(field edge.trace level)" 2 edge.trace

# "Save and Exit" (the left arrow) keeps the run and leads to the title, the music playing on.
rm -rf "$XDG_DATA_HOME"
{ finish_level; echo "560 click 107 500"; } > exit.txt
"$game" --headless --debug --level 1 --seed 3 --input exit.txt --frames 640 --trace exit.trace
expect "Save and Exit" "$(line exit.trace screen)" "screen title" exit.trace
expect "the title's music" "$(line exit.trace music)" "music title.ogg playing" exit.trace
expect "the saved run" "$(field exit.trace level)" 2 exit.trace
[[ $(stat -c %s "$shared/profiles/Player.dat") -eq 440 ]]

# 2. "Play Next Level" (Enter): the map zooms out into the book, which writes level 1-2's
# passage; a click completes the page, OK leads into level 2.
rm -rf "$XDG_DATA_HOME"
{ finish_level; cat <<'SCRIPT'
560 key Return
640 click 400 300
700 click 400 300
SCRIPT
} > play.txt
"$game" --headless --debug --level 1 --seed 3 --input play.txt --frames 630 --trace book.trace
expect "the book" "$(line book.trace book)" "book chapter 1 sublevel 2 intro 0 page 1 of 1 writing 1" book.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --debug --level 1 --seed 3 --input play.txt --frames 660 --trace written.trace
expect "a click writes the page" "$(line written.trace book)" "book chapter 1 sublevel 2 intro 0 page 1 of 1 writing 0" written.trace
rm -rf "$XDG_DATA_HOME"
"$game" --headless --debug --level 1 --seed 3 --input play.txt --frames 780 --trace level.trace
expect "into the level" "$(line level.trace screen)" "screen game" level.trace
expect "level 2's music" "$(line level.trace music)" "music level3.ogg playing" level.trace
expect "the level played" "$(field level.trace level)" 2 level.trace

# 3. Levels 1..3 of chapter 2 done: three stars under chapter 2.
rm -rf "$XDG_DATA_HOME"
write_profile 8 9 0 3 0
finish_level > stars.txt
"$game" --headless --debug --level 8 --seed 3 --input stars.txt --frames 560 --trace stars.trace
expect "chapter 2 half done" "$(line stars.trace map)" "map chapter 2 sublevel 4 open 2 stars 3 scroll -383 0" stars.trace

# 4. The whole campaign open, playing level 12: chapter 7's marker (on screen at 123,160)
# starts level 31, which opens with the chapter's picture page.
rm -rf "$XDG_DATA_HOME"
write_profile 12 51 0 3 0
{ finish_level; cat <<'SCRIPT'
570 click 123 160
SCRIPT
} > chapter.txt
"$game" --headless --debug --level 12 --seed 3 --input chapter.txt --frames 560 --trace open.trace
expect "all open" "$(line open.trace map)" "map chapter 3 sublevel 3 open 10 stars 2 scroll -250 0" open.trace
expect "the chapter named over its marker" "$(line open.trace titled)" "titled Chapter 3: The Locked Orchard" open.trace
write_profile 12 51 0 3 0
"$game" --headless --debug --level 12 --seed 3 --input chapter.txt --frames 660 --trace chapter.trace
expect "chapter 7 chosen" "$(field chapter.trace level)" 31 chapter.trace
expect "its picture page" "$(line chapter.trace book)" "book chapter 7 sublevel 1 intro 0 page 1 of 2 writing 0" chapter.trace
echo "the map and the book: stars, locks, edges, leaving, and on into the levels"
