#!/usr/bin/env bash
# What a start tells when it cannot go on, and saves that fail out loud: no display gives
# status 1 and "No display found"; a save folder of another user is refused; an automated
# run is not kept out by a running game's lock; a file-size limit is one more failed save,
# not the end of the game; the first failed save is told once, every one is logged.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
export XDG_DATA_HOME="$work/share"
unset XDG_RUNTIME_DIR
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
cd "$work"

# No display: a message and status 1, not a game running unseen.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 5 2> nodisplay.txt || status=$?
[[ $status -eq 1 ]] || { echo "no display gave status $status"; cat nodisplay.txt; exit 1; }
grep -q "No display found" nodisplay.txt || { echo "no word of the missing display"; cat nodisplay.txt; exit 1; }

# A save folder that belongs to someone else is refused before anything is written there.
if [[ $(id -u) -eq 0 ]] && id nobody > /dev/null 2>&1; then
    mkdir -p "$shared"
    chown nobody "$shared"
    status=0; "$game" --headless --frames 5 2> foreign.txt || status=$?
    [[ $status -eq 1 ]] || { echo "a foreign save folder gave status $status"; exit 1; }
    grep -q "belongs to another user" foreign.txt || { echo "no word of the foreign folder"; cat foreign.txt; exit 1; }
    [[ -z "$(ls -A "$shared")" ]] || { echo "the game wrote into a foreign folder"; ls -A "$shared"; exit 1; }
    rm -rf "$XDG_DATA_HOME"
    # Without HOME the account's own home is used, never a folder every user shares.
    status=0
    env -u HOME -u XDG_DATA_HOME setpriv --reuid=nobody --regid=nogroup --clear-groups \
        "$game" --headless --frames 5 2> nohome.txt || status=$?
    [[ $status -eq 1 ]] || { echo "a home that cannot hold the saves gave status $status"; cat nohome.txt; exit 1; }
    grep -q "/nonexistent/" nohome.txt || { echo "not the account's home"; cat nohome.txt; exit 1; }
fi

# A game holding the lock does not keep an automated run out.
"$game" --headless --frames 5
exec 9> "$shared/Quellmarch.lock"
flock -n 9  # this script now holds the lock a running game would hold
"$game" --headless --frames 5 --trace locked.trace
grep -q "^frames 5$" locked.trace || { echo "the lock kept a headless run out"; exit 1; }
exec 9>&-

# A file-size limit: every save fails, the game plays on and ends well.
status=0; (ulimit -f 0; exec "$game" --headless --frames 30) 2> limit.txt || status=$?
[[ $status -eq 0 ]] || { echo "a file-size limit ended the game with status $status"; exit 1; }

# Saves that fail: told once in the game's dialog, each one in the log with its reason.
rm -rf "$XDG_DATA_HOME"
mkdir -p "$shared/quell.dat" "$shared/quellmarch.ini"
"$game" --headless --frames 40 --trace failed.trace
grep -q "^notice shown 1 open Your progress could not be saved: Is a directory (.*/quell\(.dat\|march.ini\))$" failed.trace ||
    { echo "the failed save was not told"; cat failed.trace; exit 1; }
[[ $(grep -c "^Failed to save file .*: Is a directory" "$shared/ErrorLog.txt") -ge 2 ]] ||
    { echo "the failures were not all logged"; cat "$shared/ErrorLog.txt"; exit 1; }
echo "starts and failed saves tell what happened"
