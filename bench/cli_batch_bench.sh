#!/usr/bin/env bash
# Throughput and memory of kvarset-calc on a generated pipe schedule of all five regimes, as JSON Lines
# and as CSV: one job pinned to one core, with and without the trail, under SP 61 against SNiP for the
# same regimes, SP 61's regime 3 against its regime 1 over the same pipes, against calc_bench's
# calculation of a line, and on every core with --jobs, as JSON Lines and as CSV. Not run by the tests.
#
#   bash bench/cli_batch_bench.sh [path/to/kvarset-calc] [cases, default 100000] [cases for --jobs, default 1000000]
#
# ONE_CORE=9 pins the one-job figures to core 9 instead of core 0; JOBS_CORES=9-14 runs the --jobs
# figures pinned to those cores, as many jobs as cores, against one job pinned among them: on a machine
# shared with others, the cores nobody else uses.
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
jobs_count=${3:-1000000}
cores=$(nproc 2>/dev/null || echo 1)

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

# One job on one core (ONE_CORE, else core 0): pinning keeps the figures honest on a busy machine.
pin=()
one_core=${ONE_CORE:-0}
if command -v taskset >/dev/null && taskset -c "$one_core" true 2>/dev/null; then pin=(taskset -c "$one_core"); fi
# The cores of the --jobs figures: every core, not pinned, unless JOBS_CORES names some.
jobs_pin=()
if [ -n "${JOBS_CORES:-}" ]; then
  jobs_pin=(taskset -c "$JOBS_CORES")
  cores=$(taskset -c "$JOBS_CORES" nproc)
fi

# Runs one batch (input, output, then kvarset-calc's further arguments), on one core unless told
# "all" first (then on the --jobs cores); prints "wall-seconds cpu-seconds peak-kB". GNU time measures when it is installed, else
# the wall clock and /proc do (the processor time is then not known and given as the wall time).
run_measured() {
  local on=("${pin[@]}")
  if [ "$1" = all ]; then on=("${jobs_pin[@]}"); shift; fi
  local input=$1 output=$2
  shift 2
  if /usr/bin/time -f '' true 2>/dev/null; then
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${on[@]}" "$calc" --batch "$input" --output "$output" "$@" 2>/dev/null || true
    tail -n 1 "$work/time" | awk '{ print $1, $2 + $3, $4 }'
  else
    local start end pid peak=0 rss
    start=$(date +%s%N)
    "${on[@]}" "$calc" --batch "$input" --output "$output" "$@" 2>/dev/null &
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

# Processor seconds of one job on one core for a batch.
cpu_of() {
  local _ cpu
  read -r _ cpu _ < <(run_measured "$1" "$work/answers.tmp" --jobs 1)
  echo "$cpu"
}

# The least processor seconds of three such runs: a ratio of two short runs wants the noise out.
best_cpu_of() {
  local best="" cpu
  for _ in 1 2 3; do
    cpu=$(cpu_of "$1")
    best=$(awk -v a="$cpu" -v b="$best" 'BEGIN { print (b == "" || a < b) ? a : b }')
  done
  echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

generate "$count" > "$work/cases.jsonl"
generate $((count / 10)) > "$work/small.jsonl"
echo "kvarset-calc: $calc"
echo "cases: $count of five regimes, $(du -h "$work/cases.jsonl" | cut -f1) of JSON Lines in, JSON Lines out${pin:+, one job on one core}"

"$calc" --batch "$work/small.jsonl" --output /dev/null 2>/dev/null || true # warm the caches
read -r wall cpu rss_large < <(run_measured "$work/cases.jsonl" "$work/answers.jsonl" --jobs 1)
json_cpu=$cpu
answered=$(wc -l < "$work/answers.jsonl")
read -r _ _ rss_small < <(run_measured "$work/small.jsonl" "$work/small_answers.jsonl" --jobs 1)

awk -v n="$answered" -v wall="$wall" -v cpu="$cpu" 'BEGIN {
  printf "answers: %d in %.2f s wall, %.2f s of processor time\n", n, wall, cpu
  printf "cases per second: %.0f by the wall clock, %.0f per second of processor time\n", n / wall, (cpu > 0 ? n / cpu : 0) }'
echo "peak memory: ${rss_large} kB for $count cases, ${rss_small} kB for $((count / 10)) cases"

generate_csv "$count" > "$work/cases.csv"
read -r wall cpu rss_csv < <(run_measured "$work/cases.csv" "$work/answers.csv" --jobs 1)
csv_cpu=$cpu
answered=$(grep -c '^[1-5];' "$work/answers.csv" || true) # a message may span lines
awk -v n="$answered" -v wall="$wall" -v cpu="$cpu" -v kb="$rss_csv" 'BEGIN {
  printf "CSV: %d answers with their cylinders (a check in every tenth) in %.2f s wall, %.2f s of processor time, %s kB peak\n", n, wall, cpu, kb
  printf "CSV cases per second: %.0f by the wall clock, %.0f per second of processor time\n", n / wall, (cpu > 0 ? n / cpu : 0) }'

