#!/usr/bin/env bash
# Remakes the README screenshots with the headless driver.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=$(mktemp -d)
build/quillbrook --headless --data-dir "$data" --script - <<'SCRIPT'
wait 10100
shot docs/screenshots/menu.png
tap play_btn
tap next_btn
wait 65000
shot docs/screenshots/room.png
tap Right_btn
tap Right_btn
tap Clip3.mv12
shot docs/screenshots/closeup.png
tap Down_btn
SCRIPT
# A continued game with a full bar, one item selected.
cat > "$data/Quillbrook.json" <<'RECORD'
{"lastFrame": 5, "array": [43, 20, 3, 11, 48, 26], "timerunss": 754, "min": "12", "sec": "34", "score": 5278}
RECORD
build/quillbrook --headless --data-dir "$data" --script - <<'SCRIPT'
wait 10100
tap loadbtn
wait 900
tap pannals.content.md11
shot docs/screenshots/bar.png
SCRIPT
# A revealed clue: the tablet wells of room f1, every colour shown.
cat > "$data/Quillbrook.json" <<'RECORD'
{"lastFrame": 5, "downPressed": true, "TopCount": 7, "cframe": 5, "TubeHitCount": 3,
 "TubeHitArr": ["", "true", "true", "true"], "FlaskHitArr": ["", "false", "true", "false"], "flask2_hitted": true,
 "TabletHitCount": 3, "TabletHitArr": ["", "true", "true", "true"], "TabletClue": true, "array": [48]}
RECORD
build/quillbrook --headless --data-dir "$data" --script - <<'SCRIPT'
wait 10100
tap loadbtn
wait 900
expect Clip2.mv7.boxes.label a4
shot docs/screenshots/clue.png
SCRIPT
rm -rf "$data"
