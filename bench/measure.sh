#!/usr/bin/env bash
# Start-up time, CPU at rest and peak memory of the desktop app under Xvfb with the dummy
# audio driver; medians of 5 runs. Run after scripts/setup.sh: bench/measure.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/quillbrook
export SDL_AUDIODRIVER=dummy
data=$(mktemp -d)

xvfb-run -a -s "-screen 0 800x900x24" bench/desktop_figures.sh "$bin" "$data"
# A scripted play-through on the virtual clock, on a first launch (no rating prompt yet).
rm -rf "$data" && mkdir -p "$data"
s=$(date +%s%N); "$bin" --headless --data-dir "$data" --script tests/scripts/playthrough.txt > /dev/null; e=$(date +%s%N)
echo "scripted play-through: $(( (e - s) / 1000000 )) ms"
rm -rf "$data"
