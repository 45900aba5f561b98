#!/usr/bin/env bash
# Plays level 1 in a real window from a hand-written recording on a fixed seed: a move that
# makes a run (click, click), a refused swap that slides back, and a move made by dragging.
# Saves screenshots along the way (kept in $BOARD_SHOTS when set) and checks that the run
# replays to its end and that the matched gems were cleared (the screen changed where they were).
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${BOARD_SHOTS:-$work}"
mkdir -p "$shots"

# Level 1 is 9 x 7 cells at (175, 125): the centre of cell (x, y) is (200 + 50x, 150 + 50y).
cx() { echo $(( 200 + 50 * $1 )); }
cy() { echo $(( 150 + 50 * $1 )); }
press() { echo "e 0 1027 0 $(cx "$1") $(cy "$2") 0"; echo "e 0 1025 1 $(cx "$1") $(cy "$2") 0"; }
release() { echo "e 0 1026 1 $(cx "$1") $(cy "$2") 0"; }
moveto() { echo "e 0 1027 0 $(cx "$1") $(cy "$2") 0"; }

frames=420
{
  echo "quellmarch-replay 1"
  echo "seed 7"
  echo "start 5000"
  echo "frames $frames"
  for i in $(seq 1 $frames); do
    case $i in
      60) press 4 3 ;;    # the green gem under two purple ones ...
      62) release 4 3 ;;
      70) press 4 4 ;;    # ... swapped with the purple one below: three purples in column 4
      72) release 4 4 ;;
      200) press 0 1 ;;   # red and purple: no run, the swap slides back
      202) release 0 1 ;;
      210) press 1 1 ;;
      212) release 1 1 ;;
      300) press 4 3 ;;   # press and drag down onto the neighbour: three reds in row 4
      304) moveto 4 4 ;;
      310) release 4 4 ;;
    esac
    echo "f $(( i % 3 == 0 ? 16 : 17 ))"
  done
} > "$work/moves.rec"

status=0
"$game" --level 1 --replay "$work/moves.rec" --screenshot 55:"$shots/board-start.png" \
  --screenshot 88:"$shots/board-clearing.png" --screenshot 170:"$shots/board-after-cascade.png" \
  --screenshot 218:"$shots/board-refused-swap.png" --screenshot 420:"$shots/board-end.png" || status=$?
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
for shot in board-start board-clearing board-after-cascade board-refused-swap board-end; do
  [[ -s "$shots/$shot.png" ]] || { echo "missing screenshot $shot"; exit 1; }
done

# The three purple gems of column 4 (rows 1..3) explode: their cells look different after the move.
python3 - "$shots/board-start.png" "$shots/board-after-cascade.png" <<'PY'
import sys, zlib, struct
def pixels(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour = struct.unpack('>IIBB', body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, rows, prev, stride = zlib.decompress(idat), [], None, w * channels
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i] if prev else 0
            c = prev[i - channels] if prev and i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line)); prev = line
    return rows, channels
def cell(img, x, y):
    rows, ch = img
    px, py = 175 + 50 * x + 25, 125 + 50 * y + 25
    return rows[py][px * ch:px * ch + 3]
before, after = pixels(sys.argv[1]), pixels(sys.argv[2])
changed = sum(cell(before, 4, y) != cell(after, 4, y) for y in (1, 2, 3))
assert changed >= 2, f"column 4 did not change where the run was ({changed} of 3 cells)"
PY
echo "board window run: moves replayed, screenshots saved"
