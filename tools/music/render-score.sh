#!/usr/bin/env bash
# Renders one score to a finished looping Ogg Vorbis file, entirely offline:
#   abc2midi (score -> MIDI), fluidsynth fast render (MIDI -> float PCM, no audio device),
#   quellmarch-musicmaster (loop fold, loudness, encoding).
# Usage: render-score.sh SCORE.abc WORK_DIR OUTPUT.ogg MASTER_PROGRAM SOUNDFONT
set -euo pipefail
score="$1" work="$2" output="$3" master="$4" soundfont="$5"
name="$(basename "$score" .abc)"
mkdir -p "$work" "$(dirname "$output")"
abc2midi "$score" -o "$work/$name.mid" > "$work/$name.abc2midi.log" 2>&1 || {
  cat "$work/$name.abc2midi.log" >&2; exit 1; }
if grep -q -i "error" "$work/$name.abc2midi.log"; then cat "$work/$name.abc2midi.log" >&2; exit 1; fi
fluidsynth -ni -q -F "$work/$name.f32" -r 44100 -g 0.5 \
  -o audio.file.type=raw -o audio.file.format=float -o synth.cpu-cores=1 \
  "$soundfont" "$work/$name.mid" > "$work/$name.fluidsynth.log" 2>&1
"$master" "$work/$name.f32" "$work/$name.mid" "$score" "$output"
rm -f "$work/$name.f32"
