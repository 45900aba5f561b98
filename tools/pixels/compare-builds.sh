#!/usr/bin/env bash
# Shows whether two builds of the game look and play alike: each recording in
# tools/pixels/recordings is replayed by both builds in a real window (under a private Xvfb
# unless DISPLAY is set, with OpenAL's null device) and headless, and the tool prints a
# table of the screenshots taken at the same frames (pixels that differ, and where), the
# screen and `board` digest at each of those frames, and whether the traces of the whole
# runs match (headless, the trace's `draws` digest covers everything drawn in every frame).
# A replay fixes the clock and the input of every frame, so two builds that behave alike give
# the same pictures pixel for pixel; a replay whose game leaves the recorded digests (checked
# every two seconds of its clock) ends with status 3, which the table reports.
#
# Usage: tools/pixels/compare-builds.sh [--record GAME] OLD_GAME NEW_GAME OUTDIR [NAME...]
#   NAME      a recording of tools/pixels/recordings (default: all of them)
#   --record  makes each recording again from its script (NAME.txt) with GAME first, for when
#             an intended change to the game leaves the stored ones behind
# A recording NAME is NAME.rec (what is replayed), NAME.txt (the `--input` script it was
# recorded from), NAME.args (the options it is recorded with; replays take the seed and the
# length from the recording), NAME.shots (the frames compared) and, when present, NAME.save
# (files put in the save folder before each run). OUTDIR receives old/ and new/ (pictures,
# traces), diff-*.png for each picture that differs, and report.txt.
# Exit status: 0 when everything matches, 1 when something differs, 2 when a run failed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
recordings="$here/recordings"
record_with=""
usage() { sed -n '12,21p' "$0"; exit 2; }
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --record) record_with="$(realpath "$2")"; shift 2 ;;
    --help) usage ;;
    *) echo "unknown option $1" >&2; usage ;;
  esac
done
(($# >= 3)) || usage
old="$(realpath "$1")" new="$(realpath "$2")" out="$3"
shift 3
for game in "$old" "$new" ${record_with:+"$record_with"}; do
  [[ -x "$game" ]] || { echo "no game at $game" >&2; exit 2; }
done
names=("$@")
if ((${#names[@]} == 0)); then
  for script in "$recordings"/*.txt; do names+=("$(basename "$script" .txt)"); done
fi
mkdir -p "$out/old" "$out/new"
out="$(realpath "$out")"
# Marks of an earlier comparison in the same folder would pass for this one's.
rm -f "$out"/diff-*.png

source "$root/tools/bench/private_display.sh"
export ALSOFT_DRIVERS=null LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/share"

fresh_save() {  # name: an empty save folder holding the recording's files
  rm -rf "$XDG_DATA_HOME"
  mkdir -p "$XDG_DATA_HOME/Zorvane Games/Quellmarch"
  [[ -d "$recordings/$1.save" ]] && cp -r "$recordings/$1.save/." "$XDG_DATA_HOME/Zorvane Games/Quellmarch/"
  return 0
}
record_args() { [[ -f "$recordings/$1.args" ]] && cat "$recordings/$1.args"; return 0; }
# The recording holds the seed and the length; the other options must be given again.
replay_args() { record_args "$1" | awk '{ for (i = 1; i <= NF; ++i) if ($i == "--seed" || $i == "--frames") ++i; else printf "%s ", $i }'; }
shot_frames() { awk '!/^#/ && NF { print $1 }' "$recordings/$1.shots"; }

failed=0
for name in "${names[@]}"; do
  [[ -f "$recordings/$name.shots" ]] || { echo "no recording $name in $recordings" >&2; exit 2; }
  if [[ -n "$record_with" ]]; then
    # Without a length the recording run would never end.
    [[ " $(record_args "$name") " == *" --frames "* ]] || { echo "$name.args gives no --frames" >&2; exit 2; }
    fresh_save "$name"
    # shellcheck disable=SC2046
    "$record_with" --headless $(record_args "$name") --input "$recordings/$name.txt" \
      --record "$recordings/$name.rec" >/dev/null || { echo "recording $name failed" >&2; exit 2; }
  fi
  read -r -a args <<<"$(replay_args "$name")"
  mapfile -t frames < <(shot_frames "$name")
  for side in old new; do
    game="$old"; [[ "$side" == new ]] && game="$new"
    dir="$out/$side"
    echo "$name: $side build, in a window ($game)" >&2
    shots=()
    for frame in "${frames[@]}"; do shots+=(--screenshot "$frame:$dir/$name-$frame.png"); done
    fresh_save "$name"
    status=0
    "$game" "${args[@]}" --replay "$recordings/$name.rec" --trace "$dir/$name.window.trace" "${shots[@]}" \
      >"$dir/$name.window.log" 2>&1 || status=$?
    echo "$status" >"$dir/$name.window.status"
    ((status == 0 || status == 3)) || failed=1
    echo "$name: $side build, headless" >&2
    fresh_save "$name"
    status=0
    "$game" --headless "${args[@]}" --replay "$recordings/$name.rec" --trace "$dir/$name.headless.trace" \
      >"$dir/$name.headless.log" 2>&1 || status=$?
    echo "$status" >"$dir/$name.headless.status"
    ((status == 0 || status == 3)) || failed=1
    # The screen and the board at each picture's frame.
    for frame in "${frames[@]}"; do
      fresh_save "$name"
      "$game" --headless "${args[@]}" --replay "$recordings/$name.rec" --frames "$frame" \
        --trace "$dir/$name-$frame.trace" >/dev/null 2>&1 || true
    done
  done
done

status=0
python3 "$here/compare_shots.py" "$out" "$recordings" "${names[@]}" | tee "$out/report.txt" || status=$?
((failed)) && { echo "a run failed: see the .log files in $out" >&2; exit 2; }
exit "$status"
