#!/usr/bin/env bash
# The HUD's brick counter, played to the end of a level by a script of player actions in
# the headless program and checked through the trace: on a small yard where every cell
# holds a brick, the player follows the Hint button (H, then two clicks on the gems it
# marks) move after move; the counter starts at every brick cell, never rises, falls as
# matches break bricks, and the level ends (its results music plays) exactly when it
# reaches 0, not a move earlier.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
cd "$work"

line() { sed -n "s/^$2 //p" "$1"; }
# 4 x 4 cells, one brick layer under each; the board is centred, its first cell's middle
# at (325, 225).
printf 'REM,Brick Yard\n0\n0\n4,4\n0,0\n1,1,1,1\n1,1,1,1\n1,1,1,1\n1,1,1,1\n' > yard.txt
play() {  # FRAMES: the script so far, from a new player, traced at FRAMES
  rm -rf "$XDG_DATA_HOME"
  "$game" --headless --seed 2 --level-file yard.txt --input moves.txt --frames "$1" --trace now.trace
}

: > moves.txt
counts=()
frame=100
for move in $(seq 1 20); do
  printf '%d key H\n' "$frame" >> moves.txt
  play $((frame + 3))
  counts+=("$(line now.trace bricks)")
  hint="$(line now.trace hint)"
  [[ -n "$hint" ]] || break
  [[ "$(line now.trace music)" == "level3.ogg playing" ]] || { echo "the level ended with bricks left"; cat now.trace; exit 1; }
  read -r x y x2 y2 <<<"$hint"
  printf '%d click %d %d\n%d click %d %d\n' $((frame + 5)) $((325 + 50 * x)) $((225 + 50 * y)) \
    $((frame + 10)) $((325 + 50 * x2)) $((225 + 50 * y2)) >> moves.txt
  frame=$((frame + 200))  # the swap, its clears and the falls are over well before this
done
echo "bricks left before each move: ${counts[*]}"

[[ "${counts[0]}" == 16 ]] || { echo "the counter should start at 16"; exit 1; }
drops=0
for ((i = 1; i < ${#counts[@]}; ++i)); do
  (( counts[i] <= counts[i - 1] )) || { echo "the counter rose after move $i"; exit 1; }
  (( counts[i] < counts[i - 1] )) && drops=$((drops + 1))
done
(( drops >= 3 )) || { echo "the counter fell only $drops times"; exit 1; }
[[ "${counts[-1]}" == 0 ]] || { echo "the moves ran out with ${counts[-1]} bricks left"; cat now.trace; exit 1; }

# With no brick left the Hint button shows nothing: the well-done outro runs, and then the
# results scroll with its music, the counter still at 0 and the level's clock stopped.
time_at_end="$(line now.trace state | sed 's/.*time=//')"
play $((frame + 500))
[[ "$(line now.trace music)" == "levelend.ogg playing" ]] || { echo "no results after the last brick"; cat now.trace; exit 1; }
[[ "$(line now.trace bricks)" == 0 ]] || { echo "bricks came back after the level ended"; cat now.trace; exit 1; }
[[ "$(line now.trace state | sed 's/.*time=//')" == "$time_at_end" ]] || { echo "the level's clock ran on"; exit 1; }
echo "the brick counter falls to 0 and the level ends there"
