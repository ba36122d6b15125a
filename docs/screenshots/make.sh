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
# A continued game in the treatment room with the lamp lit and the tincture applied: the
# hatch opens on the symbol clue.
cat > "$data/Quillbrook.json" <<'RECORD'
{"lastFrame": 6, "array": [18, 28], "timerunss": 1312, "min": "21", "sec": "52", "score": 9184,
 "battery_hitted": true, "LightDone": true, "tincture_hitted": true, "downPressed": true, "TopCount": 13, "cframe": 6}
RECORD
build/quillbrook --headless --data-dir "$data" --script - <<'SCRIPT'
wait 10100
tap loadbtn
wait 900
tap Clip3.mv13.content.door1
shot docs/screenshots/clue.png
SCRIPT
rm -rf "$data"
