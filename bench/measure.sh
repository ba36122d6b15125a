#!/usr/bin/env bash
# Start-up time, CPU at rest, peak memory over a play-through and over the whole game, and
# tap-to-frame times of the desktop app under Xvfb with the dummy audio driver; medians of
# 5 runs for start-up, of 3 for the rest. Run after scripts/setup.sh: bench/measure.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/quillbrook
export SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

xvfb-run -a -s "-screen 0 1200x2000x24" \
  bench/desktop_figures.sh "$bin" "$data" tests/scripts/playthrough.txt bench/rest_views.txt tests/scripts/whole_game.txt
# The same play-through on the virtual clock, on a first launch (no rating prompt yet).
mkdir -p "$data/headless"
s=$(date +%s%N); "$bin" --headless --data-dir "$data/headless" --script tests/scripts/playthrough.txt > /dev/null; e=$(date +%s%N)
echo "scripted play-through, virtual clock: $(( (e - s) / 1000000 )) ms"
