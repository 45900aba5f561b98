#!/usr/bin/env bash
# The fifty campaign levels as the game ships them (build/Data/levels): each is played by the
# level checker's bot on the seeds 1..20 at the checker's own move cap and must meet its row
# of thresholds.tsv (win rate, dead boards, games cut off by the move cap, median moves): the
# table of data/levels/README.md, about 25 s of one core.
set -euo pipefail
bin="$(dirname "$1")"
levels="$bin/Data/levels"
[[ -d "$levels" ]] || levels="$(cd "$(dirname "$0")/../.." && pwd)/data/levels"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

for n in $(seq 1 50); do
  [[ -f "$levels/$n.txt" ]] || { echo "FAIL: level $n is missing from $levels"; exit 1; }
done
[[ ! -e "$levels/51.txt" ]] || { echo "FAIL: a level beyond the fifty of the campaign"; exit 1; }

status=0
"$bin/quellmarch-levelcheck" --games 20 --require "$levels/thresholds.tsv" "$levels" >"$out" || status=$?
cat "$out"
[[ $status -eq 0 ]] || { echo "FAIL: the checker gave status $status"; exit 1; }
# Every level has a row of its own (or the * row): fifty verdicts, all passed.
[[ $(tail -1 "$out") == "50 passed, 0 failed" ]] || { echo "FAIL: not every level was checked"; exit 1; }
echo "the campaign's levels meet their thresholds"
