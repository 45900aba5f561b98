#!/usr/bin/env bash
# Resting changes how often a board is drawn, never what it looks like. The same recording
# (a fixed seed, the player's actions, the clock of every frame) is played twice in a real
# window, once as players get them (the board at rest drawn a few times a second, its
# background and cells copied from the kept picture) and once with `--no-rest` (every frame
# drawn layer by layer), and the pictures taken at the same frames must match pixel for pixel: on the board at rest, in the frame
# a click wakes it, in the motion of a swap, and at rest again over a kept picture of the
# board the swap left. Levels 1 and 12 (bricks, armour and bonus gems). The pictures are
# kept in $REST_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots_dir="${REST_SHOTS:-$work}"
mkdir -p "$shots_dir"

# A hand-made recording, so both runs see the same clock and the same input on every frame
# (a live run's clock is the wall clock, which no two runs share). The pointer rests on the
# board from frame 60; the level's opening is over by frame 300, so the board rests from
# about frame 360. At 560 a click selects a gem and at 600 a second one swaps it with its
# neighbour below (on level 1 with seed 7 that makes three purples in column 4, which clear
# and let the gems above fall); by frame 850 the board rests again. Level 1's cell (x, y)
# is centred at (200 + 50x, 150 + 50y).
frames=960
{
  echo "quellmarch-replay 1"
  echo "seed 7"
  echo "start 5000"
  echo "frames $frames"
  for i in $(seq 1 $frames); do
    case $i in
      60) echo "e 0 1027 0 410 310 0" ;;
      560) printf 'e 0 1027 0 400 300 0\ne 0 1025 1 400 300 0\n' ;;
      562) echo "e 0 1026 1 400 300 0" ;;
      600) printf 'e 0 1027 0 400 350 0\ne 0 1025 1 400 350 0\n' ;;
      602) echo "e 0 1026 1 400 350 0" ;;
    esac
    echo "f $(( i % 3 == 0 ? 16 : 17 ))"
  done
} >"$work/actions.rec"
shots=(420 500 559 560 564 610 630 900 960)

run() {  # level, name, extra options...
  local level="$1" name="$2"
  shift 2
  local args=()
  for frame in "${shots[@]}"; do args+=(--screenshot "$frame:$shots_dir/$name-$frame.png"); done
  rm -rf "$XDG_DATA_HOME"
  "$game" --level "$level" --replay "$work/actions.rec" --trace "$work/$name.trace" "${args[@]}" "$@"
}
presented() { awk '$1 == "presented" { print $2 }' "$1"; }

for level in 1 12; do
  run "$level" "rest$level"
  run "$level" "full$level" --no-rest
  rest="$(presented "$work/rest$level.trace")" full="$(presented "$work/full$level.trace")"
  echo "level $level: presented $rest of $frames frames resting, $full drawn in full"
  # Without a rest to compare against, matching pictures would prove nothing.
  (( rest + 300 < full )) || { echo "level $level: the board did not rest ($rest against $full presented)"; exit 1; }
  grep -h '^board ' "$work/rest$level.trace" "$work/full$level.trace" | uniq | awk 'END { exit NR != 1 }' ||
    { echo "level $level: the two runs ended on different boards"; exit 1; }
done

PYTHONPATH="$here" /usr/bin/python3 - "$shots_dir" "${shots[@]}" <<'PY'
import sys
from pngrows import read_rgb

work, frames = sys.argv[1], sys.argv[2:]
failed = False
for level in ("1", "12"):
    for frame in frames:
        rest = read_rgb(f"{work}/rest{level}-{frame}.png")
        full = read_rgb(f"{work}/full{level}-{frame}.png")
        if rest[:2] != full[:2]:
            print(f"level {level}, frame {frame}: sizes differ {rest[:2]} {full[:2]}")
            failed = True
            continue
        width, height = rest[:2]
        diff = [(x, y) for y in range(height) if rest[2][y] != full[2][y]
                for x in range(width) if rest[2][y][3 * x:3 * x + 3] != full[2][y][3 * x:3 * x + 3]]
        if diff:
            xs, ys = [p[0] for p in diff], [p[1] for p in diff]
            x, y = diff[0]
            print(f"level {level}, frame {frame}: {len(diff)} pixels differ within ({min(xs)}, {min(ys)})-"
                  f"({max(xs)}, {max(ys)}); first at ({x}, {y}): {list(rest[2][y][3 * x:3 * x + 3])} resting, "
                  f"{list(full[2][y][3 * x:3 * x + 3])} in full")
            failed = True
sys.exit(1 if failed else 0)
PY
echo "the pictures of a resting board are those of a board drawn in full on every frame"
