#!/usr/bin/env bash
# Sets up (the browser build's packages too), builds and runs every test, then the same
# tests under the address and undefined-behaviour sanitizers, then the browser build in
# headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --web
jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON > /dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
# A short fuzz of every reader of outside input, where clang is installed (scripts/setup.sh
# --web installs it).
if command -v clang++ > /dev/null; then
  JOBS="$jobs" tests/fuzz/run.sh 15
else
  echo "fuzz run skipped: needs clang and its libFuzzer runtime (scripts/setup.sh --web)"
fi
# The browser build in headless Chromium, where Emscripten and Chromium are installed
# (scripts/setup.sh --web installs them).
if command -v emcmake > /dev/null && { command -v chromium > /dev/null || [ -x /usr/lib/chromium/chromium ]; }; then
  scripts/build-web.sh > /dev/null
  python3 tests/web/browser_test.py build-web/site build/quillbrook
  python3 tests/web/phone_fit_test.py build-web/site
  python3 tests/web/phone_page_test.py build-web/site
  python3 tests/web/phone_render_test.py build-web/site
else
  echo "browser test skipped: needs emscripten and chromium (scripts/setup.sh --web)"
fi
