#!/usr/bin/env bash
# Throughput and memory of kvarset-calc on a generated pipe schedule: cases of all five regimes as
# JSON Lines in, JSON Lines out, one core. Not run by the tests.
#
#   bash bench/cli_batch_bench.sh [path/to/kvarset-calc] [number of cases, default 100000]
set -euo pipefail
cd "$(dirname "$0")/.."

calc=${1:-}
if [ -z "$calc" ]; then
  for candidate in build/dev/tools/kvarset_calc/kvarset-calc build/*/tools/kvarset_calc/kvarset-calc; do
    if [ -x "$candidate" ]; then calc=$candidate; break; fi
  done
fi
[ -n "$calc" ] && [ -x "$calc" ] || { echo "kvarset-calc not found; build it or pass its path" >&2; exit 2; }
count=${2:-100000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A schedule that walks through the pick-list diameters, temperatures and toggles of every regime.
generate() {
  awk -v n="$1" 'BEGIN {
    split("15 (1/4'"'"'),18 (3/8'"'"'),25,32,45,57,76 (2 1/2'"'"'),89 (3'"'"'),108,133,159,219,273", d, ",");
    split("32,45,57,76 (2 1/2'"'"'),89 (3'"'"'),108,133,159,219,273", nd, ",");
    split("65,90,110", st, ",");
    for (i = 0; i < n; i++) {
      r = i % 5 + 1; k = int(i / 5);
      if (r == 1)
        printf "{\"regime\": 1, \"fields\": {\"AirTemp\": \"%d\", \"PipeDiameter\": \"%s\", \"CoolantTemp\": \"%d\"}, \"flags\": {\"Indoor\": %d, \"MetalCover\": %d, \"LongService\": %d}}\n",
          k % 30, d[k % 13 + 1], 50 + (k * 7) % 550, k % 2, int(k / 2) % 2, int(k / 4) % 2;
      else if (r == 2)
        printf "{\"regime\": 2, \"fields\": {\"AirTemp\": \"%d\", \"PipeDiameter\": \"%s\", \"CoolantTemp\": \"-%d\", \"RelHumidity\": \"%d\"}, \"flags\": {\"MetalCover\": %d}}\n",
          k % 40 - 10, d[k % 13 + 1], 20 + k % 30, 30 + k % 60, k % 2;
      else if (r == 3)
        printf "{\"regime\": 3, \"fields\": {\"AirTemp\": \"%d\", \"PipeDiameter\": \"%s\", \"CoolantTemp\": \"%d\", \"SurfaceTemp\": \"%d,5\"}, \"flags\": {\"Indoor\": %d, \"MetalCover\": %d}}\n",
          k % 25, d[k % 13 + 1], 100 + (k * 11) % 500, 40 + k % 20, k % 2, int(k / 2) % 2;
      else if (r == 4)
        printf "{\"regime\": 4, \"fields\": {\"AirTemp\": \"-%d\", \"PipeDiameter\": \"%s\", \"WallThickness\": \"%d,5\", \"WaterStartTemp\": \"%d\", \"StandstillHours\": \"%d\"}}\n",
          5 + k % 35, d[k % 9 + 5], 3 + k % 2, 5 + k % 15, 2 + k % 10;
      else
        printf "{\"regime\": 5, \"fields\": {\"GroundTemp\": \"%d\", \"NetworkDiameter\": \"%s\", \"SupplyTemp\": \"%s\", \"ChannelWidth\": \"%s\"}, \"flags\": {\"LongService\": %d}}\n",
          k % 10, nd[k % 10 + 1], st[k % 3 + 1], (k % 2 ? "0,555" : "1,2"), k % 2;
    }
  }'
}

# The same kind of schedule as a spreadsheet saves it: semicolons, decimal commas, one column per field
# and flag (empty where the regime has none), and a thickness to check in every tenth row.
generate_csv() {
  awk -v n="$1" 'BEGIN {
    split("15 (1/4'"'"'),18 (3/8'"'"'),25,32,45,57,76 (2 1/2'"'"'),89 (3'"'"'),108,133,159,219,273", d, ",");
    split("32,45,57,76 (2 1/2'"'"'),89 (3'"'"'),108,133,159,219,273", nd, ",");
    split("65,90,110", st, ",");
    print "regime;AirTemp;PipeDiameter;CoolantTemp;SurfaceTemp;RelHumidity;WallThickness;WaterStartTemp;StandstillHours;GroundTemp;NetworkDiameter;SupplyTemp;ChannelWidth;Indoor;MetalCover;LongService;check_thickness_mm";
    for (i = 0; i < n; i++) {
      r = i % 5 + 1; k = int(i / 5); check = (k % 10 == 0) ? 40 + k % 3 * 10 : "";
      if (r == 1)
        printf "1;%d;%s;%d;;;;;;;;;;%d;%d;%d;%s\n", k % 30, d[k % 13 + 1], 50 + (k * 7) % 550, k % 2, int(k / 2) % 2, int(k / 4) % 2, check;
      else if (r == 2)
        printf "2;%d;%s;-%d;;%d;;;;;;;;;%d;;%s\n", k % 40 - 10, d[k % 13 + 1], 20 + k % 30, 30 + k % 60, k % 2, check;
      else if (r == 3)
        printf "3;%d;%s;%d;\"%d,5\";;;;;;;;;%d;%d;;%s\n", k % 25, d[k % 13 + 1], 100 + (k * 11) % 500, 40 + k % 20, k % 2, int(k / 2) % 2, check;
      else if (r == 4)
        printf "4;-%d;%s;;;;\"%d,5\";%d;%d;;;;;;;;%s\n", 5 + k % 35, d[k % 9 + 5], 3 + k % 2, 5 + k % 15, 2 + k % 10, check;
      else
        printf "5;;;;;;;;;%d;%s;%s;%s;;;%d;%s\n", k % 10, nd[k % 10 + 1], st[k % 3 + 1], (k % 2 ? "\"0,555\"" : "\"1,2\""), k % 2, check;
    }
  }'
}

# One core: the program is single-threaded, and pinning keeps the figure honest on a busy machine.
pin=()
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null; then pin=(taskset -c 0); fi

# Runs one batch; prints "wall-seconds cpu-seconds peak-kB". GNU time measures when it is installed,
# else the wall clock and /proc do (the processor time is then not known and given as the wall time).
run_measured() {
  local input=$1 output=$2
  if /usr/bin/time -f '' true 2>/dev/null; then
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${pin[@]}" "$calc" --batch "$input" --output "$output" 2>/dev/null || true
    tail -n 1 "$work/time" | awk '{ print $1, $2 + $3, $4 }'
  else
    local start end pid peak=0 rss
    start=$(date +%s%N)
    "${pin[@]}" "$calc" --batch "$input" --output "$output" 2>/dev/null &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
      rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      [ -n "$rss" ] && peak=$rss
      sleep 0.01
    done
    wait "$pid" || true
    end=$(date +%s%N)
    awk -v ns=$((end - start)) -v kb="$peak" 'BEGIN { printf "%.3f %.3f %s\n", ns / 1e9, ns / 1e9, kb }'
  fi
}

generate "$count" > "$work/cases.jsonl"
generate $((count / 10)) > "$work/small.jsonl"
echo "kvarset-calc: $calc"
echo "cases: $count of five regimes, $(du -h "$work/cases.jsonl" | cut -f1) of JSON Lines in, JSON Lines out${pin:+, on one core}"

"$calc" --batch "$work/small.jsonl" --output /dev/null 2>/dev/null || true # warm the caches
read -r wall cpu rss_large < <(run_measured "$work/cases.jsonl" "$work/answers.jsonl")
answered=$(wc -l < "$work/answers.jsonl")
read -r _ _ rss_small < <(run_measured "$work/small.jsonl" "$work/small_answers.jsonl")

awk -v n="$answered" -v wall="$wall" -v cpu="$cpu" 'BEGIN {
  printf "answers: %d in %.2f s wall, %.2f s of processor time\n", n, wall, cpu
  printf "cases per second: %.0f by the wall clock, %.0f per second of processor time\n", n / wall, (cpu > 0 ? n / cpu : 0) }'
echo "peak memory: ${rss_large} kB for $count cases, ${rss_small} kB for $((count / 10)) cases"

generate_csv "$count" > "$work/cases.csv"
read -r wall cpu rss_csv < <(run_measured "$work/cases.csv" "$work/answers.csv")
answered=$(grep -c '^[1-5];' "$work/answers.csv" || true) # a message may span lines
awk -v n="$answered" -v wall="$wall" -v cpu="$cpu" -v kb="$rss_csv" 'BEGIN {
  printf "CSV: %d answers with their cylinders (a check in every tenth) in %.2f s wall, %.2f s of processor time, %s kB peak\n", n, wall, cpu, kb
  printf "CSV cases per second: %.0f by the wall clock, %.0f per second of processor time\n", n / wall, (cpu > 0 ? n / cpu : 0) }'
