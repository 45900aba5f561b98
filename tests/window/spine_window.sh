#!/usr/bin/env bash
# The real program in a window: it draws frames, saves a screenshot, takes the window's
# close request, fades out, exits with status 0 and leaves "GoodExit.dat". A second copy
# started while it runs raises the running window and ends quietly with status 0; one that
# finds the lock held by something that does not answer says the game is running and ends
# with status 4.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
# The lock beside the saves, where the test can reach it.
unset XDG_RUNTIME_DIR
shared="$work/share/Zorvane Games/Quellmarch"

"$game" --screenshot 20:"$work/shot.png" &
pid=$!
for _ in $(seq 200); do [[ -s "$work/shot.png" ]] && break; sleep 0.1; done
[[ -s "$work/shot.png" ]] || { echo "no screenshot was saved"; exit 1; }
python3 - "$work/shot.png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read(24)
assert data[:8] == b'\x89PNG\r\n\x1a\n', "not a PNG"
size = struct.unpack('>II', data[16:24])
assert size == (800, 600), size
PY

# A second copy brings the running window to the front and ends at once with status 0,
# saying nothing: here another window covers the game's until the second copy starts.
/usr/bin/python3 - "$here" "$game" <<'PY'
import subprocess, sys, time
sys.path.insert(0, sys.argv[1])
from Xlib import X, display
from xwindow import wait_for_window
d = display.Display()
game = wait_for_window(d, "Quellmarch")
assert game is not None, "no game window"
root = d.screen().root
def top_level(window):
    while True:
        parent = window.query_tree().parent
        if parent == root:
            return window
        window = parent
game = top_level(game)
cover = root.create_window(0, 0, 1024, 768, 0, d.screen().root_depth, X.InputOutput, X.CopyFromParent,
                           background_pixel=d.screen().white_pixel)
cover.map()
cover.configure(stack_mode=X.Above)
d.sync()
time.sleep(0.3)
def above_cover():
    order = [w.id for w in root.query_tree().children]
    return order.index(game.id) > order.index(cover.id)
assert not above_cover(), "the cover did not cover the game"
start = time.time()
second = subprocess.run([sys.argv[2], "--frames", "1000000"], capture_output=True, timeout=20)
took = time.time() - start
assert second.returncode == 0, f"the second copy ended with status {second.returncode}: {second.stderr!r}"
assert second.stderr == b"", f"the second copy said {second.stderr!r}"
assert took < 5, f"the second copy took {took:.1f} s"
for _ in range(20):
    if above_cover():
        break
    time.sleep(0.1)
assert above_cover(), "the running window was not raised"
cover.destroy()
d.sync()
PY

/usr/bin/python3 "$here/close_window.py" Quellmarch "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end after the close request"; exit 1; fi
status=0; wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]]

# Nothing answers on a lock held by another program (or a copy still loading): the second
# copy says so; its message waits for a person, so it is either closed or ended by the time
# limit's terminate signal, which must end it.
holder=""
flock "$shared/Quellmarch.lock" sleep 30 &
holder=$!
trap '[[ -n "$holder" ]] && kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do flock -n "$shared/Quellmarch.lock" true || break; sleep 0.1; done
second=0; timeout -k 5 10 "$game" --frames 1000000 2>"$work/second.err" || second=$?
(( second == 4 || second == 124 )) || { echo "a copy without an answer ended with status $second"; exit 1; }
grep -q "Quellmarch is already running" "$work/second.err"
echo "window run ends cleanly on close"
