#!/usr/bin/env bash
# Runs one fuzz target: first over every input of its seed corpus (any crash there is a
# regression), then for SECONDS more on new inputs. New inputs go to WORK, never into the
# repository's corpus. With --fresh, WORK starts empty, so that the run takes the same
# short time however long earlier runs grew their corpus (the test suite's smoke run).
# Usage: run_fuzz.sh [--fresh] TARGET CORPUS WORK SECONDS [libFuzzer options]
set -euo pipefail
fresh=0
if [[ "${1:-}" == --fresh ]]; then fresh=1; shift; fi
target="$1" corpus="$2" work="$3" seconds="$4"
shift 4
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
((fresh)) && rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes"
# libvorbisfile leaks a few bytes on some broken files; see the suppression file.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Targets whose costly faults lie in long inputs may try inputs that long (max_len.txt).
max_len=()
length="$(awk -v t="$(basename "$corpus")" '$1 == t { print $2 }' "$here/max_len.txt")"
[[ -n "$length" ]] && max_len=(-max_len="$length")
# One input may take at most 10 s and 2 GB: a slow or greedy input is a fault to mend.
exec "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "${max_len[@]}" "$@" "$work/corpus" "$corpus"
