#!/usr/bin/env bash
# The title screen from a fresh data folder, played by scripts of player actions and checked
# through the trace and the files on disk: the first start asks for a name and refuses an
# empty, blank or badly ended one; the name typed becomes a 440-byte profile and the
# remembered player; Options and F1 lead to their screens and back; Play leads to the story's
# introduction, Escape there back to the title with its music started again; Exit and Escape
# end the program; a remembered player whose file is gone gives way to the first one listed;
# the closing page after the last level leads back to the title.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
cd "$work"
state() { sed -n 's/^state //p' "$1"; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }

# The name prompt stands at (200, 60); its OK button is centred at (400, 475).
# 1. Nothing, blanks and a name ending in a dot are refused: the prompt stays open.
cat > refuse.txt <<'SCRIPT'
30 key Return
40 click 400 475
50 text   #
60 key Backspace
70 key Return
80 text Bo.
90 click 400 475
100 key Escape          # there is no way out but a name
SCRIPT
"$game" --headless --seed 1 --input refuse.txt --frames 160 --trace refuse.trace
[[ "$(state refuse.trace)" =~ ^prompt\ \[\ +Bo\.\]$ ]] || { echo "refused names: $(state refuse.trace)"; exit 1; }
grep -q "^screen title$" refuse.trace
[[ -z "$(ls "$shared/profiles")" ]] || { echo "a refused name made a profile"; exit 1; }
! grep -q "^player " refuse.trace || { echo "a player was chosen"; exit 1; }

# 2. A name: its first letter is capitalised, OK makes the player and greets it.
printf '30 text ann lee\n60 click 400 475\n' > name.txt
"$game" --headless --seed 1 --input name.txt --frames 120 --trace name.trace
expect "welcome" "$(state name.trace)" "welcome Welcome, Ann lee" name.trace
grep -q "^player Ann lee level 1 unlocked 1 score 0 lives 3 kills 0 time 0$" name.trace
[[ $(stat -c %s "$shared/profiles/Ann lee.dat") -eq 440 ]]
grep -q "^PROFILE NAME=Ann lee$" "$ini"
grep -q "^music title.ogg playing$" name.trace

# 3. Options and F1 lead to the options and the instructions and back; Play (Enter presses
# it too) leads the new player's run into the story book's introduction; Escape there
# returns to the title, whose music starts again.
cat > play.txt <<'SCRIPT'
20 click 400 250        # Options
80 key Escape           # back
170 key F1              # once the title has faded in again
230 click 400 300       # a click anywhere on the instructions goes back
290 key Return          # Play
430 key Escape          # leaves the introduction
SCRIPT
"$game" --headless --seed 1 --input play.txt --frames 75 --trace options.trace
grep -q "^screen options$" options.trace || { echo "Options did not lead to the options"; cat options.trace; exit 1; }
"$game" --headless --seed 1 --input play.txt --frames 225 --trace help.trace
grep -q "^screen instructions$" help.trace || { echo "F1 did not lead to the instructions"; cat help.trace; exit 1; }
"$game" --headless --seed 1 --input play.txt --frames 285 --trace title.trace
grep -q "^screen title$" title.trace || { echo "the instructions did not lead back"; cat title.trace; exit 1; }
grep -q "^music title.ogg playing$" title.trace
"$game" --headless --seed 1 --input play.txt --frames 410 --trace board.trace
grep -q "^screen book$" board.trace || { echo "Play did not lead to the introduction"; cat board.trace; exit 1; }
grep -q "^book chapter 1 sublevel 1 intro 1 " board.trace
"$game" --headless --seed 1 --input play.txt --frames 560 --trace back.trace
grep -q "^screen title$" back.trace || { echo "Escape did not lead back to the title"; cat back.trace; exit 1; }
grep -q "^music title.ogg playing$" back.trace
expect "back on the title" "$(state back.trace)" "welcome Welcome, Ann lee" back.trace

# 4. Exit, and Escape, end the program through the fade.
printf '20 click 400 350\n' > exit.txt
"$game" --headless --seed 1 --input exit.txt --frames 300 --trace exit.trace
frames=$(awk '/^frames/ {print $2}' exit.trace)
(( frames > 20 && frames < 80 )) || { echo "Exit at frame 20 ended after $frames frames"; exit 1; }
printf '20 key Escape\n' > escape.txt
"$game" --headless --seed 1 --input escape.txt --frames 300 --trace escape.trace
frames=$(awk '/^frames/ {print $2}' escape.trace)
(( frames > 20 && frames < 80 )) || { echo "Escape at frame 20 ended after $frames frames"; exit 1; }
[[ -f "$shared/GoodExit.dat" ]]

# 5. The remembered player's file is gone: the first player listed takes over.
: > "$shared/profiles/Zed.dat"
: > "$shared/profiles/bea.dat"
rm "$shared/profiles/Ann lee.dat"
"$game" --headless --seed 1 --frames 30 --trace gone.trace
expect "first listed" "$(state gone.trace)" "welcome Welcome, bea" gone.trace
grep -q "^PROFILE NAME=bea$" "$ini"
[[ ! -e "$shared/profiles/Ann lee.dat" ]] || { echo "the gone player came back"; exit 1; }

# 6. The end of the game: the closing page leads back to the title.
printf '100 key Ctrl+J\n420 click 400 300\n560 click 400 300\n' > last.txt
"$game" --headless --debug --seed 5 --level 50 --input last.txt --frames 720 --trace last.trace
grep -q "^screen title$" last.trace || { echo "the closing page did not lead to the title"; cat last.trace; exit 1; }
grep -q "^music title.ogg playing$" last.trace

# 7. A profiles "folder" that cannot be made (a file in its place) is fatal, and logged.
export XDG_DATA_HOME="$work/blocked"
mkdir -p "$XDG_DATA_HOME/Zorvane Games/Quellmarch"
echo x > "$XDG_DATA_HOME/Zorvane Games/Quellmarch/profiles"
status=0; "$game" --headless --frames 30 2> blocked.txt || status=$?
[[ $status -eq 1 ]] || { echo "an unusable profiles folder gave status $status"; exit 1; }
grep -q "profiles folder" "$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt"
echo "the title greets, asks and leads on"
