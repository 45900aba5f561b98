#!/usr/bin/env bash
# The real program in a window: it draws frames, saves a screenshot, takes the window's
# close request, fades out, exits with status 0 and leaves "GoodExit.dat". A second copy
# started while it runs ends silently at once.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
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

# A second copy says so and does not run: its message waits for a person, so it is either
# closed or ended by the time limit's terminate signal, which must end it.
second=0; timeout -k 5 10 "$game" --frames 1000000 2>"$work/second.err" || second=$?
(( second == 4 || second == 124 )) || { echo "the second copy ended with status $second"; exit 1; }
grep -q "Quellmarch is already running" "$work/second.err"

/usr/bin/python3 "$here/close_window.py" Quellmarch "$pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end after the close request"; exit 1; fi
status=0; wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]]
echo "window run ends cleanly on close"
