#!/usr/bin/env bash
# How well the words read, measured on screenshots of the game in a real window (800 x 600,
# sound under OpenAL's null driver, so the options page says there is no sound device): the
# loading screen, the title and its dialogs, the options, the map, the story book, How to
# Play, the board's HUD, banners, scroll and in-game menu, level complete, game over, the
# high-score table and the closing page, in English, and the screens with the longest words
# in German too.
# For each text, the ink is the pixels close to the colour it is drawn in and the ground the
# pixels of its box far from that colour; the contrast of the ink's median against the
# ground's darkest-for-light-ink (or lightest-for-dark-ink) tenth must reach 4.5:1 (3:1 for
# headings of 24 pixels or more), after the usual relative-luminance formula. Screenshots
# are kept in $CONTRAST_SHOTS when set, and the measures are printed.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null
shots="${CONTRAST_SHOTS:-$work}"
mkdir -p "$shots"
cd "$work"

# The game in the language of $lang: English, or German as a German desktop asks for it
# (longer words stand on other parts of the pictures).
lang=en
run() {
  if [[ $lang == de ]]; then env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$game" "$@"; else "$game" "$@"; fi
}
# Records a scripted run headless, then replays it in the window taking screenshots.
shoot() {  # NAME SCRIPT FRAMES FRAME:SHOT ...
  local name="$1" script="$2" frames="$3"; shift 3
  rm -rf "$XDG_DATA_HOME"
  printf "$script" > "$name.txt"
  run --headless --seed 5 --input "$name.txt" --frames "$frames" --record "$name.rec"
  rm -rf "$XDG_DATA_HOME"
  local args=()
  for shot in "$@"; do args+=(--screenshot "${shot%%:*}:$shots/$lang-${shot#*:}.png"); done
  run --replay "$name.rec" "${args[@]}" --trace "$name.trace"
}
# A scripted run straight in the window (the level keys need the debug switch).
play() {  # SCRIPT FRAMES FRAME:SHOT ... -- GAME ARGUMENTS
  local script="$1" frames="$2"; shift 2
  local args=()
  while [[ $1 != -- ]]; do args+=(--screenshot "${1%%:*}:$shots/$lang-${1#*:}.png"); shift; done
  shift
  printf "$script" > play.txt
  run "$@" --input play.txt --frames "$frames" "${args[@]}"
  rm -rf "$XDG_DATA_HOME"
}
# A high-score table of ten empty lines, so that any run enters it.
zero_table() {
  mkdir -p "$XDG_DATA_HOME/Zorvane Games/Quellmarch"
  python3 - "$XDG_DATA_HOME/Zorvane Games/Quellmarch/quell.dat" <<'ZERO'
import struct, sys
name = bytes((c - 23) % 256 for c in b"Empty") + b"\0"
open(sys.argv[1], "wb").write((name + struct.pack("<ii", 0, 0)) * 10)
ZERO
}
players='30 text ann\n50 key Return\n100 click 400 200\n120 click 337 482\n140 text bob\n160 key Return\n200 click 400 200\n220 click 400 193\n240 click 462 482\n'
options='30 text ann\n50 key Return\n120 click 400 248\n150 move 790 590\n'
pause='150 click 690 25\n200 move 790 590\n'

shoot full '30 text abcdefghijklmnop\n' 80 70:prompt-full
shoot dot '30 text ann.\n50 key Return\n' 90 80:refusal
shoot players "$players" 270 90:title 230:players 265:question
# With a game controller plugged in, so that its line shows too.
shoot options "10 pad connect\\n$options" 200 195:options
grep -q "^options says No sound device found$" options.trace || { echo "the options page says nothing of the missing device"; cat options.trace; exit 1; }
log="$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt"
(( $(grep -c "No sound device found" "$log") == 1 )) || { echo "the log should say it once"; cat "$log"; exit 1; }
shoot book '30 text ann\n60 click 400 475\n80 key Return\n150 click 400 300\n170 click 400 300\n190 click 400 300\n210 click 400 300\n230 click 400 300\n300 move 400 400\n320 key Return\n420 click 400 300\n440 click 400 300\n460 click 400 300\n540 click 400 300\n' \
  660 310:map 400:chapter 450:book 530:instructions 650:hint
