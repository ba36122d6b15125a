#!/usr/bin/env bash
# Builds the browser version into build-web/site/ (Emscripten from Debian); with --serve,
# then serves it on http://localhost:8000/ for a try.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v emcmake > /dev/null || { echo "build-web: needs emscripten (apt-get install emscripten)" >&2; exit 1; }
# Emscripten's tools use the acorn parser that Debian keeps outside Node's own search path.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel > /dev/null 2>&1
cmake --build build-web -j "${JOBS:-$(nproc)}"
# The icons are rendered by the desktop build's own icon renderer.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target iconrender -j "${JOBS:-$(nproc)}" > /dev/null
python3 web/assemble.py build-web build-web/site build/tools/iconrender/iconrender
echo "built build-web/site/"
if [ "${1:-}" = "--serve" ]; then
  exec python3 -m http.server --directory build-web/site 8000
fi
