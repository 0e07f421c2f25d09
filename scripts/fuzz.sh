#!/usr/bin/env bash
# Fuzzes every target of tests/fuzz for longer than the test command does, one target after the
# other with one worker each:
#   bash scripts/fuzz.sh [seconds per target, default 300]
# Each target grows its own corpus in build/fuzz/corpus/<target>, starting from the seeds in
# tests/fuzz/corpus, and writes what breaks it to build/fuzz/findings/<target>. Prints, per target,
# the seconds it ran, the inputs it ran and its findings; exits 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
case $seconds in
'' | *[!0-9]*)
  echo "usage: $0 [seconds per target]" >&2
  exit 2
  ;;
esac

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=(fuzz_field_exchange fuzz_regime1 fuzz_regime2 fuzz_regime3 fuzz_regime4 fuzz_regime5
  fuzz_jsonl_batch fuzz_csv_batch fuzz_schedule_text)
build=build/fuzz
# A target built but left out of the list would never be fuzzed for long.
for built in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$built" ] && [ -f "$built" ] || continue
  case " ${targets[*]} " in
  *" $(basename "$built") "*) ;;
  *)
    echo "$(basename "$built") is built but not in the list of $0" >&2
    exit 2
    ;;
  esac
done
found=0
summary=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  log=$build/findings/$target.log
  echo "== $target: $seconds s"
  started=$(date +%s)
  status=0
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=2048 -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  ran=$(($(date +%s) - started))
  runs=$(grep -oE '^stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
  runs=${runs:-$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#')}
  count=$(find "$findings" -type f | wc -l)
  if [ "$status" -ne 0 ] || [ "$count" -gt 0 ]; then
    found=1
    tail -n 30 "$log"
  fi
  summary+=("$(printf '%-20s %6s s %12s runs %3s findings %6s corpus' "$target" "$ran" "${runs:-?}" "$count" \
    "$(find "$corpus" -type f | wc -l)")")
done

echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$found"
