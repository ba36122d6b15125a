#!/usr/bin/env bash
# Remakes the README screenshots with the headless driver.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=$(mktemp -d)
# Plays the driver script on standard input from a saved game holding the record $1.
from_record() {
  printf '%s\n' "$1" > "$data/Quillbrook.json"
  build/quillbrook --headless --data-dir "$data" --script -
}
build/quillbrook --headless --data-dir "$data" --script - <<'SCRIPT'
wait 10100
advert close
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
from_record '{"lastFrame": 5, "array": [43, 20, 3, 11, 48, 26], "timerunss": 754, "min": "12", "sec": "34", "score": 5278}' <<'SCRIPT'
wait 10100
advert close
tap loadbtn
wait 900
tap pannals.content.md11
shot docs/screenshots/bar.png
SCRIPT
# A revealed clue: the tablet wells of room f1, every colour shown.
from_record '{"lastFrame": 5, "downPressed": true, "TopCount": 7, "cframe": 5, "TubeHitCount": 3,
 "TubeHitArr": ["", "true", "true", "true"], "FlaskHitArr": ["", "false", "true", "false"], "flask2_hitted": true,
 "TabletHitCount": 3, "TabletHitArr": ["", "true", "true", "true"], "TabletClue": true, "array": [48]}' <<'SCRIPT'
adverts unsupported
wait 10100
tap loadbtn
wait 900
expect Clip2.mv7.boxes.label a4
shot docs/screenshots/clue.png
SCRIPT
# An examination page: the BP machine opened, its note telling the acid order.
from_record '{"lastFrame": 4, "array": [26, 21], "KnifeHitArr": ["", "true", "false"], "knife1_hitted": true, "timeCnt": 480}' <<'SCRIPT'
adverts unsupported
wait 10100
tap loadbtn
wait 900
tap pannals.content.md26
tap panel.page.open5door
expect MyVar.AcidClue true
shot docs/screenshots/page.png
SCRIPT
# The locker's dial lock, two dials turned.
from_record '{"lastFrame": 4, "downPressed": true, "TopCount": 5, "cframe": 4, "timeCnt": 480}' <<'SCRIPT'
adverts unsupported
wait 10100
tap loadbtn
wait 900
tap Clip1.mv5.content.door1
tap Clip1.mv5.content.d1
tap Clip1.mv5.content.d1
tap Clip1.mv5.content.d1
tap Clip1.mv5.content.d2
expect Clip1.mv5.content.d1.frame 4
shot docs/screenshots/dial-lock.png
SCRIPT
# The house adverts and the walkthrough offer.
rm -f "$data"/*.json
build/quillbrook --headless --data-dir "$data" --script - <<'SCRIPT'
wait 10100
shot docs/screenshots/interstitial.png
advert close
tap play_btn
tap next_btn
wait 1000
tap Right_btn
wait 2000
shot docs/screenshots/banner.png
tap walk_btn
shot docs/screenshots/offer.png
tap watch_vid.hint_Btn
shot docs/screenshots/hint.png
tap hintCard
tap walk_btn
tap watch_vid.vid_Btn
wait 2500
shot docs/screenshots/video.png
wait 3500
advert close
SCRIPT
# The count-down before an interstitial, two seconds before it is due.
from_record '{"lastFrame": 5, "timeCnt": 2, "timerunss": 475, "min": "07", "sec": "55", "score": 3325}' <<'SCRIPT'
wait 10100
advert close
tap loadbtn
wait 2100
expect nMc.label adv
shot docs/screenshots/countdown.png
SCRIPT
# The letter lock of room f5 set to the patient number from the two films.
rm -f "$data"/*
{
  printf 'wait 10100\nadvert close\ntap loadbtn\nwait 900\ntap Clip6.mv31.content.door1\n'
  dial=1
  for target in 11 13 4 5 7 8; do
    for ((f = 1; f < target; ++f)); do printf 'tap Clip6.mv31.content.d%d\n' "$dial"; done
    dial=$((dial + 1))
  done
  printf 'shot docs/screenshots/xray-lock.png\n'
} | from_record '{"lastFrame": 9, "downPressed": true, "TopCount": 31, "cframe": 9, "XrayClue1": true, "XrayClue2": true}'
# The tile board of room f4 as it starts, once the tape has freed its cabinet.
rm -f "$data"/*
from_record '{"lastFrame": 8, "downPressed": true, "TopCount": 29, "cframe": 8, "tape1Num": 1, "timeCnt": 480,
 "timerunss": 2460, "min": "41", "sec": "00", "score": 17220}' <<'SCRIPT'
adverts unsupported
wait 10100
tap loadbtn
wait 900
expect Clip5.mv29.frame 2
tap Clip5.mv29.content.door1
wait 1000
shot docs/screenshots/tile-board.png
SCRIPT
# A long press on a spot that is no hotspot rings everything there that reacts to a tap:
# each room, from its floor...
for room in 4:main 5:f1 6:f2 7:f3 8:f4 9:f5; do
  rm -f "$data"/*
  from_record "{\"lastFrame\": ${room%%:*}, \"timeCnt\": 480}" <<SCRIPT
adverts unsupported
wait 10100
tap loadbtn
wait 900
hold 240 655 600
shot docs/screenshots/marks-${room#*:}.png
SCRIPT
done
# ...and a few close-ups and a page, from beside the Down arrow.
marked_view() {
  rm -f "$data"/*
  { printf 'adverts unsupported\nwait 10100\ntap loadbtn\nwait 900\n%b\n' "$2"
    printf 'hold 60 660 600\nshot docs/screenshots/marks-%s.png\n' "$1"; } | from_record "$3"
}
marked_view locker 'tap Clip1.mv5.content.door1' \
  '{"lastFrame": 4, "downPressed": true, "TopCount": 5, "cframe": 4, "timeCnt": 480}'
marked_view basket '' '{"lastFrame": 7, "downPressed": true, "TopCount": 20, "cframe": 7, "timeCnt": 480}'
marked_view tile-board 'tap Clip5.mv29.content.door1\nwait 1000' \
  '{"lastFrame": 8, "downPressed": true, "TopCount": 29, "cframe": 8, "tape1Num": 1, "timeCnt": 480}'
marked_view page 'tap pannals.content.md26' \
  '{"lastFrame": 4, "array": [26, 21], "KnifeHitArr": ["", "true", "false"], "knife1_hitted": true, "timeCnt": 480}'
rm -rf "$data"
# A save that cannot be written: a file stands where the data folder should be.
blocked=$(mktemp -d)
touch "$blocked/file"
build/quillbrook --headless --data-dir "$blocked/file/quillbrook" --script - 2> /dev/null <<'SCRIPT'
adverts unsupported
wait 10100
tap play_btn
tap next_btn
wait 1500
background
foreground
shot docs/screenshots/save-notice.png
SCRIPT
rm -rf "$blocked"