rm -rf "$XDG_DATA_HOME"
play '' 130 120:hud -- --level 1 --seed 7
play "$pause" 230 220:pause -- --level 1 --seed 7
# The full gauge's news, by the debug key that fills the gauge, once level 3's scrolls are closed.
play '150 key Return\n200 key Return\n250 key Return\n300 key G\n' 340 320:gauge -- --debug --level 3 --seed 7
# The loading screen's "Click Here", once the two splashes are skipped.
play '100 key Space\n240 key Space\n' 290 280:clickhere -- --intro --seed 1
# A level won at once (J): its results scroll unrolled, the pointer out of the way.
play '100 key J\n380 move 790 590\n' 410 400:results -- --debug --level 1 --seed 7
# A run given up (Q) with a score for the table: the game-over page, then the table.
zero_table
play '60 key Q\n480 move 790 590\n520 text Ada\n540 key Return\n' 720 500:over 700:table -- --debug --level 2 --seed 4
# The last level won: the closing page.
play '100 key J\n430 click 400 300\n600 move 790 590\n' 720 700:finished -- --debug --level 50 --seed 5
# A player going on at level 2 (the settings name the player) makes no match for 20
# seconds: the scroll that offers the Hint button.
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
mkdir -p "$shared/profiles"
printf 'FULL SCREEN=0\nPROFILE NAME=Player\n' > "$shared/$(basename "$game").ini"
python3 - "$shared/profiles/Player.dat" <<'LEVEL2'
import struct, sys
B, S = 5281437, 1873649
head = b''.join(struct.pack('<I', (x + B + k * S) % 2**32) for k, x in enumerate([2, 3, 0, 3, 0]))
open(sys.argv[1], 'wb').write(head + struct.pack('<d', 0.0) + struct.pack('<3i', 0, 1, 1) + bytes(400))
LEVEL2
play '60 key Return\n150 key Return\n240 click 400 300\n260 click 400 300\n350 key Escape\n400 move 790 590\n' 1760 1750:needhint -- --seed 3

# German: the title's buttons, the options, the map, the in-game menu, How to Play's keys
# (the German story is longer, so How to Play comes later).
lang=de
shoot players "$players" 270 90:title 265:question
shoot options "$options" 200 195:options
shoot book '30 text ann\n60 click 400 475\n80 key Return\n150 click 400 300\n170 click 400 300\n190 click 400 300\n210 click 400 300\n230 click 400 300\n300 move 400 400\n320 key Return\n420 click 400 300\n440 click 400 300\n460 click 400 300\n560 key Return\n660 click 400 300\n680 click 400 300\n700 click 400 300\n800 click 425 530\n860 move 790 590\n' \
  900 530:map 890:instructions
play "$pause" 230 140:hud 220:pause -- --level 1 --seed 7

