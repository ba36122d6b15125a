#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour checks on) into
# build-fuzz/ and runs each from its seed corpus in tests/fuzz/corpus/.
#   tests/fuzz/run.sh              each target for 15 s (the test command's short run)
#   tests/fuzz/run.sh 600          each for 600 s
#   FUZZ_RUNS=1000000 tests/fuzz/run.sh   each for that many executions, however long
# New inputs found are kept in build-fuzz/corpus/; a crash, sanitizer report or hang stops
# the run with the input that caused it written to build-fuzz/ and a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-15}
jobs=${JOBS:-4}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQB_FUZZ=ON -DQB_TESTS=OFF > /dev/null
cmake --build build-fuzz -j "$jobs" --target record_fuzz settings_fuzz script_fuzz > /dev/null
limit=(-max_total_time="$seconds")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
for target in record settings script; do
  # A script's lines each run the game: short scripts keep a run about the reader.
  extra=()
  [ "$target" = script ] && extra=(-max_len=1024)
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  # -close_fd_mask=3 silences the game's own log lines; libFuzzer keeps its output and the
  # sanitizers' reports on a descriptor of its own.
  log=build-fuzz/$target.log
  if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
      "build-fuzz/tests/fuzz/${target}_fuzz" "${limit[@]}" "${extra[@]}" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" "tests/fuzz/corpus/$target" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $target failed (log: $log)"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target: $runs executions, no crash, no sanitizer report, no hang"
done