# SP 61: regime 3 sizes each pipe twice (the surface asked for and the norm, as regime 1 sizes it), so a
# batch of its cases is weighed against one of regime 1's over the same pipes, beyond the pick list too.
generate_sp61() {
  awk -v n="$1" -v regime="$2" 'BEGIN {
    split("25;57;108;159;219;273;323,9;426;530;720;1020;1420", d, ";");
    split("europe,ural,far-east,far-north", region, ",");
    for (i = 0; i < n; i++) {
      surface = regime == 3 ? sprintf(", \"SurfaceTemp\": \"%d\"", 30 + i % 30) : "";
      printf "{\"regime\": %d, \"norm\": \"sp61\", \"region\": \"%s\", \"supports\": \"%s\", \"fields\": {\"AirTemp\": \"%d\", \"PipeDiameter\": \"%s\", \"CoolantTemp\": \"%d\"%s}, \"flags\": {\"Indoor\": %d, \"MetalCover\": %d, \"LongService\": %d}}\n",
        regime, region[i % 4 + 1], (int(i / 4) % 2 ? "hangers" : "movable"), 10 + i % 15, d[i % 12 + 1],
        100 + (i * 7) % 500, surface, int(i / 8) % 2, int(i / 16) % 2, int(i / 32) % 2;
    }
  }'
}
sp61_count=$((count / 5))
generate_sp61 "$sp61_count" 1 > "$work/sp61_regime1.jsonl"
generate_sp61 "$sp61_count" 3 > "$work/sp61_regime3.jsonl"
read -r wall1 cpu1 _ < <(run_measured "$work/sp61_regime1.jsonl" "$work/sp61_answers1.jsonl" --jobs 1)
read -r wall3 cpu3 _ < <(run_measured "$work/sp61_regime3.jsonl" "$work/sp61_answers3.jsonl" --jobs 1)
governed=$(grep -c '"governed_by":"norm_heat_flux"' "$work/sp61_answers3.jsonl" || true)
awk -v n="$sp61_count" -v w1="$wall1" -v c1="$cpu1" -v w3="$wall3" -v c3="$cpu3" -v g="$governed" 'BEGIN {
  printf "SP 61, regime 1: %d cases in %.2f s wall, %.2f s of processor time (%.0f cases/s)\n", n, w1, c1, n / w1
  printf "SP 61, regime 3: %d cases in %.2f s wall, %.2f s of processor time (%.0f cases/s), the norm governing %d\n", n, w3, c3, n / w3, g
  printf "SP 61, regime 3 against regime 1: %.2f times the processor time (the goal: at most 2)\n", (c1 > 0 ? c3 / c1 : 0) }'

# The same batches asking for the trail of every case.
sed 's/}$/, "trail": true}/' "$work/cases.jsonl" > "$work/trail.jsonl"
awk 'NR == 1 { print $0 ";trail"; next } { print $0 ";1" }' "$work/cases.csv" > "$work/trail.csv"
json_trail_cpu=$(cpu_of "$work/trail.jsonl")
csv_trail_cpu=$(cpu_of "$work/trail.csv")
echo "trail on: JSON Lines $(ratio "$json_trail_cpu" "$json_cpu") times the processor time without it" \
  "($json_trail_cpu s), CSV $(ratio "$csv_trail_cpu" "$csv_cpu") times ($csv_trail_cpu s)"

