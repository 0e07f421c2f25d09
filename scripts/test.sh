#!/usr/bin/env bash
# Sets up the machine, checks the formatting and the include arrows between the calculation's rooms,
# then builds and runs every test twice, in the development build and under AddressSanitizer +
# UndefinedBehaviorSanitizer, and last the fuzz targets
# (clang, libFuzzer) over their seed corpora and a fixed number of inputs from a fixed seed. Any
# failure, sanitizer report or broken invariant fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/check_rooms.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

for preset in dev asan fuzz; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
