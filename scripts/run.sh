#!/usr/bin/env bash
# Sets up the machine, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"

program=build/dev/ui/kvarset
if [ ! -x "$program" ]; then
  echo "Built the calculation core and its tests; the window is not part of this build yet."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  echo "There is no display here: run this from a desktop session, or under Xvfb with: xvfb-run -a $program"
  exit 1
fi
exec "$program"
