#!/usr/bin/env bash
# The way a player comes in (--intro brings it to scripted runs): the branding splashes, the
# publisher's and the studio's, each cut short by a key or click without taking the next one
# with it; the loading screen whose bar fills with the loading work; its "click here" (or a
# click anywhere) leading to the title with its music playing. Closing the window during
# the splashes or the loading ends the program at once and cleanly; a missing required
# picture ends it with status 1 and the file's name in the error log, a missing background
# is logged and shown as a plain page.
set -euo pipefail
game="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$(dirname "$game")/Data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
shared="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
cd "$work"
line() { sed -n "s/^$1 //p" "$2"; }
expect() { [[ "$2" == "$3" ]] || { echo "$1: expected '$3', found '$2'"; cat "${4:-/dev/null}"; exit 1; }; }
# run NAME FRAMES [SCRIPT LINES...]: a headless run with the opening, ended after FRAMES.
run() {
  local name=$1 frames=$2; shift 2
  printf '%s\n' "$@" > "$name.txt"
  "$game" --headless --intro --seed 1 --input "$name.txt" --frames "$frames" --trace "$name.trace"
}

# 1. The publisher's splash, then the studio's; a key or a click ends only the one on screen.
run first 2;   expect "first splash" "$(line opening first.trace)" "splash Data/TandrySplash.jpg" first.trace
run second 200; expect "second splash" "$(line opening second.trace)" "splash Data/ZorvaneGames.png" second.trace
for skip in "10 key Space" "10 click 30 30" "10 key Escape"; do
  run skip 14 "$skip"
  expect "after '$skip'" "$(line opening skip.trace)" "splash Data/ZorvaneGames.png" skip.trace
done

# 2. With both skipped the loading screen comes at once: its bar moves a few steps a frame
# as the work is done, never back, and is full when loading ends.
previous=-1; values=0
for frames in $(seq 22 48); do
  run bar "$frames" "10 key Space" "20 key Space"
  [[ "$(line screen bar.trace)" == loading ]] || continue
  state="$(line state bar.trace)"
  [[ "$state" =~ ^bar\ ([0-9]+)\ of\ 126( finished)?$ ]] || { echo "bar state: '$state'"; exit 1; }
  step=${BASH_REMATCH[1]}
  (( step >= previous )) || { echo "the bar went back from $previous to $step"; exit 1; }
  (( step > previous )) && values=$((values + 1))
  if [[ -n "${BASH_REMATCH[2]}" ]]; then
    (( step == 126 )) && grep -q '^loaded [0-9]' bar.trace || { echo "finished without loading"; cat bar.trace; exit 1; }
  else
    ! grep -q '^loaded ' bar.trace || { echo "loaded before the bar was full"; cat bar.trace; exit 1; }
  fi
  previous=$step
done
(( previous == 126 && values >= 15 )) || { echo "the bar reached $previous in $values moves"; exit 1; }
grep -q '^peakrss [0-9]' bar.trace

# 3. The finished loading screen: a click anywhere, or Enter, leads to the title with its music.
for proceed in "60 click 30 30" "60 click 400 480" "60 key Return"; do
  run title 150 "10 key Space" "20 key Space" "$proceed"
  expect "after '$proceed'" "$(line screen title.trace)" "title" title.trace
  expect "music" "$(line music title.trace)" "title.ogg playing" title.trace
done
# Escape there ends the program through the fade.
run escape 400 "10 key Space" "20 key Space" "60 key Escape"
frames=$(line frames escape.trace)
(( frames > 60 && frames < 120 )) || { echo "Escape at frame 60 ended after $frames frames"; exit 1; }

