#!/usr/bin/env bash
# Installs the build into a fresh prefix, moves the prefix elsewhere, and plays the installed
# binary headless from its menu: its data must come from the moved prefix alone.
# The menu entry and the metainfo are checked too, with the desktop's validators where present.
# usage: installed_game_test.sh CMAKE BUILD_DIR SCRIPT
set -euo pipefail
cmake_command=$1 build_dir=$2 script=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/qb-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "installed game: $*" >&2; exit 1; }

"$cmake_command" --install "$build_dir" --prefix "$work/prefix" > "$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install failed"
}
installed_at=$(realpath "$work/prefix")
entry="$installed_at/share/applications/org.quillbrook.Ward.desktop"
grep -qxF "Exec=$installed_at/bin/quillbrook" "$entry" || fail "the menu entry does not start the installed binary"
# The desktop's own validators, where they are installed.
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$entry" || fail "the menu entry is not valid"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$installed_at/share/metainfo/org.quillbrook.Ward.metainfo.xml" > "$work/metainfo.log" || {
    cat "$work/metainfo.log" >&2
    fail "the metainfo is not valid"
  }
fi
metainfo="$installed_at/share/metainfo/org.quillbrook.Ward.metainfo.xml"
grep -q '<release version="[0-9][0-9.]*" date="[0-9-]*"/>' "$metainfo" || fail "the metainfo names no release"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo shows no screenshot"
grep -q '<content_attribute id=' "$metainfo" || fail "the metainfo has no content rating"
mv "$work/prefix" "$work/moved"
prefix=$(realpath "$work/moved")

app_id=org.quillbrook.Ward
for file in bin/quillbrook \
    share/quillbrook/assets/clips/main_timeline.json \
    share/quillbrook/sounds/bgSound.wav \
    share/quillbrook/docs/walkthrough/index.html share/quillbrook/docs/privacy/index.html \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/icons/hicolor/16x16/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png; do
  [ -s "$prefix/$file" ] || fail "$file is missing from the prefix"
done
[ -z "$(find "$prefix" -name '*.md' -o -name 'make.py' -o -name 'template.html')" ] ||
  fail "notes or page tools were installed"

# Run from elsewhere, so nothing can be found relative to the working folder either.
cd "$work"
"$prefix/bin/quillbrook" --headless --data-dir "$work/data" --script "$script" > "$work/out.txt" 2> "$work/log.txt" || {
  cat "$work/out.txt" "$work/log.txt" >&2
  fail "the installed game did not play from its menu"
}
expected="\"opened\":[\"file://$prefix/share/quillbrook/docs/privacy/index.html\"]"
grep -qF "$expected" "$work/out.txt" || {
  cat "$work/out.txt" >&2
  fail "the privacy page did not open from the prefix (wanted $expected)"
}
[ -s "$work/data/Quillbrook.json" ] || fail "no saved game in the data folder"
echo "installed game plays from $prefix"
