#!/usr/bin/env bash
# The asset mirror: outlines texts, copies the rest, copies again what was edited, drops
# copies whose source is gone and fails, naming the file, on a picture it cannot outline.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/clips" "$work/src/pictures"
echo '{"a": 1}' > "$work/src/clips/a.json"
echo '<svg width="9" height="9"><text x="1" y="8" font-size="8">A</text></svg>' > "$work/src/pictures/a.svg"
echo '<svg width="9" height="9"/>' > "$work/src/pictures/gone.svg"
"$tool" "$work/src" "$work/out"
cmp "$work/src/clips/a.json" "$work/out/clips/a.json"
grep -q '<path d="M' "$work/out/pictures/a.svg"
! grep -q '<text' "$work/out/pictures/a.svg"

# An edited source is copied again; a removed one takes its copy with it.
echo '{"a": 2}' > "$work/src/clips/a.json"
touch -d '+1 minute' "$work/src/clips/a.json"
rm "$work/src/pictures/gone.svg"
"$tool" "$work/src" "$work/out"
cmp "$work/src/clips/a.json" "$work/out/clips/a.json"
[ ! -e "$work/out/pictures/gone.svg" ]

echo '<svg><text>never closed' > "$work/src/pictures/torn.svg"
if "$tool" "$work/src" "$work/out" 2> "$work/err"; then echo "a torn picture passed" >&2; exit 1; fi
grep -q 'torn.svg' "$work/err"
echo "mirror test passed"