# Regimes 1 and 3 of a batch three times as long, as they are (SNiP) and under SP 61, the best of three
# runs each: on the 40 % of the batch alone the timer's 10 ms steps and the noise hid the difference.
generate $((count * 3)) | grep -E '^\{"regime": [13],' > "$work/snip.jsonl"
sed 's/^{/{"norm": "sp61", /' "$work/snip.jsonl" > "$work/sp61.jsonl"
snip_cpu=$(best_cpu_of "$work/snip.jsonl")
sp61_cpu=$(best_cpu_of "$work/sp61.jsonl")
echo "SP 61: $(ratio "$sp61_cpu" "$snip_cpu") times the processor time of SNiP for the same $(wc -l < "$work/snip.jsonl") cases of regimes 1 and 3" \
  "($sp61_cpu s against $snip_cpu s)"

# A batch line against the calculation alone: calc_bench's calculate command with cylinder and check,
# without the trail, averaged over the five regimes as the batch mixes them.
calc_bench=$(dirname "$calc")/../../bench/calc_bench
if [ -x "$calc_bench" ]; then
  line_ns=$("$calc_bench" --benchmark_filter='BM_CalculateWithCylinderAndCheckNoTrail/' --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_CalculateWithCylinderAndCheckNoTrail/ { sum += $4; n++ } END { if (n) printf "%.0f", sum / n }')
  awk -v ns="$line_ns" -v cpu="$json_cpu" -v csv="$csv_cpu" -v n="$count" 'BEGIN {
    printf "a batch line: %.2f us of processor time as JSON Lines, %.2f us as CSV; calc_bench calculates it in %.2f us: %.2f and %.2f times\n",
      cpu / n * 1e6, csv / n * 1e6, ns / 1000, cpu / n * 1e9 / ns, csv / n * 1e9 / ns }'
else
  echo "calc_bench not built beside kvarset-calc: no figure for a line against the calculation alone"
fi

# Every core: one job against --jobs $cores on a larger batch, as JSON Lines and as CSV. The answers go
# to /dev/null, as writing a gigabyte of them to a file would time the disk; the bytes are compared on
# the first batches. Other programs running meanwhile lower the figure: the load average says how busy
# the machine was just before.
generate "$jobs_count" > "$work/jobs.jsonl"
generate_csv "$jobs_count" > "$work/jobs.csv"
where=${JOBS_CORES:+ on cores $JOBS_CORES}
for format in jsonl csv; do
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  read -r one_wall one_cpu one_rss < <(run_measured all "$work/jobs.$format" /dev/null --jobs 1)
  read -r all_wall all_cpu all_rss < <(run_measured all "$work/jobs.$format" /dev/null --jobs "$cores")
  run_measured all "$work/cases.$format" "$work/jobs_all.$format" --jobs "$cores" > /dev/null
  same=$(cmp -s "$work/answers.$format" "$work/jobs_all.$format" && echo "the same bytes" || echo "DIFFERENT bytes")
  name=$([ "$format" = csv ] && echo CSV || echo "JSON Lines")
  awk -v f="$name" -v n="$jobs_count" -v j="$cores" -v w1="$one_wall" -v wj="$all_wall" -v c1="$one_cpu" -v cj="$all_cpu" \
      -v k1="$one_rss" -v kj="$all_rss" -v same="$same" -v c="$count" -v where="$where" -v load="$load" 'BEGIN {
    printf "%s, --jobs %d%s on %d cases: %.2f s wall against %.2f s with one job, %.1f times as fast (%.2f s of processor time against %.2f s); peak memory %d kB (one job %d kB); %d cases on %d jobs give %s as on one; load average before: %s\n",
      f, j, where, n, wj, w1, (wj > 0 ? w1 / wj : 0), cj, c1, kj, k1, c, j, same, load }'
done
echo "load average after measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