# 4. Closing the window during a splash or during the loading ends the program at once, with
# the good-exit marker written, nothing loaded and nothing else on disk but the settings.
for when in "5 close" "300 close" "25 close"; do
  rm -f "$shared/GoodExit.dat"
  case "$when" in 25*) run close 400 "10 key Space" "20 key Space" "$when" ;; *) run close 400 "$when" ;; esac
  # The close arrives with the frame's events: the frame before it was the last one shown.
  expect "frames after '$when'" "$(line frames close.trace)" "$(( ${when% close} - 1 ))" close.trace
  [[ -f "$shared/GoodExit.dat" ]] || { echo "no good exit after '$when'"; exit 1; }
  ! grep -q '^loaded ' close.trace || { echo "'$when' let the loading finish"; exit 1; }
  [[ -z "$(ls "$shared/profiles" 2>/dev/null)" ]] || { echo "'$when' wrote a profile"; exit 1; }
done
grep -q '^screen loading$' close.trace

# 5. A data folder of our own (links to the shipped files, some taken away or added).
# tree NAME [PATH...]: the shipped data without the PATHs.
tree() {
  local name=$1; shift
  rm -rf "$work/$name"; mkdir -p "$work/$name"
  cp -rs "$data" "$work/$name/Data"
  cp "$game" "$work/$name/quellmarch"
  for path in "$@"; do rm -rf "$work/$name/Data/$path"; done
}
# Branding pictures 1 and 3: only the first shows (the numbers stop at the gap), before the
# publisher's; with fades off, the branding still shows and the loading follows it.
tree brand
cp "$data/ZorvaneGames.png" brand/Data/branding/splash1.png
cp "$data/TandrySplash.jpg" brand/Data/branding/splash3.jpg
printf '50 move 1 1\n' > idle.txt
for check in "50:splash Data/branding/splash1.png" "160:splash Data/TandrySplash.jpg"; do
  brand/quellmarch --headless --intro --input idle.txt --frames "${check%%:*}" --trace brand.trace
  expect "branding at ${check%%:*}" "$(line opening brand.trace)" "${check#*:}" brand.trace
done
mkdir -p "$shared"
printf 'Fade=0\r\n' >> "$shared/quellmarch.ini"
brand/quellmarch --headless --intro --input idle.txt --frames 180 --trace nofade.trace
expect "no fades" "$(line screen nofade.trace)" "loading" nofade.trace
rm "$shared/quellmarch.ini"

# Optional pictures may be missing; required ones end the program with their name.
tree optional graphics/LoadingBarfinal.png graphics/LoadingBarempty.png graphics/Localised/clickhereMO.png
optional/quellmarch --headless --intro --input title.txt --frames 150 --trace optional.trace
expect "without the optional pictures" "$(line screen optional.trace)" "title" optional.trace
# The loading screen's background is decoration: without it the loading shows on a plain
# page, says so in the log, and leads to the title all the same.
tree plain graphics/loadingscreen.jpg
rm -f "$shared/ErrorLog.txt"
plain/quellmarch --headless --intro --input title.txt --frames 150 --trace plain.trace 2>/dev/null
expect "without the loading screen's background" "$(line screen plain.trace)" "title" plain.trace
grep -qF "Error loading bitmap Data/graphics/loadingscreen.jpg: shown as a plain page" "$shared/ErrorLog.txt"
while IFS='|' read -r missing message; do
  tree broken "$missing"
  rm -f "$shared/ErrorLog.txt"
  status=0
  broken/quellmarch --headless --intro --frames 600 2> err.txt || status=$?
  [[ $status -eq 1 ]] || { echo "without $missing: status $status"; cat err.txt; exit 1; }
  grep -qF "$message" "$shared/ErrorLog.txt" || { echo "without $missing: log lacks '$message'"; cat "$shared/ErrorLog.txt"; exit 1; }
done <<'CASES'
ZorvaneGames.png|Error loading bitmap Data/ZorvaneGames.png
TandrySplash.jpg|Error loading bitmap Data/TandrySplash.jpg
branding|Failed to read splash folder 'Data/branding/'
graphics/LoadingBar.png|Error loading bitmap Data/graphics/LoadingBar.png
graphics/Localised/loading.png|Error loading bitmap Data/graphics/Localised/loading.png
graphics/gems.png|Error loading anim bitmap Data/graphics/gems.png
CASES
echo "the opening shows, skips, loads and leads to the title"
