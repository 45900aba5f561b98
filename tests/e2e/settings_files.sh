#!/usr/bin/env bash
# The settings file at start-up: the first start writes all 27 keys from the default file;
# a crash soon after a display change brings the display it replaced back and keeps every
# other choice, while a clean exit keeps the change.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$work/share/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
run() { "$game" --headless --frames 5 --seed 1; }

run
[[ -f "$ini" ]] || { echo "no settings file"; exit 1; }
[[ $(grep -c '=' "$ini") -eq 27 ]] || { echo "not 27 keys"; cat "$ini"; exit 1; }
grep -q '^FULL SCREEN=0$' "$ini"
grep -q '^SOUND DRIVER=FreeAudio$' "$ini"  # the default file's driver is kept as it is
[[ -f "$shared/GoodExit.dat" ]]
# The first start asks for a name on the title: no player is chosen yet.
grep -q '^PROFILE NAME=$' "$ini" || { echo "a player was chosen before one was named"; exit 1; }

# A crash soon after the display changed: no good-exit marker, and the change marker holds
# the display shown before. Only the display comes back.
sed -i 's/^MUSIC=1$/MUSIC=0/; s/^SOUND VOLUME=.*$/SOUND VOLUME=12/; s/^PROFILE NAME=.*$/PROFILE NAME=Zed/;
        s/^FULL SCREEN=0$/FULL SCREEN=1/; s/^PORTAL SPLASH=0$/PORTAL SPLASH=1/' "$ini"
rm "$shared/GoodExit.dat"
printf 'FULL SCREEN=0\nWINDOW SIZE=0x0\n' > "$shared/inichanged.dat"
run
grep -q '^FULL SCREEN=0$' "$ini" || { echo "the display was not undone"; cat "$ini"; exit 1; }
grep -q '^MUSIC=0$' "$ini" || { echo "the music switch was lost"; exit 1; }
grep -q '^SOUND VOLUME=12$' "$ini" || { echo "the sound volume was lost"; exit 1; }
grep -q '^PROFILE NAME=Zed$' "$ini" || { echo "the player's name was lost"; exit 1; }
[[ ! -f "$shared/inichanged.dat" ]]
# A crash with a marker of an older version (empty): nothing is undone.
rm "$shared/GoodExit.dat"
touch "$shared/inichanged.dat"
run
grep -q '^MUSIC=0$' "$ini" || { echo "an empty marker undid a choice"; exit 1; }
sed -i 's/^MUSIC=0$/MUSIC=1/' "$ini"

# A clean exit after a change keeps it; the portal splash is off at every start.
sed -i 's/^MUSIC=1$/MUSIC=0/; s/^PORTAL SPLASH=0$/PORTAL SPLASH=1/' "$ini"
touch "$shared/inichanged.dat"
run
grep -q '^MUSIC=0$' "$ini" || { echo "a change was lost after a clean exit"; exit 1; }
grep -q '^PORTAL SPLASH=0$' "$ini"

# The player's choice of sound driver survives a start.
sed -i 's/^SOUND DRIVER=.*$/SOUND DRIVER=OpenAL Default/' "$ini"
run
grep -q '^SOUND DRIVER=OpenAL Default$' "$ini" || { echo "the chosen sound driver was replaced"; exit 1; }
echo "settings files behave"
