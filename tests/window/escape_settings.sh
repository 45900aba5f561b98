#!/usr/bin/env bash
# The real program in a window, on a machine without a sound card: it writes its settings
# file in the shared data folder, Alt+Enter takes it to full screen and saves that, and
# Escape on the first screen fades out and ends it cleanly with the good-exit marker.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$work/share/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
# A player exists, so the title opens without asking for a name.
mkdir -p "$shared/profiles"
: > "$shared/profiles/Player.dat"

"$game" &
pid=$!
for _ in $(seq 100); do [[ -f "$ini" ]] && break; sleep 0.1; done
[[ -f "$ini" ]] || { echo "no settings file was written"; exit 1; }
grep -q '^FULL SCREEN=0$' "$ini"
# The game may still be loading its first screen; a press it sees only as a finished
# press-and-release in one go is tried again.
for _ in $(seq 5); do
  /usr/bin/python3 "$here/press_key.py" Quellmarch Alt_L+Return
  for _ in $(seq 30); do grep -q '^FULL SCREEN=1$' "$ini" && break 2; sleep 0.1; done
done
grep -q '^FULL SCREEN=1$' "$ini" || { echo "Alt+Enter did not switch to full screen"; exit 1; }
[[ -f "$shared/inichanged.dat" ]]
/usr/bin/python3 "$here/press_key.py" Quellmarch Escape
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end on Escape"; exit 1; fi
status=0; wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]]
[[ $(grep -c '=' "$ini") -eq 26 ]]
echo "Alt+Enter and Escape work in the real window"
