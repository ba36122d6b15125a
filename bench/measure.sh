#!/usr/bin/env bash
# Start-up time, CPU at rest and peak memory of the desktop app under Xvfb with the dummy
# audio driver; medians of 5 runs. Run after scripts/setup.sh: bench/measure.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/quillbrook
export SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() {
  # exec to first drawn frame
  for i in 1 2 3 4 5; do
    s=$(date +%s%N); "$bin" --data-dir "$data" --exit-after-first-frame; e=$(date +%s%N)
    echo $(( (e - s) / 1000000 ))
  done | median > "$data/start"
  # CPU at rest on the menu (after the loader) and peak memory
  for i in 1 2 3 4 5; do
    "$bin" --data-dir "$data" & pid=$!
    sleep 12
    t0=$(awk '{print $14+$15}' /proc/$pid/stat); sleep 10; t1=$(awk '{print $14+$15}' /proc/$pid/stat)
    hz=$(getconf CLK_TCK)
    echo "scale=3; ($t1 - $t0) * 100 / $hz / 10" | bc > "$data/cpu$i"
    awk '/VmHWM/ {print int($2/1024)}' /proc/$pid/status > "$data/rss$i"
    kill $pid; wait $pid 2>/dev/null || true
  done
  echo "exec to first frame: $(cat "$data/start") ms"
  echo "CPU at rest on the menu: $(cat "$data"/cpu* | median) % of one core"
  echo "peak resident memory: $(cat "$data"/rss* | median) MiB"
}
export -f measure median
export bin data
xvfb-run -a -s "-screen 0 800x900x24" bash -c measure
# A scripted play-through on the virtual clock.
s=$(date +%s%N); "$bin" --headless --data-dir "$data" --script tests/scripts/playthrough.txt > /dev/null; e=$(date +%s%N)
echo "scripted play-through: $(( (e - s) / 1000000 )) ms"
rm -rf "$data"
