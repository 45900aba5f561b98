#!/usr/bin/env bash
# The level checker plays the shipped levels with its bot, prints one row per level and,
# with thresholds, a verdict per level, the "N passed, M failed" line and its exit status.
set -euo pipefail
checker="$(dirname "$1")/quellmarch-levelcheck"
levels="$(dirname "$1")/Data/levels"
[[ -d "$levels" ]] || levels="$(cd "$(dirname "$0")/../.." && pwd)/data/levels"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out" 2>/dev/null; exit 1; }

# Two levels; rows: level, games, win%, median moves, median seconds, dead%, stuck%, bonuses.
"$checker" --games 3 --seed 7 "$levels/1.txt" "$levels/2.txt" >"$work/out"
[[ $(head -1 "$work/out" | awk '{print $1, $2, $3}') == "level games win%" ]] || fail "header"
[[ $(grep -c '^[12]\.txt ' "$work/out") -eq 2 ]] || fail "one row per level"
awk 'NR > 1 && !($2 == 3 && $3 ~ /^[0-9]+$/ && $3 <= 100 && ($4 ~ /^[0-9.]+$/ || $4 == "-") &&
     $6 ~ /^[0-9]+$/ && $8 ~ /^[0-9]+$/) { bad = 1 } END { exit bad }' "$work/out" || fail "row format"

# Same seeds, same table.
"$checker" --games 3 --seed 7 "$levels/1.txt" "$levels/2.txt" >"$work/again"
cmp -s "$work/out" "$work/again" || fail "not repeatable"

# A folder gives every level in number order.
"$checker" --games 1 --moves 5 "$levels" >"$work/out"
expected=$(ls "$levels" | grep -c '\.txt$')
[[ $(tail -n +2 "$work/out" | wc -l) -eq $expected ]] || fail "a row per file of the folder"

# Thresholds every level meets: all pass, status 0.
printf '# level\tmin_win_rate\tmax_dead_rate\tmin_median_moves\tmax_median_moves\n*\t0\t1\t-\t-\n' >"$work/easy.tsv"
"$checker" --games 3 --require "$work/easy.tsv" "$levels/1.txt" "$levels/2.txt" >"$work/out" || fail "easy thresholds gave status $?"
[[ $(tail -1 "$work/out") == "2 passed, 0 failed" ]] || fail "pass line"
[[ $(grep -c ' pass$' "$work/out") -eq 2 ]] || fail "verdicts"

# A level-specific row wins over *: level 2 must be won in at most one move, and fails.
printf '*\t0\t1\t-\t-\n2\t0\t1\t-\t1\n' >"$work/hard.tsv"
status=0; "$checker" --games 3 --require "$work/hard.tsv" "$levels/1.txt" "$levels/2.txt" >"$work/out" || status=$?
[[ $status -eq 1 ]] || fail "a failing level gave status $status"
[[ $(tail -1 "$work/out") == "1 passed, 1 failed" ]] || fail "fail line"
grep -q '^2\.txt .*FAIL' "$work/out" || fail "level 2 not marked as failed"

# The optional sixth column limits the games cut off by the move cap: two moves win no level.
printf '1\t0\t1\t-\t-\t1\n2\t0\t1\t-\t-\t0\n' >"$work/stuck.tsv"
status=0; "$checker" --games 2 --moves 2 --require "$work/stuck.tsv" "$levels/1.txt" "$levels/2.txt" >"$work/out" || status=$?
[[ $status -eq 1 ]] || fail "stuck games over the limit gave status $status"
grep -q '^1\.txt .* pass$' "$work/out" || fail "level 1 allows stuck games"
grep -q '^2\.txt .*FAIL stuck rate 100% > 0%' "$work/out" || fail "level 2 not failed for its stuck games"

# Bad input: a broken threshold file and a missing path are usage errors.
printf '*\tlots\t1\t-\t-\n' >"$work/bad.tsv"
status=0; "$checker" --require "$work/bad.tsv" "$levels/1.txt" >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "bad threshold file gave status $status"
status=0; "$checker" "$work/no-such-level.txt" >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "missing path gave status $status"
echo "level checker reports and checks levels"
