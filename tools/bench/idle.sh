#!/usr/bin/env bash
# What the game costs a player's machine while nobody plays: runs the real game in a window
# (under a private Xvfb unless DISPLAY is set) on the screens players rest on, several times
# each, and prints the medians of the process's CPU share (all threads: CPU time over wall
# time), the screen updates per second, the CPU time per update and the memory: the board
# at levels 1, 12 and 46, the title, the campaign map and the pause menu in front with the
# pointer resting on the window, the board unfocused and hidden, and how long the window
# stays black at start. The runs of the screens are interleaved, so a change in the
# machine's load spreads over all of them.
# A benchmark to read, not a test: the figures depend on the machine.
# Usage: tools/bench/idle.sh [--runs N] [--seconds S] [--settle S] [GAME]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs=3 seconds=10 settle=8 game="$root/build/quellmarch"
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) game="$1"; shift ;;
  esac
done
[[ -x "$game" ]] || { echo "no game at $game (build it with ./scripts/setup release)" >&2; exit 2; }

source "$root/tools/bench/private_display.sh"
export XDG_DATA_HOME="$work/share" ALSOFT_DRIVERS=null

# The player's actions that lead to each screen (frames count the game's passes, about 60 a
# second): a first start names its player on the title; Play leads through the story's
# opening pages to the map; Escape on the board opens the pause menu once the level is on.
printf '30 text ann\n60 click 400 475\n' >"$work/title.txt"
printf '30 text ann\n60 click 400 475\n80 key Return\n150 click 400 300\n170 click 400 300\n190 click 400 300\n210 click 400 300\n230 click 400 300\n' >"$work/map.txt"
printf '400 key Escape\n' >"$work/menu.txt"

# name | arguments | states measured
scenarios=(
  "board 1|--level 1 --seed 3|idle unfocused hidden"
  "board 12|--level 12 --seed 3|idle"
  "board 46|--level 46 --seed 3|idle"
  "title|--seed 3 --input $work/title.txt|idle"
  "map|--seed 3 --input $work/map.txt|idle"
  "pause menu|--level 1 --seed 3 --input $work/menu.txt|idle"
)

for run in $(seq "$runs"); do
  for scenario in "${scenarios[@]}"; do
    IFS='|' read -r name args states <<<"$scenario"
    probe_args=()
    for a in $args; do probe_args+=("--arg=$a"); done
    rm -rf "$work/share"
    # shellcheck disable=SC2086 # the states are words
    result="$(/usr/bin/python3 "$root/tools/bench/idle_probe.py" "${probe_args[@]}" "$game" "$seconds" "$settle" $states)"
    echo "{\"screen\": \"$name\", \"result\": $result}" >>"$work/runs.jsonl"
    echo "run $run, $name: $result" >&2
  done
done

/usr/bin/python3 - "$work/runs.jsonl" "$(cut -d' ' -f1-3 /proc/loadavg)" <<'PY'
import json, statistics, sys
runs = [json.loads(line) for line in open(sys.argv[1])]
def med(values):
    # Callers pass generators: take the values once, then leave out the missing ones.
    present = [v for v in values if v is not None]
    return statistics.median(present) if present else None
screens = list(dict.fromkeys(r["screen"] for r in runs))
print(f"medians of {len(runs) // len(screens)} runs per screen; load average at the end {sys.argv[2]}")
print(f"{'screen':<22} {'CPU share':>10} {'updates/s':>10} {'ms/update':>10} {'RSS MB':>8} {'private MB':>11}")
def per_update(r):
    # CPU per screen update: unlike the share, it hardly depends on how many frames a
    # loaded machine lets the game draw. Passes that draw nothing are counted in it too.
    return r["cpu"] * 1000 / r["fps"] if r["fps"] else None
def row(label, rows):
    ms = med(per_update(r) for r in rows)
    print(f"{label:<22} {med(r['cpu'] for r in rows):>10.3f} {med(r['fps'] for r in rows):>10.1f} "
          f"{'-' if ms is None else f'{ms:.1f}':>10} "
          f"{med(r['rss_mb'] for r in rows):>8.1f} {med(r['private_mb'] for r in rows):>11.1f}")
for screen in screens:
    mine = [r["result"] for r in runs if r["screen"] == screen]
    for state in ("idle", "unfocused", "hidden"):
        rows = [r[state] for r in mine if state in r]
        if rows:
            row(screen if state == "idle" else f"{screen}, {state}", rows)
per_board = [med(r["result"]["idle"]["cpu"] for r in runs if r["screen"] == s) for s in screens if s.startswith("board ")]
print(f"the boards' medians: CPU share {med(per_board):.3f} (median of the levels' medians)")
first = [r["result"] for r in runs if r["screen"] == screens[0]]
print(f"launch to window mapped ({screens[0]}): {med(r['mapped_ms'] for r in first)} ms; "
      f"to first picture: {med(r['first_picture_ms'] for r in first)} ms; "
      f"black after mapping: {med(r['black_ms'] for r in first)} ms")
PY
