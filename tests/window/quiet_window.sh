#!/usr/bin/env bash
# In a real window a frame the screen already shows is not presented again, and the first
# input after a quiet spell is presented in the frame it arrives in. Level 1's board, paused
# with P under a resting pointer, is a still picture: over 200 frames the game presents next
# to none of them, where the same board with the pointer moving on every frame presents each
# one; and a click at the end of the quiet spell is presented in the very frame the script
# delivers it. Frames are counted by the game itself (`--trace`), so a loaded machine slows
# the run down but does not change the figures. The same board left in play under a resting
# pointer shows only its decoration moving, which is drawn eight times a second instead of
# on every frame, and a click after that quiet spell is still presented in its own frame
# (the share of frames presented grows on a machine too slow for 60 frames a second, hence
# the loose bound).
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
cd "$work"

field() { awk -v k="$2" '$1 == "presented" { for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' "$1"; }
run() { rm -rf "$XDG_DATA_HOME"; "$game" --level 1 --seed 3 --input "$1" --frames "${3:-400}" --trace "$2"; }

# The pointer comes to rest at frame 100, P pauses the board at 120 (its dimming settles
# long before 200); from 200 to 399 nothing moves, and at 400 a click.
printf '100 move 500 400\n120 key P\n400 click 520 420\n' >rest.txt
{
  printf '100 move 500 400\n120 key P\n'
  for frame in $(seq 200 399); do echo "$frame move $((500 + frame % 2 * 20)) 400"; done
} >moving.txt

run rest.txt rest.trace
run moving.txt moving.trace
rest="$(field rest.trace presented)" moving="$(field moving.trace presented)"
echo "presented over 400 frames: at rest $rest, with the pointer moving $moving"
[[ -n "$rest" && -n "$moving" ]] || { echo "no 'presented' line in the trace"; cat rest.trace; exit 1; }
# Up to frame 200 both runs are alike (at most 200 frames presented); after it the resting
# one presents (next to) nothing and the moving one every frame.
(( rest <= 220 )) || { echo "a still picture was presented again and again ($rest of 400 frames)"; exit 1; }
(( moving >= rest + 180 )) || { echo "the moving pointer was not presented on every frame ($moving against $rest)"; exit 1; }
last="$(field rest.trace last)"
(( last == 400 )) || { echo "the click at frame 400 was not presented in its frame (last presented: $last)"; exit 1; }

# The board in play: the pointer rests from frame 100; the level's opening is over well
# before frame 300; at 900 a click selects a gem.
printf '100 move 500 400\n900 click 520 420\n' >board.txt
run board.txt board.trace 900
board="$(field board.trace presented)" last="$(field board.trace last)"
echo "presented over 900 frames with the board at rest: $board"
(( board <= 675 )) || { echo "a board at rest was drawn on nearly every frame ($board of 900)"; exit 1; }
(( last == 900 )) || { echo "the click after the board's rest was not presented in its frame (last presented: $last)"; exit 1; }
echo "a still picture rests, motion is presented on every frame, a board at rest is drawn less often, the first click after a rest at once"
