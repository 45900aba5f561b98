#!/usr/bin/env bash
# The real program in a window, on a machine without a sound card: it writes its settings
# file in the shared data folder, Alt+Enter takes it to full screen and saves that, and
# Escape on the board opens the pause menu, whose Save and Exit fades out and ends the
# program cleanly with the good-exit marker.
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
sleep 1
# Save and Exit stands at (400, 407) of the game, which fills the 4:3 desktop in full screen
# (without a window manager the window keeps its size, but the game counts in the desktop's).
# (While the level's "go" still shows, Escape leaves the board at once.)
read -r sw sh < <(/usr/bin/python3 "$here/window_driver.py" screen Quellmarch)
if kill -0 "$pid" 2>/dev/null; then
  /usr/bin/python3 "$here/window_driver.py" click Quellmarch $(( 400 * sw / 800 )) $(( 407 * sh / 600 ))
fi
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the game did not end on Save and Exit"; exit 1; fi
status=0; wait "$pid" || status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with status $status"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]]
[[ $(grep -c "=" "$ini") -eq 27 ]]
echo "Alt+Enter and Escape work in the real window"
