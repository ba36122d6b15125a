#!/usr/bin/env bash
# Runs inside Xvfb (see measure.sh): start-up, CPU at rest, peak memory over a whole
# scripted play and the time from each tap to its frame on screen.
set -euo pipefail
bin=$1
data=$2
play=$3    # the play-through script
rests=$4   # the rest-views script
whole=${5:-}  # the whole-game script, played once at each window size
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# CPU time of every thread of the process, in nanoseconds.
cpuNs() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
# Percent of one core the process used over the next 10 s.
rest() {
  local t0 t1
  t0=$(cpuNs "$1"); sleep 10; t1=$(cpuNs "$1")
  echo "scale=3; ($t1 - $t0) / 100000000" | bc
}
lines() { if [ -f "$1" ]; then wc -l < "$1"; else echo 0; fi; }
waitLines() { while [ "$(lines "$1")" -lt "$2" ]; do sleep 0.1; done; }
fresh() { rm -rf "$data/run"; mkdir -p "$data/run"; }

# exec to first drawn frame
for i in 1 2 3 4 5; do
  fresh
  s=$(date +%s%N); "$bin" --data-dir "$data/run" --exit-after-first-frame; e=$(date +%s%N)
  echo $(( (e - s) / 1000000 ))
done | median > "$data/start"

# CPU at rest on the menu (after the loader), a room with its clock and an open close-up
for i in 1 2 3; do
  fresh
  log=$data/run/rest-latency
  "$bin" --data-dir "$data/run" --window 480x800 --script "$rests" --latency-log "$log" & pid=$!
  sleep 12
  rest $pid > "$data/menu-cpu$i"
  awk '/VmHWM/ {print int($2 / 1024)}' /proc/$pid/status > "$data/menu-rss$i"
  waitLines "$log" 4; sleep 2; rest $pid > "$data/room-cpu$i"
  waitLines "$log" 6; sleep 2; rest $pid > "$data/closeup-cpu$i"
  wait $pid || { echo "the rest-views script failed" >&2; exit 1; }
done

# Plays SCRIPT in a WINDOW-sized window from a fresh data folder; writes its peak memory
# in MiB to RSS_FILE and "p95 worst taps" to TAPS_FILE, one figure per tap: its press,
# which the release follows in the same frame.
playOnce() {
  local window=$1 script=$2 rssFile=$3 tapsFile=$4 log=$data/run/latency
  fresh
  /usr/bin/time -f %M -o "$data/run/maxrss" "$bin" --data-dir "$data/run" --window "$window" --script "$script" \
    --latency-log "$log" || { echo "$script failed at $window" >&2; exit 1; }
  echo $(( $(cat "$data/run/maxrss") / 1024 )) > "$rssFile"
  awk '$1 == "down" {print $2}' "$log" | sort -n |
    awk '{a[NR] = $1} END {r = int(NR * 0.95); if (r < NR * 0.95) r++; printf "%.1f %.1f %d\n", a[r], a[NR], NR}' \
    > "$tapsFile"
}

# Whole plays: peak memory and tap-to-frame times at two window sizes
for window in 480x800 1080x1920; do
  for i in 1 2 3; do playOnce "$window" "$play" "$data/play-rss-$window-$i" "$data/taps-$window-$i"; done
done

# The whole game, once at each size: it waits out its 205 s on the wall clock.
if [ -n "$whole" ]; then
  # Its seconds of play are those the wall clock took, not the virtual clock's.
  grep -v -e '^expect Ads.timerunss' "$whole" > "$data/whole.txt"
  for window in 480x800 1080x1920; do
    playOnce "$window" "$data/whole.txt" "$data/whole-rss-$window" "$data/whole-taps-$window"
  done
fi

echo "exec to first frame: $(cat "$data/start") ms"
echo "CPU at rest on the menu: $(cat "$data"/menu-cpu* | median) % of one core"
echo "CPU at rest on a room, clock ticking: $(cat "$data"/room-cpu* | median) % of one core"
echo "CPU at rest on an open close-up: $(cat "$data"/closeup-cpu* | median) % of one core"
echo "peak resident memory on the menu: $(cat "$data"/menu-rss* | median) MiB"
for window in 480x800 1080x1920; do
  echo "peak resident memory over the play at $window: $(cat "$data"/play-rss-$window-* | median) MiB"
  echo "tap to frame drawn at $window ($(awk '{print $3}' "$data/taps-$window-1") taps):" \
    "95th percentile $(awk '{print $1}' "$data"/taps-$window-* | median) ms," \
    "worst $(awk '{print $2}' "$data"/taps-$window-* | median) ms"
done
if [ -n "$whole" ]; then
  for window in 480x800 1080x1920; do
    read -r p95 worst n < "$data/whole-taps-$window"
    echo "whole game at $window: peak resident memory $(cat "$data/whole-rss-$window") MiB;" \
      "tap to frame drawn ($n taps): 95th percentile $p95 ms, worst $worst ms"
  done
fi
