#!/bin/bash
# Every catalogue passes msgfmt --check, as translation platforms run it.
set -uo pipefail
folder=$1
status=0
count=0
for po in "$folder"/*.po; do
  [ -e "$po" ] || continue
  count=$((count + 1))
  msgfmt --check --output-file=/dev/null "$po" || { echo "msgfmt --check fails on $po" >&2; status=1; }
done
[ "$count" -gt 0 ] || { echo "no catalogue in $folder" >&2; exit 1; }
exit $status
