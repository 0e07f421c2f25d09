#!/usr/bin/env bash
# Runs a fuzz target over its seed corpus, then `runs` generated inputs from a fixed seed. What the
# run finds new goes into a folder of its own that is removed afterwards, so the seed corpus stays
# as it is in the repository and every run starts from the same inputs and finds the same.
set -euo pipefail
target=$1
corpus=$2
runs=$3

here=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$target" -seed=1 -runs="$runs" -max_len=2048 -timeout=20 -rss_limit_mb=2048 \
  -artifact_prefix="$work/" "$work" "$corpus" >"$work/log" 2>&1; then
  tail -n 60 "$work/log"
  for file in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$file" ] || continue
    cp "$file" "$here/"
    echo "the input that failed, kept as $here/$(basename "$file"):"
    od -c "$file" | head -n 20
  done
  exit 1
fi
grep -E '^Done [0-9]+ runs' "$work/log"
