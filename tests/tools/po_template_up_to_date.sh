#!/bin/bash
# The committed translation template is the one the tool makes from today's English sources.
set -euo pipefail
tool=$1 root=$2
made=$(mktemp)
trap 'rm -f "$made"' EXIT
"$tool" template "$root" "$made"
if ! diff -u "$root/po/quellmarch.pot" "$made"; then
  echo "po/quellmarch.pot is out of date: run  $tool template $root $root/po/quellmarch.pot" \
       "and merge it into the catalogues (msgmerge --update po/LL.po po/quellmarch.pot)" >&2
  exit 1
fi
