#!/usr/bin/env bash
# What the game costs a player's machine while nobody plays: runs the real game in a window
# (under a private Xvfb unless DISPLAY is set) several times and prints the medians of the
# process's CPU share (all threads: CPU time over wall time), the screen updates per second
# and the memory, idle on the board, unfocused and hidden, and how long the window stays
# black at start. A benchmark to read, not a test: the figures depend on the machine.
# Usage: tools/bench/idle.sh [--runs N] [--seconds S] [--settle S] [GAME]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs=3 seconds=10 settle=4 game="$root/build/quellmarch"
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
    *) game="$1"; shift ;;
  esac
done
[[ -x "$game" ]] || { echo "no game at $game (build it with ./scripts/setup release)" >&2; exit 2; }

source "$root/tools/bench/private_display.sh"
export XDG_DATA_HOME="$work/share" ALSOFT_DRIVERS=null

for run in $(seq "$runs"); do
  rm -rf "$work/share"
  /usr/bin/python3 "$root/tools/bench/idle_probe.py" "$game" "$seconds" "$settle" >>"$work/runs.jsonl"
  echo "run $run: $(tail -1 "$work/runs.jsonl")" >&2
done

/usr/bin/python3 - "$work/runs.jsonl" <<'PY'
import json, statistics, sys
runs = [json.loads(line) for line in open(sys.argv[1])]
def med(values):
    # Callers pass generators: take the values once, then leave out the missing ones.
    present = [v for v in values if v is not None]
    return statistics.median(present) if present else None
print(f"median of {len(runs)} runs")
print(f"{'state':<10} {'CPU share':>10} {'updates/s':>10} {'RSS MB':>8} {'private MB':>11}")
for state in ("idle", "unfocused", "hidden"):
    rows = [r[state] for r in runs if state in r]
    if rows:
        print(f"{state:<10} {med(r['cpu'] for r in rows):>10.3f} {med(r['fps'] for r in rows):>10.1f} "
              f"{med(r['rss_mb'] for r in rows):>8.1f} {med(r['private_mb'] for r in rows):>11.1f}")
print(f"launch to window mapped: {med(r['mapped_ms'] for r in runs)} ms; "
      f"to first picture: {med(r['first_picture_ms'] for r in runs)} ms; "
      f"black after mapping: {med(r['black_ms'] for r in runs)} ms")
PY
