#!/usr/bin/env bash
# While nobody can see it move, the game rests: unfocused it shows the board dimmed under
# its paused picture and stops redrawing, hidden and shown again it repaints, and in front
# it draws every frame; P pauses with the same picture and a click resumes.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
pid=""
# The game saves its player when it is closed: let it finish before its folder goes.
trap '[[ -n "$pid" ]] && { kill "$pid"; wait "$pid"; } 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/share"
export ALSOFT_DRIVERS=null

"$game" --level 1 --seed 3 &
pid=$!
PYTHONPATH="$here" /usr/bin/python3 "$here/rest_window.py" Quellmarch
kill -0 "$pid" 2>/dev/null || { echo "the game ended on its own"; exit 1; }
kill "$pid"
wait "$pid" || true
pid=""
