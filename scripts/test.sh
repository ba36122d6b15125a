#!/usr/bin/env bash
# Sets up (the browser build's packages too), builds and runs every test, then the same
# tests under the address and undefined-behaviour sanitizers, then a short fuzz, then the
# browser build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage ends with a line of its elapsed time on stderr, for the CI log.
started=$SECONDS
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  echo "time: $name $((SECONDS - start)) s (total $((SECONDS - started)) s)" >&2
}
stage "setup and build" scripts/setup.sh --web
jobs=$(nproc)
stage tests ctest --test-dir build --output-on-failure -j "$jobs"
# The same tests under the address and undefined-behaviour sanitizers, in the clang tree
# that also holds the fuzz targets (scripts/setup.sh --web installs clang); then a short fuzz
# of every reader of outside input there.
scripts/configure-sanitize.sh
stage "sanitizer build" cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  stage "sanitizer tests" ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
JOBS="$jobs" stage "fuzz run" tests/fuzz/run.sh 15
# The browser build in headless Chromium, where Emscripten and Chromium are installed
# (scripts/setup.sh --web installs them).
if command -v emcmake > /dev/null && { command -v chromium > /dev/null || [ -x /usr/lib/chromium/chromium ]; }; then
  stage "web build" scripts/build-web.sh > /dev/null
  stage "browser test" python3 tests/web/browser_test.py build-web/site build/quillbrook
  stage "phone fit test" python3 tests/web/phone_fit_test.py build-web/site
  stage "phone page test" python3 tests/web/phone_page_test.py build-web/site
  stage "phone render test" python3 tests/web/phone_render_test.py build-web/site
  stage "picture drawing test" python3 tests/web/picture_drawing_test.py build-web/site
else
  echo "browser test skipped: needs emscripten and chromium (scripts/setup.sh --web)"
fi
