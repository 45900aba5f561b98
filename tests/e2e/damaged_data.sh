#!/usr/bin/env bash
# Damaged data files: a picture or music piece the game can do without (the title's picture,
# the map, the introduction's picture page, the title music) is logged and stands in as a
# plain page or as silence, and a new player still goes from the title through the
# introduction to the map, which keeps its size; a picture the board cannot be drawn without
# still ends the program with status 1, naming the file. Effects (particles, fireflies,
# clouds), hint pictures and sound effects, damaged or missing, are logged once each and left
# out: a new player still plays into level 1, where the first hint shows in words.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(dirname "$game")/Data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
cd "$work"
line() { grep "^$2 " "$1" || true; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }

# A data folder of links to the shipped files, with the given files replaced by damaged ones:
# a picture cut off after its first bytes, music that is not Ogg at all.
damaged() {
  rm -rf "$work/tree" "$XDG_DATA_HOME"
  mkdir -p "$work/tree"
  cp -rs "$data" "$work/tree/Data"
  cp "$game" "$work/tree/quellmarch"
  for path in "$@"; do
    rm -f "tree/Data/$path"
    if [[ "$path" == *.ogg ]]; then echo "not music" > "tree/Data/$path"; else head -c 300 "$data/$path" > "tree/Data/$path"; fi
  done
}

# A new player is named, presses Play, clicks through the introduction and reaches the map.
cat > new.txt <<'SCRIPT'
30 text ann
60 click 400 475
80 key Return
150 click 400 300
170 click 400 300
190 click 400 300
210 click 400 300
230 click 400 300
SCRIPT
decorative=("graphics/title.jpg" "graphics/levelselect.jpg" "graphics/Localised/chpt 0.jpg" "music/title.ogg")
damaged "${decorative[@]}"
tree/quellmarch --headless --seed 3 --input new.txt --frames 300 --trace map.trace 2>err
expect "the map over a plain page" "$(line map.trace map)" "map chapter 1 sublevel 1 open 1 stars 0 scroll -400 0" map.trace
for path in "${decorative[@]}"; do
  grep -qF "Data/$path" "$shared/ErrorLog.txt" || { echo "the damaged $path was not logged"; cat "$shared/ErrorLog.txt"; exit 1; }
done
grep -q "shown as a plain page" "$shared/ErrorLog.txt"
grep -q "played as silence" "$shared/ErrorLog.txt"

# Effects, a hint picture and sound effects, damaged, and one sound missing altogether: the
# player goes on into level 1, whose first hint (what wins a level) still opens.
effects=("graphics/particle1.png" "graphics/particle2.png" "graphics/clouds1.png" "graphics/shard1.png"
  "graphics/hints/hint_goal.png" "sound/click.wav" "sound/buttonclick.wav")
damaged "${effects[@]}"
rm -f "tree/Data/sound/swap.wav"
cat new.txt > level.txt
printf '320 key Return\n420 click 400 300\n440 click 400 300\n460 click 400 300\n540 click 400 300\n' >> level.txt
status=0
tree/quellmarch --headless --seed 3 --input level.txt --frames 640 --trace hint.trace 2>err || status=$?
(( status == 0 )) || { echo "damaged effects ended the game with status $status"; cat err; exit 1; }
expect "level 1" "$(line hint.trace screen)" "screen game" hint.trace
expect "the goal's scroll" "$(line hint.trace hintscroll)" "hintscroll 11" hint.trace
for path in "${effects[@]}" "sound/swap.wav"; do
  count=$(grep -cF "Data/$path" "$shared/ErrorLog.txt" || true)
  (( count == 1 )) || { echo "$path was logged $count times, not once"; cat "$shared/ErrorLog.txt"; exit 1; }
done
grep -qF "Data/graphics/hints/hint_goal.png: drawn without it" "$shared/ErrorLog.txt"
grep -qF "Data/sound/swap.wav: played as silence" "$shared/ErrorLog.txt"

# A saved run whose level cannot be read: the player is told in the game's own dialog and,
# once it is answered, taken to the map; the run stays at that level on disk.
damaged
rm "tree/Data/levels/2.txt"
printf '60 click 400 371\n' > answer.txt
tree/quellmarch --headless --level 2 --seed 3 --frames 40 --trace told.trace
expect "the level waits" "$(line told.trace screen)" "screen game" told.trace
line told.trace notice | grep -q "^notice shown 1 open Level 2 could not be read (Data/levels/2.txt)" ||
  { echo "the unreadable level was not told"; cat told.trace; exit 1; }
tree/quellmarch --headless --level 2 --seed 3 --input answer.txt --frames 200 --trace map.trace
expect "the map after the message" "$(line map.trace screen)" "screen levelselect" map.trace
line map.trace player | grep -q "^player Player level 2 " || { echo "the run moved"; cat map.trace; exit 1; }
grep -q "Error loading file Data/levels/2.txt" "$shared/ErrorLog.txt"

# The board's bricks are not decoration: a damaged one ends the program, naming it.
damaged "graphics/Brick.png"
status=0
tree/quellmarch --headless --level 1 --frames 30 2>err || status=$?
(( status == 1 )) || { echo "a damaged brick picture ended with status $status"; exit 1; }
grep -q "Error loading bitmap.*Brick.png" "$shared/ErrorLog.txt"
echo "decorative files fall back, required ones stay fatal"
