#!/usr/bin/env bash
# Start-up of the kvarset window against a bare Qt Widgets window of the same size: the two programs
# run in turn, several times; each run gives the time from its launch to the end of its first paint,
# the processor time used by then and the resident memory at that moment (bench/startup_probe.cpp,
# preloaded). Prints the medians and the ratios kvarset / bare window. The processor time is the
# steadier figure on a busy machine. Not run by the tests.
#
#   bash bench/startup_bench.sh [build folder, default build/dev] [pairs of runs, default 20]
#   KVARSET=path/to/another/kvarset bash bench/startup_bench.sh   (an earlier build, to compare)
#
# The offscreen platform draws unless QT_QPA_PLATFORM says otherwise; to start against an X server:
#   QT_QPA_PLATFORM=xcb xvfb-run -a bash bench/startup_bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/dev}
pairs=${2:-20}
kvarset=${KVARSET:-$build/ui/kvarset}
bare=$build/bench/bare_window
probe=$build/bench/libstartup_probe.so
for file in "$kvarset" "$bare" "$probe"; do
  [ -e "$file" ] ||
    { echo "not built: $file (cmake --build <dir> --target kvarset bare_window startup_probe)" >&2; exit 2; }
done
probe=$(realpath "$probe") # LD_PRELOAD wants a path that does not depend on the folder
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs `$1` once; appends "wall-ms processor-ms kB" to `$2`.
measure() {
  local line
  line=$(STARTUP_T0=$EPOCHREALTIME LD_PRELOAD=$probe "$1" 2>/dev/null | grep '^first-paint' || true)
  [ -n "$line" ] || { echo "$1 ended without painting a window" >&2; exit 1; }
  awk '{ print $2, $4, $6 }' <<<"$line" >>"$2"
}

# Warm the file cache and the font cache before counting.
measure "$bare" "$work/warm"
measure "$kvarset" "$work/warm"
for ((i = 0; i < pairs; i++)); do
  measure "$kvarset" "$work/kvarset"
  measure "$bare" "$work/bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
column() { cut -d' ' -f"$2" "$work/$1" | median; }

echo "platform: $QT_QPA_PLATFORM; $pairs pairs of runs in turn; medians"
awk -v kw="$(column kvarset 1)" -v bw="$(column bare 1)" -v kc="$(column kvarset 2)" -v bc="$(column bare 2)" \
    -v km="$(column kvarset 3)" -v bm="$(column bare 3)" 'BEGIN {
  printf "                          kvarset   bare window   ratio\n"
  printf "time to first paint    %7.1f ms  %7.1f ms    %.2f\n", kw, bw, kw / bw
  printf "processor time by then %7.1f ms  %7.1f ms    %.2f\n", kc, bc, kc / bc
  printf "memory at first paint  %7.0f kB  %7.0f kB    %.2f\n", km, bm, km / bm }'
