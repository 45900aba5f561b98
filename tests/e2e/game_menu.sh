#!/usr/bin/env bash
# The pause menu on the game screen, played by scripts in the headless program and checked
# through the trace and the files on disk: Escape and the Menu button open it and the board
# stands still under it; the options (sliders, toggle, credits) act and are written when
# the player leaves them; coming back finds the level exactly as it was; Save and Exit keeps
# the run and goes back to the title.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
cd "$work"

state() { sed -n 's/^state //p' "$1"; }
line() { grep "^$2 " "$1" || true; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }

# The menu's buttons, top to bottom, and the book pages' OK and credits buttons.
RESUME="400 190"; OPTIONS="400 242"; HELP="400 294"; SAVE_EXIT="400 450"
BOOK_OK="414 532"; CREDITS="414 476"; TOGGLE="495 375"

# 1. Escape opens the menu over the level; the board and the clock stand still under it.
cat > open.txt <<'SCRIPT'
100 move 400 300
120 key Escape
SCRIPT
"$game" --headless --seed 3 --level 1 --input open.txt --frames 200 --trace open.trace
grep -q "^screen game$" open.trace
[[ "$(state open.trace)" == "menu=open "* ]] || { echo "Escape did not open the menu"; cat open.trace; exit 1; }
"$game" --headless --seed 3 --level 1 --input open.txt --frames 400 --trace later.trace
expect "the board under the menu" "$(line later.trace board)" "$(line open.trace board)"
expect "the level under the menu" "$(state later.trace)" "$(state open.trace)"

# Escape again, or Resume, closes it and the level goes on.
printf '100 move 400 300\n120 key Escape\n160 key Escape\n' > twice.txt
"$game" --headless --seed 3 --level 1 --input twice.txt --frames 260 --trace twice.trace
[[ "$(state twice.trace)" == "menu=closed "* ]] || { echo "Escape did not close the menu"; cat twice.trace; exit 1; }
printf '120 key Escape\n170 click %s\n' "$RESUME" > resume.txt
"$game" --headless --seed 3 --level 1 --input resume.txt --frames 260 --trace resume.trace
[[ "$(state resume.trace)" == "menu=closed "* ]] || { echo "Resume did not close the menu"; cat resume.trace; exit 1; }
# The HUD's Menu button opens it too (once the level's "go" is over).
printf '200 click 690 22\n' > button.txt
"$game" --headless --seed 3 --level 1 --input button.txt --frames 260 --trace button.trace
[[ "$(state button.trace)" == "menu=open "* ]] || { echo "the Menu button did not open the menu"; cat button.trace; exit 1; }

# 2. Options from the menu: the music slider dragged down, the sound slider clicked, the
# full-screen toggle pressed twice; OK writes the settings and returns to the level, which
# is as it was when the menu opened.
cat > options.txt <<SCRIPT
120 key Escape
170 click $OPTIONS
240 press 400 162
250 move 300 162
260 release 300 162
270 click 486 224
280 click $TOGGLE
300 click $TOGGLE
SCRIPT
"$game" --headless --seed 3 --level 1 --input options.txt --frames 330 --trace options.trace
grep -q "^screen options$" options.trace || { echo "Options did not lead to the options"; cat options.trace; exit 1; }
expect "options after the sliders" "$(state options.trace)" "music=3 sound=91 detail=80 fullscreen=0" options.trace
printf '340 click %s\n' "$BOOK_OK" >> options.txt
"$game" --headless --seed 3 --level 1 --input options.txt --frames 460 --trace back.trace
grep -q "^screen game$" back.trace || { echo "OK did not return to the level"; cat back.trace; exit 1; }
grep -q '^MUSIC VOLUME=3$' "$ini" || { echo "OK did not save the music volume"; cat "$ini"; exit 1; }
grep -q '^SOUND VOLUME=91$' "$ini"
grep -q '^FULL SCREEN=0$' "$ini"
expect "the board after the options" "$(line back.trace board)" "$(line open.trace board)"
expect "the level after the options" "$(state back.trace)" "$(state open.trace)"

# Escape leaves the options just as OK does, and saves; the credits go back to the options.
rm -rf "$XDG_DATA_HOME"
cat > credits.txt <<SCRIPT
120 key Escape
170 click $OPTIONS
240 click 486 312
260 click $CREDITS
320 key Escape
SCRIPT
"$game" --headless --seed 3 --level 1 --input credits.txt --frames 300 --trace credits.trace
grep -q "^screen credits$" credits.trace || { echo "no credits"; cat credits.trace; exit 1; }
expect "the credits page" "$(state credits.trace)" "credits=6 madewith=5" credits.trace
# The sliders act at once; the file is written when the player leaves the options.
[[ ! -f "$ini" ]] || ! grep -q '^PARTICLES=91$' "$ini" || { echo "saved before leaving"; exit 1; }
printf '400 key Escape\n' >> credits.txt
"$game" --headless --seed 3 --level 1 --input credits.txt --frames 360 --trace again.trace
grep -q "^screen options$" again.trace || { echo "the credits did not lead back"; cat again.trace; exit 1; }
"$game" --headless --seed 3 --level 1 --input credits.txt --frames 480 --trace left.trace
grep -q "^screen game$" left.trace || { echo "Escape did not leave the options"; cat left.trace; exit 1; }
grep -q '^PARTICLES=91$' "$ini" || { echo "Escape did not save the detail"; cat "$ini"; exit 1; }

# Help: the instructions loop their lessons; a click anywhere on the page goes back to the
# level as it was.
cat > help.txt <<SCRIPT
120 key Escape
170 click $HELP
SCRIPT
"$game" --headless --seed 3 --level 1 --input help.txt --frames 420 --trace help.trace
grep -q "^screen instructions$" help.trace || { echo "Help did not lead to the instructions"; cat help.trace; exit 1; }
[[ "$(state help.trace)" =~ ^lessons=[1-9][0-9]*\ captions=4$ ]] || { echo "the lessons did not run under their four captions"; cat help.trace; exit 1; }
printf '430 click 300 300\n' >> help.txt
"$game" --headless --seed 3 --level 1 --input help.txt --frames 520 --trace helped.trace
grep -q "^screen game$" helped.trace || { echo "the instructions did not lead back"; cat helped.trace; exit 1; }
expect "the board after the instructions" "$(line helped.trace board)" "$(line open.trace board)"
expect "the level after the instructions" "$(state helped.trace)" "$(state open.trace)"

# 3. Save and Exit in the middle of level 2: the run is kept as it was when the level
# began (the points of the level in play are not), and the title comes back.
rm -rf "$XDG_DATA_HOME"
cat > save.txt <<SCRIPT
120 key Escape
170 click $SAVE_EXIT
SCRIPT
"$game" --headless --seed 3 --level 2 --input save.txt --frames 300 --trace save.trace
grep -q "^screen title$" save.trace || { echo "Save and Exit did not lead to the title"; cat save.trace; exit 1; }
grep -q "^player Player level 2 unlocked 2 score 0 " save.trace || { echo "the run was not kept"; cat save.trace; exit 1; }
[[ $(stat -c %s "$shared/profiles/Player.dat") -eq 440 ]]
echo "the pause menu, the options and the credits"
