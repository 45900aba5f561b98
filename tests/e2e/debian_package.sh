#!/usr/bin/env bash
# Makes the Debian package of the build with CPack, checks it with lintian (no errors, no
# warnings) and its dependencies (from dpkg-shlibdeps), then unpacks it with dpkg-deb -x and
# runs the program headless from the unpacked tree: it finds its data and plays frames.
set -euo pipefail
game="$1"
build="$(dirname "$game")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/saves"
unset QUELLMARCH_DATA

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=("$work"/pkg/quellmarch_*.deb)
[[ -f "${deb[0]}" ]] || { echo "no package made"; cat "$work/cpack.log"; exit 1; }

# The libraries the programs link, each through its runtime package, OpenGL (opened at run
# time, so dpkg-shlibdeps cannot see it), and nothing for building.
depends="$(dpkg-deb -f "${deb[0]}" Depends)"
for lib in libsdl2-2.0-0 libepoxy0 libopenal1 libvorbisfile3 libpng16-16 libjpeg62-turbo libfreetype6 libc6 libgl1; do
  grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done
if grep -q -- '-dev' <<<"$depends"; then echo "Depends names a development package: $depends"; exit 1; fi
[[ "$(dpkg-deb -f "${deb[0]}" Section)" == games ]]

lintian --fail-on error,warning "${deb[0]}" >"$work/lintian" 2>&1 || { cat "$work/lintian"; exit 1; }

dpkg-deb -x "${deb[0]}" "$work/root"
(cd "$work" && "$work/root/usr/games/quellmarch" --headless --frames 60 --seed 5 --trace trace.txt)
grep -q "^frames 60$" "$work/trace.txt"
"$work/root/usr/games/quellmarch" --version | grep -q "^quellmarch $(dpkg-deb -f "${deb[0]}" Version)$"
echo "the Debian package passes lintian and runs unpacked"
