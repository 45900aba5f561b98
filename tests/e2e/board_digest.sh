#!/usr/bin/env bash
# The board's rules draw from their own generator: the same seed and the same moves give the
# same board whatever the "Particles" setting (0, 80, 100), and the level checker, making the
# same moves on the same seed, ends on the same board as the game.
set -euo pipefail
game="$1"
checker="$(dirname "$game")/quellmarch-levelcheck"
work="$(mktemp -d)"
trap '[[ -n "${KEEP_WORK:-}" ]] || rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
ini="$work/share/Zorvane Games/Quellmarch/$(basename "$game").ini"

# Level 1 is 9 x 7 cells at (175, 125): the centre of cell (x, y) is (200 + 50x, 150 + 50y).
cx() { echo $(( 200 + 50 * $1 )); }
cy() { echo $(( 150 + 50 * $1 )); }
press() { echo "e 0 1027 0 $(cx "$1") $(cy "$2") 0"; echo "e 0 1025 1 $(cx "$1") $(cy "$2") 0"; }
release() { echo "e 0 1026 1 $(cx "$1") $(cy "$2") 0"; }
frames=720
{
  echo "quellmarch-replay 1"
  echo "seed 7"
  echo "start 5000"
  echo "frames $frames"
  for i in $(seq 1 $frames); do
    case $i in
      100) press 4 3 ;;  # three purples in column 4, then a cascade of new gems
      102) release 4 3 ;;
      110) press 4 4 ;;
      112) release 4 4 ;;
      300) press 0 1 ;;  # no run: the swap slides back
      302) release 0 1 ;;
      310) press 1 1 ;;
      312) release 1 1 ;;
      420) press 4 3 ;;  # whatever the cascade left there
      422) release 4 3 ;;
      430) press 4 4 ;;
      432) release 4 4 ;;
    esac
    echo "f $(( i % 3 == 0 ? 16 : 17 ))"
  done
} > "$work/moves.rec"

"$game" --headless --frames 1 >/dev/null  # writes the settings file
for amount in 0 80 100; do
  sed -i "s/^PARTICLES=.*/PARTICLES=$amount/" "$ini"
  grep -q "^PARTICLES=$amount$" "$ini"
  "$game" --headless --level 1 --replay "$work/moves.rec" --trace "$work/p$amount.trace"
done
board() { awk '/^board / {print $2}' "$1"; }
first="$(board "$work/p0.trace")"
[[ -n "$first" ]] || { echo "no board line in the trace"; cat "$work/p0.trace"; exit 1; }
for amount in 80 100; do
  [[ "$(board "$work/p$amount.trace")" == "$first" ]] || {
    echo "Particles $amount played another game"; diff "$work/p0.trace" "$work/p$amount.trace"; exit 1; }
done
# The setting did change what was drawn.
[[ "$(awk '/^draws/ {print $2}' "$work/p0.trace")" != "$(awk '/^draws/ {print $2}' "$work/p100.trace")" ]] || {
  echo "the particle setting changed nothing on the screen"; exit 1; }

levels="$(dirname "$game")/Data/levels"
checked="$("$checker" --seed 7 --play "4,3-4,4 0,1-1,1 4,3-4,4" "$levels/1.txt")"
[[ "$checked" == "board $first" ]] || { echo "the checker ended on $checked, the game on $first"; exit 1; }
# Another seed is another game.
other="$("$checker" --seed 8 --play "4,3-4,4 0,1-1,1 4,3-4,4" "$levels/1.txt")"
[[ "$other" != "board $first" ]] || { echo "seed 8 played the game of seed 7"; exit 1; }
echo "the same seed and moves give board $first"