PYTHONPATH="$here" python3 - "$shots" <<'PY'
import sys
from pngrows import read_rgb, luminance as lum, contrast as ratio
shots = sys.argv[1]
def dist(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5
images = {}
def pixels(shot, box):
    if shot not in images:
        w, h, rows = read_rgb(f"{shots}/{shot}.png")
        images[shot] = rows
    rows = images[shot]
    x0, y0, x1, y1 = box
    return [tuple(rows[y][3 * x:3 * x + 3]) for y in range(y0, y1) for x in range(x0, x1)]
# (what, screenshot, box, the colour the text is drawn in, heading of 24 px or more)
texts = [
    ("title: welcome line", "en-title", (290, 2, 540, 40), (255, 255, 255), True),
    ("title: version", "en-title", (750, 0, 800, 26), (255, 255, 255), False),
    ("name prompt: typed name", "en-prompt-full", (270, 250, 530, 290), (255, 255, 255), True),
    ("name prompt: letter count", "en-prompt-full", (320, 312, 480, 338), (52, 30, 10), False),
    ("name prompt: why a key was refused", "en-prompt-full", (240, 342, 560, 368), (140, 16, 8), False),
    ("refused name: message", "en-refusal", (230, 228, 570, 285), (140, 16, 8), False),
    ("player manager: chosen name (amber band)", "en-players", (300, 176, 500, 210), (255, 255, 255), True),
    ("player manager: other name (dark well)", "en-players", (300, 220, 500, 256), (255, 255, 255), True),
    ("delete question", "en-question", (240, 232, 560, 282), (52, 30, 10), False),
    ("options: no sound device", "en-options", (290, 237, 540, 265), (140, 16, 8), False),
    ("book: page title", "en-book", (250, 45, 570, 90), (58, 38, 24), True),
    ("book: story text", "en-book", (240, 150, 590, 180), (58, 38, 24), False),
    ("HUD: bricks left", "en-hud", (230, 14, 290, 38), (255, 236, 170), False),
    ("HUD: level", "en-hud", (440, 14, 500, 38), (255, 236, 170), False),
    ("HUD: time", "en-hud", (600, 14, 650, 38), (255, 236, 170), False),
    ("HUD: score", "en-hud", (30, 12, 170, 42), (255, 236, 170), True),
    ("HUD: Diagonal move ready!", "en-gauge", (180, 55, 620, 110), (255, 230, 120), True),
    ("map: chapter number", "en-map", (410, 200, 530, 235), (235, 235, 235), True),
    ("map: chapter name", "en-map", (410, 240, 550, 262), (235, 235, 235), False),
    ("map: Save and Exit", "en-map", (40, 520, 175, 545), (255, 255, 255), False),
    ("map: Play Next Level", "en-map", (620, 520, 770, 545), (255, 255, 255), False),
    ("title: Options button", "en-title", (340, 236, 460, 264), (74, 32, 6), False),
    ("title: Play button", "en-title", (350, 500, 450, 545), (20, 58, 8), True),
    ("options: Music label", "en-options", (370, 113, 460, 146), (58, 26, 4), True),
    ("options: Sound label", "en-options", (360, 179, 470, 212), (58, 26, 4), True),
    ("options: Details label", "en-options", (360, 270, 470, 300), (58, 26, 4), True),
    ("options: Full Screen label", "en-options", (275, 364, 425, 394), (58, 26, 4), True),
    ("options: Off toggle", "en-options", (465, 369, 525, 396), (74, 8, 4), False),
    ("options: controller line", "en-options", (272, 331, 556, 351), (58, 38, 24), False),
    ("options: language name", "en-options", (370, 416, 460, 442), (58, 38, 24), False),
    ("options: Credits button", "en-options", (360, 462, 440, 490), (74, 32, 6), False),
    ("options: OK button", "en-options", (390, 518, 440, 545), (20, 58, 8), True),
    ("hint scroll: title", "en-hint", (270, 165, 530, 192), (58, 38, 24), True),
    ("hint scroll: text", "en-hint", (250, 315, 550, 400), (58, 38, 24), False),
    ("Need a Hint?: title", "en-needhint", (310, 165, 490, 195), (58, 38, 24), True),
    ("Need a Hint?: the Hint button shown", "en-needhint", (262, 232, 350, 260), (74, 32, 6), False),
    ("Need a Hint?: text", "en-needhint", (250, 315, 550, 390), (58, 38, 24), False),
    ("chapter page: heading", "en-chapter", (350, 418, 480, 444), (58, 38, 24), False),
    ("chapter page: name", "en-chapter", (270, 462, 560, 506), (58, 38, 24), True),
    ("How to Play: caption", "en-instructions", (120, 115, 350, 170), (74, 48, 28), False),
    ("name prompt: heading (outline)", "en-prompt-full", (250, 98, 550, 135), (74, 34, 8), True),
    ("name prompt: OK button", "en-prompt-full", (350, 462, 450, 488), (20, 58, 8), True),
    ("delete question: Yes button", "en-question", (280, 333, 380, 360), (20, 58, 8), False),
    ("delete question: No button", "en-question", (420, 333, 520, 360), (74, 8, 4), False),
    ("title: High Scores button", "en-title", (305, 285, 495, 313), (74, 32, 6), False),
    ("map: level number on the star", "en-map", (466, 140, 494, 170), (0, 0, 0), False),
    ("HUD: Menu button", "en-hud", (665, 14, 718, 38), (74, 32, 6), False),
    ("HUD: Hint button", "en-hud", (738, 14, 790, 38), (74, 32, 6), False),
    ("in-game menu: Resume", "en-pause", (300, 176, 500, 205), (20, 58, 8), False),
    ("in-game menu: Options", "en-pause", (300, 226, 500, 256), (74, 32, 6), False),
    ("in-game menu: Restart Level", "en-pause", (300, 332, 500, 360), (74, 32, 6), False),
    ("in-game menu: Give Up", "en-pause", (300, 382, 500, 411), (74, 8, 4), False),
    ("in-game menu: Save and Exit", "en-pause", (300, 436, 500, 464), (74, 32, 6), False),
    ("loading: Click Here", "en-clickhere", (280, 462, 520, 498), (20, 58, 8), False),
    ("level complete: heading (outline)", "en-results", (210, 15, 600, 75), (90, 36, 6), True),
    ("level complete: Level 1 - 1", "en-results", (330, 170, 470, 200), (50, 50, 50), True),
    ("level complete: Score row", "en-results", (295, 258, 470, 288), (50, 50, 50), False),
    ("level complete: Time row", "en-results", (295, 338, 500, 368), (50, 50, 50), False),
    ("level complete: OK button", "en-results", (350, 420, 450, 447), (20, 58, 8), True),
    ("game over: heading", "en-over", (250, 45, 550, 100), (255, 236, 170), True),
    ("game over: why the run ended", "en-over", (315, 122, 490, 155), (255, 255, 255), True),
    ("game over: Gems cleared label", "en-over", (250, 235, 440, 265), (255, 214, 120), False),
    ("game over: score value", "en-over", (510, 195, 550, 225), (255, 255, 255), False),
    ("game over: You got a High Score!", "en-over", (250, 335, 555, 368), (255, 236, 170), True),
    ("game over: Please enter your name:", "en-over", (290, 372, 510, 392), (255, 255, 255), False),
    ("game over: OK button", "en-over", (350, 548, 450, 575), (20, 58, 8), True),
    ("high scores: heading", "en-table", (240, 55, 560, 105), (255, 236, 170), True),
    ("high scores: column heading", "en-table", (545, 167, 603, 190), (255, 214, 120), False),
    ("high scores: the new line (amber band)", "en-table", (78, 203, 140, 222), (255, 250, 200), False),
    ("high scores: a line", "en-table", (78, 225, 140, 242), (255, 255, 255), False),
    ("high scores: Clear button", "en-table", (325, 460, 475, 487), (74, 8, 4), True),
    ("game finished: heading", "en-finished", (260, 45, 560, 85), (58, 38, 24), True),
    ("game finished: text", "en-finished", (245, 155, 560, 195), (58, 38, 24), False),
    ("game finished: last lines", "en-finished", (245, 445, 560, 490), (58, 38, 24), False),
    ("game finished: OK button", "en-finished", (360, 518, 466, 545), (20, 58, 8), True),
    ("How to Play: pad and key lines, left", "en-instructions", (105, 496, 335, 564), (74, 48, 28), False),
    ("How to Play: pad and key lines, right", "en-instructions", (462, 496, 705, 564), (74, 48, 28), False),
    ("German title: welcome line", "de-title", (280, 2, 550, 44), (255, 255, 255), True),
    ("German title: Spielerwahl button", "de-title", (305, 185, 495, 213), (74, 32, 6), False),
    ("German title: Bestenliste button", "de-title", (305, 285, 495, 313), (74, 32, 6), False),
    ("German title: Spielen button", "de-title", (305, 497, 495, 545), (20, 58, 8), True),
    ("German delete question", "de-question", (220, 225, 580, 290), (52, 30, 10), False),
    ("German delete question: Ja button", "de-question", (280, 333, 380, 360), (20, 58, 8), False),
    ("German delete question: Nein button", "de-question", (420, 333, 520, 360), (74, 8, 4), False),
    ("German options: Musik label", "de-options", (355, 116, 460, 146), (58, 26, 4), True),
    ("German options: Details label", "de-options", (355, 270, 470, 300), (58, 26, 4), True),
    ("German options: Geräusche label", "de-options", (330, 179, 500, 212), (58, 26, 4), True),
    ("German options: Vollbild label", "de-options", (290, 362, 410, 395), (58, 26, 4), True),
    ("German options: no sound device", "de-options", (295, 242, 535, 265), (140, 16, 8), False),
    ("German options: Aus toggle", "de-options", (455, 367, 535, 397), (74, 8, 4), False),
    ("German options: language name", "de-options", (370, 416, 460, 442), (58, 38, 24), False),
    ("German options: Mitwirkende button", "de-options", (330, 460, 498, 492), (74, 32, 6), False),
    ("German map: chapter number", "de-map", (410, 200, 545, 235), (235, 235, 235), True),
    ("German map: chapter name", "de-map", (410, 240, 550, 262), (235, 235, 235), False),
    ("German map: Sichern & Ende", "de-map", (40, 520, 175, 546), (255, 255, 255), False),
    ("German map: Nächstes Level", "de-map", (617, 520, 770, 546), (255, 255, 255), False),
    ("German HUD: Menü button", "de-hud", (665, 14, 718, 38), (74, 32, 6), False),
    ("German HUD: Tipp button", "de-hud", (738, 14, 790, 38), (74, 32, 6), False),
    ("German in-game menu: Weiter", "de-pause", (300, 176, 500, 205), (20, 58, 8), False),
    ("German in-game menu: Aufgeben", "de-pause", (300, 382, 500, 411), (74, 8, 4), False),
    ("German in-game menu: Sichern & Ende", "de-pause", (300, 436, 500, 464), (74, 32, 6), False),
    ("German How to Play: pad and key lines, left", "de-instructions", (105, 496, 335, 564), (74, 48, 28), False),
    ("German How to Play: pad and key lines, right", "de-instructions", (462, 496, 705, 564), (74, 48, 28), False),
]
failed = []
for what, shot, box, ink_colour, heading in texts:
    px = pixels(shot, box)
    ink = sorted((p for p in px if dist(p, ink_colour) < 60), key=lum)
    ground = sorted((p for p in px if dist(p, ink_colour) > 150), key=lum)
    if len(ink) < 20 or len(ground) < 20:
        failed.append(f"{what}: no text found ({len(ink)} ink, {len(ground)} ground pixels)")
        continue
    text = ink[len(ink) // 2]
    # The ground nearest the ink in brightness: a tenth of the way in from that side.
    light_ink = lum(text) > lum(ground[len(ground) // 2])
    near = ground[len(ground) * 9 // 10] if light_ink else ground[len(ground) // 10]
    value = ratio(text, near)
    need = 3.0 if heading else 4.5
    print(f"{value:5.1f}:1 (need {need}) {what}")
    if value < need:
        failed.append(f"{what}: {value:.2f}:1")
assert not failed, "too little contrast: " + "; ".join(failed)
print("every measured text reads")
PY
