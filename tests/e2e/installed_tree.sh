#!/usr/bin/env bash
# Installs the build into a temporary prefix with DESTDIR, moves the installed tree, and runs
# the installed program headless from there: it finds its data at ../share/quellmarch and
# plays frames. Also checks the desktop entry, the AppStream metainfo, the icons and the
# manual pages, and how the program looks for its data when the tree is incomplete.
set -euo pipefail
game="$1"
build="$(dirname "$game")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/saves"
unset QUELLMARCH_DATA

DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/quellmarch >/dev/null
mv "$work/stage/opt/quellmarch" "$work/moved"
tree="$work/moved"
for f in bin/quellmarch bin/quellmarch-levelcheck share/quellmarch/Data/Default.ini \
         share/quellmarch/Data/fonts/vedozore.dat share/applications/quellmarch.desktop \
         share/icons/hicolor/scalable/apps/quellmarch.svg share/man/man6/quellmarch.6.gz \
         share/man/man6/quellmarch-levelcheck.6.gz share/doc/quellmarch/copyright; do
  [[ -e "$tree/$f" ]] || { echo "not installed: $f"; exit 1; }
done

# Started from another folder, with a relative trace path that counts from there. The first
# start copies the default settings from the installed data folder (marked here so that the
# copy shows).
sed -i 's/^PARTICLES=.*/PARTICLES=37/' "$tree/share/quellmarch/Data/Default.ini"
saves="$XDG_DATA_HOME/Zorvane Games/Quellmarch"
mkdir "$work/cwd"
(cd "$work/cwd" && "$tree/bin/quellmarch" --headless --frames 90 --seed 3 --trace trace.txt)
grep -q "^frames 90$" "$work/cwd/trace.txt"
[[ -f "$saves/GoodExit.dat" ]]
grep -q "^PARTICLES=37" "$saves/quellmarch.ini" || { echo "the first start missed the default settings"; exit 1; }
# A crash soon after a display change brings the display back and keeps the other choices.
sed -i 's/^PARTICLES=.*/PARTICLES=90/; s/^PROFILE NAME=.*/PROFILE NAME=Ann/; s/^FULL SCREEN=.*/FULL SCREEN=1/' \
    "$saves/quellmarch.ini"
rm "$saves/GoodExit.dat"
printf 'FULL SCREEN=0\n' > "$saves/inichanged.dat"
(cd "$work/cwd" && "$tree/bin/quellmarch" --headless --frames 5)
grep -q "^FULL SCREEN=0" "$saves/quellmarch.ini" || { echo "the crash recovery missed the display"; exit 1; }
grep -q "^PARTICLES=90" "$saves/quellmarch.ini" || { echo "the crash recovery lost a choice"; exit 1; }
grep -q "^PROFILE NAME=Ann" "$saves/quellmarch.ini" || { echo "the crash recovery lost the player's name"; exit 1; }
# A player's start: the splashes read the installed branding folder and the publisher's files.
(cd "$work/cwd" && "$tree/bin/quellmarch" --headless --intro --frames 30 --trace intro.trace)
grep -q "^opening splash .*Data/TandrySplash.jpg$" "$work/cwd/intro.trace"
"$tree/bin/quellmarch" --version | grep -Eq '^quellmarch [0-9]+\.[0-9]+'
"$tree/bin/quellmarch" --help | grep -q -- '--screenshot'
"$tree/bin/quellmarch-levelcheck" --games 1 --moves 40 "$tree/share/quellmarch/Data/levels/1.txt" >/dev/null

# Without its data the program ends with a fatal error that names every folder it tried.
mkdir -p "$work/lonely/bin"
cp "$tree/bin/quellmarch" "$work/lonely/bin/"
status=0
"$work/lonely/bin/quellmarch" --headless --frames 5 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || { echo "without data the program ended with status $status"; exit 1; }
for folder in "$work/lonely/bin/Data" "$work/lonely/share/quellmarch/Data"; do
  grep -qF "$folder" "$work/err" || { echo "the error does not name $folder:"; cat "$work/err"; exit 1; }
done
grep -qF "$work/lonely/bin/Data" "$XDG_DATA_HOME/Zorvane Games/Quellmarch/ErrorLog.txt"
# ... and QUELLMARCH_DATA names a folder that holds it.
QUELLMARCH_DATA="$tree/share/quellmarch" "$work/lonely/bin/quellmarch" --headless --frames 5

# The desktop entry and the metainfo validate without a warning.
desktop-file-validate "$tree/share/applications/quellmarch.desktop"
metainfo=("$tree"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[0]}" >"$work/appstream" 2>&1 || { cat "$work/appstream"; exit 1; }
if grep -E '^[EW]:' "$work/appstream"; then exit 1; fi

# Each icon has the size its folder says.
for size in 16 32 48 64 128 256; do
  icon="$tree/share/icons/hicolor/${size}x${size}/apps/quellmarch.png"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [[ "$w $h" == "$size $size" ]] || { echo "$icon is ${w}x${h}"; exit 1; }
done
grep -q '<svg' "$tree/share/icons/hicolor/scalable/apps/quellmarch.svg"

# The manual pages format without a warning and describe every option of --help.
for page in quellmarch quellmarch-levelcheck; do
  MANWIDTH=80 man --warnings -l "$tree/share/man/man6/$page.6.gz" >"$work/$page.txt" 2>"$work/$page.err"
  [[ ! -s "$work/$page.err" ]] || { cat "$work/$page.err"; exit 1; }
done
for option in $("$tree/bin/quellmarch" --help | grep -Eo -- '--[a-z]+' | sort -u); do
  grep -q -- "$option" "$work/quellmarch.txt" || { echo "the manual page lacks $option"; exit 1; }
done
echo "installed tree runs after a move"
