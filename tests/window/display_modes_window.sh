#!/usr/bin/env bash
# Display modes in a real window with a window manager running, as on a desktop (without
# one a resize or full-screen request is not honoured): the window is resized to a wide and
# a tall shape and keeps the game centred between black borders; clicks on cells at both
# sizes make the same move as the same clicks in game coordinates; Alt+Enter goes to full
# screen and back and the setting follows; the options' toggle does it with a scripted
# click; the window's size is remembered for the next start.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pid=""; wm=""
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null; sleep 1; kill -9 "$pid" 2>/dev/null; fi
  [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shared="$work/share/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
shots="${DISPLAY_SHOTS:-$work}"
mkdir -p "$shots"
py=/usr/bin/python3
drive() { "$py" "$here/window_driver.py" "$@"; }

command -v openbox >/dev/null || { echo "openbox is needed (scripts/packages/test.txt)"; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

wait_size() {  # the window reaching W x H
  for _ in $(seq 50); do [[ "$(drive size Quellmarch)" == "$1 $2" ]] && return 0; sleep 0.2; done
  echo "the window did not become $1 x $2 (it is $(drive size Quellmarch))"; exit 1
}
alt_enter_until() {  # Alt+Enter until the settings say $1 (the first may come while the game loads)
  for _ in $(seq 5); do
    "$py" "$here/press_key.py" Quellmarch Alt_L+Return
    for _ in $(seq 30); do grep -q "^$1$" "$ini" 2>/dev/null && return 0; sleep 0.1; done
  done
  echo "Alt+Enter did not give $1"; cat "$ini"; exit 1
}
wait_ini() {  # a line appearing in the settings file
  for _ in $(seq 100); do grep -q "^$1$" "$ini" 2>/dev/null && return 0; sleep 0.2; done
  echo "the settings never said $1"; cat "$ini"; exit 1
}
# The game area inside a grabbed window: black columns or rows outside it, picture inside.
check_borders() {
  "$py" - "$here" "$1" "$2" "$3" "$4" "$5" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from pngrows import read_rgb
w, h, rows = read_rgb(sys.argv[2])
x0, y0, gw, gh = map(int, sys.argv[3:7])
def px(x, y): return tuple(rows[y][3 * x:3 * x + 3])
def dark(x, y): return max(px(x, y)) < 8
outside = [(x, h // 2) for x in range(0, x0 - 1, 7)] + [(x, h // 2) for x in range(x0 + gw + 1, w, 7)]
outside += [(w // 2, y) for y in range(0, y0 - 1, 7)] + [(w // 2, y) for y in range(y0 + gh + 1, h, 7)]
assert all(dark(x, y) for x, y in outside), "a border is not black"
inside = [(x0 + gw * i // 10, y0 + gh * j // 10) for i in range(1, 10) for j in range(1, 10)]
lit = sum(not dark(x, y) for x, y in inside)
assert lit > 70, f"the game area is mostly dark ({lit} of 81 points lit)"
PY
}

# Level 1 is 9 x 7 cells at (175, 125); the purple gem of cell (4, 3) swapped with the one
# below makes a run. The same two clicks in game coordinates give the board to expect.
cd "$work"
printf '200 click 400 300\n230 click 400 350\n' > move.txt
"$game" --headless --seed 7 --level 1 --input move.txt --frames 600 --trace expected.trace
expected="$(grep '^board ' expected.trace)"

# The run ends by itself on the board (a window closed or left would take the board down
# before the trace is written); the resizes and clicks are done long before.
"$game" --seed 7 --level 1 --frames 900 --trace "$work/window.trace" &
pid=$!
wait_size 800 600
sleep 2  # the level's "go"

# A wide window: borders left and right; a click on cell (4, 3) at its scaled place.
drive resize Quellmarch 1000 500
wait_size 1000 500
sleep 1
drive grab Quellmarch "$shots/display-wide.png"
check_borders "$shots/display-wide.png" 166 0 667 500 || { echo "wide window"; exit 1; }
drive click Quellmarch 500 250
sleep 0.5
# A tall window: borders above and below; the second click on cell (4, 4).
drive resize Quellmarch 600 690
wait_size 600 690
sleep 1
drive grab Quellmarch "$shots/display-tall.png"
check_borders "$shots/display-tall.png" 0 120 600 450 || { echo "tall window"; exit 1; }
drive click Quellmarch 300 382
wait_ini "WINDOW SIZE=600x690"
for _ in $(seq 1200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
status=0; wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
got="$(grep '^board ' "$work/window.trace" || true)"
[[ "$got" == "$expected" ]] || { echo "the clicks in the resized windows made another move: $got, not $expected"; exit 1; }

# The next start opens at the size the player left. Alt+Enter: full screen over the whole
# desktop, saved; again: the window as it was.
read -r sw sh < <(xdpyinfo 2>/dev/null | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }' || true)
sw="${sw:-1024}"; sh="${sh:-768}"
"$game" --seed 7 --level 1 &
pid=$!
wait_size 600 690
alt_enter_until "FULL SCREEN=1"
wait_size "$sw" "$sh"
drive grab Quellmarch "$shots/display-full.png"
alt_enter_until "FULL SCREEN=0"
wait_size 600 690
"$py" "$here/close_window.py" Quellmarch "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" || true
pid=""

# The options' toggle, clicked by a script through the pause menu, takes it to full screen;
# the run ends by itself on the options, which show the toggle on.
cat > "$work/toggle.txt" <<'SCRIPT'
100 key Escape
140 click 400 242
200 click 495 375
SCRIPT
"$game" --seed 7 --level 1 --input "$work/toggle.txt" --frames 300 --trace "$work/toggle.trace" &
pid=$!
for _ in $(seq 1200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
status=0; wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
grep -q "^state music=100 sound=100 detail=80 fullscreen=1$" "$work/toggle.trace" || { echo "the toggle did not switch"; cat "$work/toggle.trace"; exit 1; }
wait_ini "FULL SCREEN=1"
echo "resized, full screen and back, the toggle, the size remembered"
