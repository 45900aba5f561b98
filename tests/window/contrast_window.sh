#!/usr/bin/env bash
# How well the words read, measured on screenshots of the game in a real window (800 x 600,
# sound under OpenAL's null driver, so the options page says there is no sound device).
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

# Records a scripted run headless, then replays it in the window taking screenshots.
shoot() {  # NAME SCRIPT FRAMES FRAME:SHOT ...
  local name="$1" script="$2" frames="$3"; shift 3
  rm -rf "$XDG_DATA_HOME"
  printf "$script" > "$name.txt"
  "$game" --headless --seed 5 --input "$name.txt" --frames "$frames" --record "$name.rec"
  rm -rf "$XDG_DATA_HOME"
  local args=()
  for shot in "$@"; do args+=(--screenshot "${shot%%:*}:$shots/${shot#*:}.png"); done
  "$game" --replay "$name.rec" "${args[@]}" --trace "$name.trace"
}
shoot full '30 text abcdefghijklmnop\n' 80 70:prompt-full
shoot dot '30 text ann.\n50 key Return\n' 90 80:refusal
shoot players '30 text ann\n50 key Return\n100 click 400 200\n120 click 337 482\n140 text bob\n160 key Return\n200 click 400 200\n220 click 400 193\n240 click 462 482\n' \
  270 90:title 230:players 265:question
shoot options '30 text ann\n50 key Return\n120 click 400 248\n' 200 195:options
grep -q "^options says No sound device found$" options.trace || { echo "the options page says nothing of the missing device"; cat options.trace; exit 1; }
log="$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt"
(( $(grep -c "No sound device found" "$log") == 1 )) || { echo "the log should say it once"; cat "$log"; exit 1; }
shoot book '30 text ann\n60 click 400 475\n80 key Return\n150 click 400 300\n170 click 400 300\n190 click 400 300\n210 click 400 300\n230 click 400 300\n300 move 400 400\n320 key Return\n420 click 400 300\n440 click 400 300\n460 click 400 300\n540 click 400 300\n' \
  660 310:map 400:chapter 450:book 530:instructions 650:hint
rm -rf "$XDG_DATA_HOME"
"$game" --level 1 --seed 7 --frames 130 --screenshot 120:"$shots/hud.png"
# The full gauge's news, by the debug key that fills the gauge, once level 3's scrolls are closed.
rm -rf "$XDG_DATA_HOME"
printf '150 key Return\n200 key Return\n250 key Return\n300 key G\n' > gauge.txt
"$game" --debug --level 3 --seed 7 --input gauge.txt --frames 340 --screenshot 320:"$shots/gauge.png"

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
    ("title: welcome line", "title", (290, 2, 540, 40), (255, 255, 255), True),
    ("title: version", "title", (750, 0, 800, 26), (255, 255, 255), False),
    ("name prompt: typed name", "prompt-full", (270, 250, 530, 290), (255, 255, 255), True),
    ("name prompt: letter count", "prompt-full", (320, 312, 480, 338), (52, 30, 10), False),
    ("name prompt: why a key was refused", "prompt-full", (240, 342, 560, 368), (140, 16, 8), False),
    ("refused name: message", "refusal", (230, 228, 570, 285), (140, 16, 8), False),
    ("player manager: chosen name (amber band)", "players", (300, 176, 500, 210), (255, 255, 255), True),
    ("player manager: other name (dark well)", "players", (300, 220, 500, 256), (255, 255, 255), True),
    ("delete question", "question", (240, 232, 560, 282), (52, 30, 10), False),
    ("options: no sound device", "options", (290, 253, 540, 281), (140, 16, 8), False),
    ("book: page title", "book", (250, 45, 570, 90), (58, 38, 24), True),
    ("book: story text", "book", (240, 150, 590, 180), (58, 38, 24), False),
    ("HUD: bricks left", "hud", (230, 14, 290, 38), (255, 236, 170), False),
    ("HUD: level", "hud", (440, 14, 500, 38), (255, 236, 170), False),
    ("HUD: time", "hud", (600, 14, 650, 38), (255, 236, 170), False),
    ("HUD: score", "hud", (30, 12, 170, 42), (255, 236, 170), True),
    ("HUD: Diagonal move ready!", "gauge", (180, 55, 620, 110), (255, 230, 120), True),
    ("map: chapter number", "map", (410, 200, 530, 235), (235, 235, 235), True),
    ("map: chapter name", "map", (410, 240, 550, 262), (235, 235, 235), False),
    ("map: Save and Exit", "map", (40, 520, 175, 545), (255, 255, 255), False),
    ("map: Play Next Level", "map", (620, 520, 770, 545), (255, 255, 255), False),
    ("title: Options button", "title", (340, 236, 460, 264), (74, 32, 6), False),
    ("title: Play button", "title", (350, 500, 450, 545), (20, 58, 8), True),
    ("options: Music label", "options", (370, 115, 460, 148), (58, 26, 4), True),
    ("options: Full Screen label", "options", (275, 357, 425, 387), (58, 26, 4), True),
    ("options: Off toggle", "options", (465, 362, 525, 389), (74, 8, 4), False),
    ("options: language name", "options", (370, 412, 460, 438), (58, 38, 24), False),
    ("options: Credits button", "options", (360, 462, 440, 490), (74, 32, 6), False),
    ("options: OK button", "options", (390, 518, 440, 545), (20, 58, 8), True),
    ("hint scroll: title", "hint", (270, 165, 530, 192), (58, 38, 24), True),
    ("hint scroll: text", "hint", (250, 315, 550, 400), (58, 38, 24), False),
    ("chapter page: heading", "chapter", (350, 418, 480, 444), (58, 38, 24), False),
    ("chapter page: name", "chapter", (270, 462, 560, 506), (58, 38, 24), True),
    ("How to Play: caption", "instructions", (120, 115, 350, 170), (74, 48, 28), False),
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
