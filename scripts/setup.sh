#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and builds into build/.
# With --web, also what the browser build and its test need (Emscripten, Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpango1.0-dev
          librsvg2-dev liblz4-dev nlohmann-json3-dev libgtest-dev fonts-dejavu-core xvfb xauth x11-utils python3 bc time
          desktop-file-utils appstream)
[ "${1:-}" = "--web" ] && packages+=(emscripten chromium python3 fonttools python3-brotli brotli)
[ "${1:-}" = "--web" ] && packages+=(clang libclang-rt-dev)  # the test command's sanitizer and fuzz runs
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs"
