#!/usr/bin/env bash
# Runs inside Xvfb (see measure.sh): start-up, CPU at rest and peak memory of the desktop app.
set -euo pipefail
bin=$1
data=$2
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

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
