#!/usr/bin/env bash
# The browser build tested in headless Chromium: installs Emscripten and Chromium if
# missing, builds the desktop and browser versions, and runs tests/web/browser_test.py,
# tests/web/phone_fit_test.py, tests/web/phone_page_test.py and
# tests/web/picture_drawing_test.py.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --web
scripts/build-web.sh > /dev/null
python3 tests/web/browser_test.py build-web/site build/quillbrook
python3 tests/web/phone_fit_test.py build-web/site
python3 tests/web/phone_page_test.py build-web/site
python3 tests/web/picture_drawing_test.py build-web/site
