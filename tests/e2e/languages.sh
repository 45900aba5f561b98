#!/usr/bin/env bash
# The game speaks the desktop's language, or the one chosen in the options: German from
# LANG=de_DE.UTF-8 (words and pictures), English for a language it lacks, the options'
# Language choice acting at once and kept in the settings file for the next start, and a
# player name in the languages' letters (the text font lacks some: they come from the
# fallback face) kept in its profile and shown.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(dirname "$game")/Data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
ini="$shared/$(basename "$game").ini"
cd "$work"
state() { sed -n 's/^state //p' "$1"; }
line() { sed -n "s/^$2 //p" "$1"; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
# The tests run with LC_ALL=C.UTF-8 (English); each start here names its own locale.
desktop() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "$@"; }

# The German pictures are made: the title's buttons and the level's words.
for picture in menus/de/play.png graphics/Localised/de/go.png graphics/hints/de/hint_vines.png; do
  [[ -s "$data/$picture" ]] || { echo "no $picture"; exit 1; }
done
cmp -s "$data/menus/play.png" "$data/menus/de/play.png" && { echo "the German Play button is the English one"; exit 1; }

# 1. A first player named in English, then the title in German from the desktop's locale.
printf '30 text ann\n60 click 400 475\n' > name.txt
"$game" --headless --seed 1 --input name.txt --frames 100 --trace name.trace
expect "English by default" "$(line name.trace language)" "en" name.trace
desktop LANG=de_DE.UTF-8 "$game" --headless --seed 1 --frames 60 --trace de.trace
expect "German from LANG" "$(line de.trace language)" "de" de.trace
expect "the German welcome" "$(state de.trace)" "welcome Willkommen, Ann" de.trace
# The same start in English draws other pictures: the buttons carry German words.
"$game" --headless --seed 1 --frames 60 --trace en.trace
[[ "$(line de.trace draws)" != "$(line en.trace draws)" ]] || { echo "German and English titles look the same"; exit 1; }

# 2. Languages the game lacks: LANGUAGE first, then the locale, else English; C is English.
desktop LANGUAGE=sv:pl LANG=de_DE.UTF-8 "$game" --headless --seed 1 --frames 20 --trace list.trace
expect "the first language of LANGUAGE the game has" "$(line list.trace language)" "pl" list.trace
desktop LANGUAGE=sv LANG=ja_JP.UTF-8 "$game" --headless --seed 1 --frames 60 --trace none.trace
expect "no language the game has" "$(line none.trace language)" "en" none.trace
expect "the English welcome" "$(state none.trace)" "welcome Welcome, Ann" none.trace
desktop LANGUAGE=de LANG=C "$game" --headless --seed 1 --frames 20 --trace c.trace
expect "the C locale" "$(line c.trace language)" "en" c.trace

# 3. The options' Language choice: the right arrow after English is German, at once, in
# place, and saved; the next start keeps it whatever the desktop says; the left arrow goes back.
grep -q '^LANGUAGE=' "$ini" && { echo "a language was saved before one was chosen"; exit 1; }
printf '20 click 400 250\n120 click 545 424\n' > choose.txt
# Two frames after the click the page already speaks German: it changes in place, with no
# fade away and back.
"$game" --headless --seed 1 --input choose.txt --frames 122 --trace choose.trace
expect "still on the options" "$(line choose.trace screen)" "options" choose.trace
expect "the choice acts at once" "$(line choose.trace language)" "de" choose.trace
expect "the page in German at once" "$(line choose.trace options)" "says Kein Audiogerät gefunden" choose.trace
grep -q '^LANGUAGE=de$' "$ini" || { echo "the choice was not saved"; cat "$ini"; exit 1; }
desktop LANG=fr_FR.UTF-8 "$game" --headless --seed 1 --frames 60 --trace kept.trace
expect "the choice survives a restart" "$(line kept.trace language)" "de" kept.trace
expect "in German" "$(state kept.trace)" "welcome Willkommen, Ann" kept.trace
printf '20 click 400 250\n120 click 283 424\n' > back.txt
"$game" --headless --seed 1 --input back.txt --frames 200 --trace back.trace
expect "back to English" "$(line back.trace language)" "en" back.trace
grep -q '^LANGUAGE=en$' "$ini" || { echo "English was not saved"; cat "$ini"; exit 1; }
# A language the game lacks, written by hand, follows the desktop.
sed -i 's/^LANGUAGE=en$/LANGUAGE=xx/' "$ini"
desktop LANG=it_IT.UTF-8 "$game" --headless --seed 1 --frames 20 --trace hand.trace
expect "a hand-written language the game lacks" "$(line hand.trace language)" "it" hand.trace

# 4. A Polish name with the languages' letters and French quotation marks: accepted, saved
# in its profile, shown.
name="«Łu» Śliż ñçãß"
printf '30 click 400 200\n50 click 337 482\n70 text %s\n90 key Return\n' "$name" > polish.txt
desktop LANG=pl_PL.UTF-8 "$game" --headless --seed 1 --input polish.txt --frames 200 --trace polish.trace
[[ -f "$shared/profiles/$name.dat" ]] || { echo "no profile for $name"; ls "$shared/profiles"; cat polish.trace; exit 1; }
grep -q "^PROFILE NAME=$name$" "$ini" || { echo "the name was not remembered"; cat "$ini"; exit 1; }
desktop LANG=pl_PL.UTF-8 "$game" --headless --seed 1 --frames 60 --trace shown.trace
expect "the Polish welcome" "$(state shown.trace)" "welcome Witaj, $name" shown.trace
grep -q "^player $name level 1 " shown.trace || { echo "the profile did not load"; cat shown.trace; exit 1; }
echo "languages: German, English fallbacks, the options' choice, a Polish name"
