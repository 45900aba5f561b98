#!/usr/bin/env bash
# The game in German and Polish in a real window, against the same run in English: the
# title, the options, the map, a chapter page of the story book, How to Play, the first
# hint scroll and the game-over page. Each run is scripted, recorded headless (where the
# trace says which screen each picture is of) and replayed in the window for the
# screenshots. Where a screen has its words, the German and Polish pictures must differ from
# the English one, while a part of the same screen without words stays the same pixel for
# pixel (so the difference is the words, not a moving leaf); the words the screens report
# in the trace must be the language's. Screenshots are kept in $LANGUAGE_SHOTS when set.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${LANGUAGE_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

# Runs the game in a language (the desktop's locale) with the rest of the arguments.
in_language() { local locale="$1"; shift; env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" "$game" "$@"; }
expect_screen() {  # TRACE SCREEN
  grep -qx "screen $2" "$1" || { echo "expected the $2 screen in $1"; cat "$1"; exit 1; }
}
# The pages of the book the trace shows ("book ... page 1 of 3 ...": 3).
pages() { sed -n 's/^book .* of \([0-9]*\) .*/\1/p' "$1"; }
# Clicks that read a book of N pages from its picture page: one turns the picture, then
# each text page takes one to finish its writing and one to turn it (the last one: OK).
clicks() {  # FIRST-FRAME PAGES
  local frame="$1" n=$((1 + 2 * ($2 - 1))) i
  for ((i = 0; i < n; i++)); do printf '%d click 400 300\n' $((frame + 20 * i)); done
}

shoot_language() {  # CODE LOCALE
  local code="$1" locale="$2"
  # 1. A new player names herself on the title, then opens the options.
  rm -rf "$XDG_DATA_HOME"
  printf '30 text ann\n60 click 400 475\n120 click 400 248\n' > "options-$code.txt"
  in_language "$locale" --headless --seed 5 --input "options-$code.txt" --frames 200 --record "options-$code.rec" \
    --trace "options-$code.trace" > /dev/null
  expect_screen "options-$code.trace" options
  # 2. Play: the introduction (its pages differ by language), the map, level 1's book with
  # its chapter page, How to Play before the first level, and the level's first hint.
  rm -rf "$XDG_DATA_HOME"
  printf '30 text ann\n60 click 400 475\n80 key Return\n' > "probe-$code.txt"
  in_language "$locale" --headless --seed 5 --input "probe-$code.txt" --frames 140 --trace "intro-$code.trace" > /dev/null
  local intro; intro="$(pages "intro-$code.trace")"
  local map=$((150 + 20 * (1 + 2 * (intro - 1)) + 60))
  { cat "probe-$code.txt"; clicks 150 "$intro"; printf '%d move 400 400\n%d key Return\n' "$map" $((map + 20)); } > "book-$code.txt"
  local chapter=$((map + 100))
  rm -rf "$XDG_DATA_HOME"
  in_language "$locale" --headless --seed 5 --input "book-$code.txt" --frames "$chapter" --trace "chapter-$code.trace" > /dev/null
  expect_screen "chapter-$code.trace" book
  local book; book="$(pages "chapter-$code.trace")"
  local instructions=$((chapter + 20 * (1 + 2 * (book - 1)) + 60))
  { cat "book-$code.txt"; clicks $((chapter + 10)) "$book"; printf '%d click 400 300\n' $((instructions + 10)); } > "play-$code.txt"
  local hint=$((instructions + 140))
  rm -rf "$XDG_DATA_HOME"
  in_language "$locale" --headless --seed 5 --input "play-$code.txt" --frames "$instructions" --trace "instructions-$code.trace" > /dev/null
  expect_screen "instructions-$code.trace" instructions
  rm -rf "$XDG_DATA_HOME"
  in_language "$locale" --headless --seed 5 --input "play-$code.txt" --frames "$hint" --record "play-$code.rec" \
    --trace "hint-$code.trace" > /dev/null
  expect_screen "hint-$code.trace" game
  grep -qx "hintscroll 11" "hint-$code.trace" || { echo "no hint scroll"; cat "hint-$code.trace"; exit 1; }
  # 3. Giving up a level from its menu: the game-over page.
  rm -rf "$XDG_DATA_HOME"
  printf '100 key Escape\n150 click 400 398\n200 click 330 345\n' > "over-$code.txt"
  in_language "$locale" --headless --level 1 --seed 5 --input "over-$code.txt" --frames 700 --record "over-$code.rec" \
    --trace "over-$code.trace" > /dev/null
  expect_screen "over-$code.trace" gameover
  grep "^state\|^language" "options-$code.trace" "over-$code.trace" > "words-$code.txt"

  # The same runs in the window, with the screenshots.
  rm -rf "$XDG_DATA_HOME"
  in_language "$locale" --replay "options-$code.rec" --screenshot 100:"$shots/title-$code.png" --screenshot 199:"$shots/options-$code.png"
  rm -rf "$XDG_DATA_HOME"
  in_language "$locale" --replay "play-$code.rec" --screenshot $((map + 10)):"$shots/map-$code.png" \
    --screenshot "$chapter":"$shots/chapter-$code.png" --screenshot "$instructions":"$shots/instructions-$code.png" \
    --screenshot "$hint":"$shots/hint-$code.png"
  rm -rf "$XDG_DATA_HOME"
  in_language "$locale" --level 1 --replay "over-$code.rec" --screenshot 699:"$shots/over-$code.png"
}
shoot_language en C.UTF-8
shoot_language de de_DE.UTF-8
shoot_language pl pl_PL.UTF-8

# The screens' own report of their words: the language's, never the English ones.
grep -q "heading Spiel vorbei" words-de.txt || { echo "no German game-over heading"; cat words-de.txt; exit 1; }
for code in de pl; do
  grep -q "^language $code" "options-$code.trace"
  if grep -q "Game Over\|You gave up\|Welcome" "words-$code.txt"; then echo "English words in $code:"; cat "words-$code.txt"; exit 1; fi
done

PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import read_rgb
shots = sys.argv[1]
cache = {}
def region(shot, box):
    if shot not in cache:
        cache[shot] = read_rgb(f"{shots}/{shot}.png")[2]
    x0, y0, x1, y1 = box
    return [bytes(row[3 * x0:3 * x1]) for row in cache[shot][y0:y1]]
# (screen, where its words are, a part of it without words)
screens = [
    ("title", [("welcome line", (200, 0, 600, 40)), ("Options button", (330, 230, 470, 270)),
               ("Play button", (330, 495, 470, 550))], (20, 300, 200, 450)),
    ("options", [("heading", (250, 20, 550, 95)), ("Music label", (280, 110, 520, 150)),
                 ("Full Screen label", (250, 350, 440, 392))], (0, 300, 150, 450)),
    ("map", [("heading", (150, 20, 650, 85)), ("Save and Exit", (0, 515, 220, 550)),
             ("Play Next Level", (600, 515, 800, 550))], None),
    ("chapter", [("chapter heading", (300, 415, 530, 447)), ("chapter name", (230, 455, 600, 512))],
     (240, 90, 590, 370)),
    ("instructions", [("heading", (200, 15, 600, 95)), ("first lesson", (100, 110, 370, 175))], None),
    ("hint", [("title", (230, 160, 570, 197)), ("text", (230, 310, 570, 425))], (280, 200, 520, 300)),
    ("over", [("heading", (100, 60, 700, 200))], None),
]
failed = []
for code in ("de", "pl"):
    for screen, worded, still in screens:
        for what, box in worded:
            if region(f"{screen}-{code}", box) == region(f"{screen}-en", box):
                failed.append(f"{code} {screen}: the {what} is the English one")
        if still and region(f"{screen}-{code}", still) != region(f"{screen}-en", still):
            failed.append(f"{code} {screen}: the part without words differs from the English run")
assert not failed, "; ".join(failed)
print("German and Polish screens carry their own words")
PY
