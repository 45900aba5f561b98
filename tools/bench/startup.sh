#!/usr/bin/env bash
# How quickly the game is ready and how much memory it takes to get there: runs the real game
# in a window (under a private Xvfb unless DISPLAY is set) N times up to its first frame of
# the title, and prints the medians (and ranges) of the trace's `loaded MS` (process start
# to the end of loading) and `peakrss KB` (peak resident memory), with the machine's load.
# A benchmark to read, not a test: the figures depend on the machine and what else runs.
# Usage: tools/bench/startup.sh [--runs N] [--frames F] [GAME]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
runs=7 frames=1 game="$root/build/quellmarch"
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    -h|--help) sed -n '2,7p' "$0"; exit 0 ;;
    *) game="$1"; shift ;;
  esac
done
[[ -x "$game" ]] || { echo "no game at $game (build it with ./scripts/setup release)" >&2; exit 2; }

source "$root/tools/bench/private_display.sh"
# A fresh player folder each run (a first start), and OpenAL's null device so music is
# really decoded and mixed without a sound card.
export XDG_DATA_HOME="$work/share" ALSOFT_DRIVERS=null

load_before="$(cut -d' ' -f1 /proc/loadavg)"
for run in $(seq "$runs"); do
  rm -rf "$work/share"
  "$game" --frames "$frames" --trace "$work/trace" >/dev/null 2>&1 || { echo "run $run failed" >&2; exit 1; }
  loaded="$(awk '$1 == "loaded" {print $2}' "$work/trace")"
  peak="$(awk '$1 == "peakrss" {print $2}' "$work/trace")"
  echo "run $run: loaded $loaded ms, peak resident $peak KB" >&2
  echo "$loaded $peak" >>"$work/runs"
done
load_after="$(cut -d' ' -f1 /proc/loadavg)"

summary() {  # column of $work/runs -> "median (min..max)"
  sort -n -k"$1" "$work/runs" | awk -v c="$1" '{ v[NR] = $c } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%s (%s..%s)", m, v[1], v[NR] }'
}
echo "median of $runs runs, load average $load_before -> $load_after on $(nproc) cores"
echo "loaded (ms from process start):  $(summary 1)"
echo "peak resident memory (KB):       $(summary 2)"
