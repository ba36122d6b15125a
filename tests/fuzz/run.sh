#!/usr/bin/env bash
# Builds the libFuzzer targets in build-sanitize/ (clang, address and undefined-behaviour
# checks on; scripts/configure-sanitize.sh) and runs them side by side, each from its seed
# corpus in tests/fuzz/corpus/.
#   tests/fuzz/run.sh              each target for 15 s (the test command's short run)
#   tests/fuzz/run.sh 600          each for 600 s
#   FUZZ_RUNS=1000000 tests/fuzz/run.sh   each for that many executions, however long
# New inputs found are kept in build-sanitize/corpus/; a crash, sanitizer report or hang fails
# the run with the input that caused it written to build-sanitize/ and a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-15}
jobs=${JOBS:-4}
build=build-sanitize
targets=(record settings script)
scripts/configure-sanitize.sh
cmake --build "$build" -j "$jobs" --target "${targets[@]/%/_fuzz}" > /dev/null
limit=(-max_total_time="$seconds")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")

fuzz() {  # target
  # A script's lines each run the game: short scripts keep a run about the reader.
  local extra=()
  [ "$1" = script ] && extra=(-max_len=1024)
  mkdir -p "$build/corpus/$1"
  # -close_fd_mask=3 silences the game's own log lines; libFuzzer keeps its output and the
  # sanitizers' reports on a descriptor of its own.
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$build/tests/fuzz/${1}_fuzz" "${limit[@]}" "${extra[@]}" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus/$1" "tests/fuzz/corpus/$1" > "$build/$1.log" 2>&1
}

pids=()
for target in "${targets[@]}"; do
  fuzz "$target" &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$build/$target.log
  if ! wait "${pids[$i]}"; then
    tail -n 60 "$log"
    echo "fuzz: $target failed (log: $log)"
    failed=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target: $runs executions, no crash, no sanitizer report, no hang"
done
exit "$failed"
