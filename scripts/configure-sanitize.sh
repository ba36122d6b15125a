#!/usr/bin/env bash
# Configures build-sanitize/: clang, the address and undefined-behaviour sanitizers on and the
# libFuzzer targets beside the game and its tests, one tree for the test command's sanitizer
# run and for tests/fuzz/run.sh. Optimised a little and with line tables only: fast enough to
# fuzz, quick to build, and all a sanitizer's report needs.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DQB_FUZZ=ON > /dev/null
