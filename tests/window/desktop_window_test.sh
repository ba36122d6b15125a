#!/usr/bin/env bash
# The desktop window on Xvfb screens: its default size on two screens, the place the player
# moved it to at the next launch, one the preferences hold (and one they cannot), and how soon the process ends once closing has
# written the save, closed by the script's end and by the system (SIGTERM, as a session's
# logout does), with SDL's dummy audio device open.
# usage: desktop_window_test.sh QUILLBROOK
set -euo pipefail
bin=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/qb-window-XXXXXX")
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2> /dev/null && wait "$xpid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "desktop window: $*" >&2; exit 1; }
command -v Xvfb > /dev/null || fail "Xvfb is not installed (scripts/setup.sh installs it)"
command -v xwininfo > /dev/null || fail "xwininfo is not installed (scripts/setup.sh installs x11-utils)"
export SDL_AUDIODRIVER=dummy
# On X alone: a game that cannot reach the screen fails, rather than opening its window on
# another of SDL's back-ends where it is never seen.
export SDL_VIDEODRIVER=x11

# -noreset: by default the server starts over when its last client leaves, and a game
# opening its window then cannot reach it.
start_screen() {
  [ -n "$xpid" ] && kill "$xpid" && wait "$xpid" 2> /dev/null || true
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3> "$work/display" 2> /dev/null &
  xpid=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}

printf 'wait 1500\n' > "$work/brief.txt"
printf 'wait 60000\n' > "$work/open.txt"
# Plays into the first room, then `wait` more milliseconds.
into_room() { printf 'adverts unsupported\nwait 10200\ntap play_btn\ntap next_btn\nexpect frame main\n%s\n' "$1"; }

# Opens the game on data folder $1 until its window is seen, then closes it as the system
# does: prints the window's "X Y WIDTH HEIGHT".
window_of() {
  "$bin" --data-dir "$1" --script "$work/open.txt" 2> "$work/log.txt" &
  local pid=$! info=""
  until info=$(xwininfo -name "Quillbrook Ward" 2> /dev/null); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.05
  done
  kill -TERM "$pid" 2> /dev/null || true
  wait "$pid" || fail "the game failed: $(cat "$work/log.txt")"
  [ -n "$info" ] || fail "the window was not seen: $(cat "$work/log.txt")"
  echo "$info" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                      /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# As a player would with the window manager: moves and sizes the game's window on data folder
# $1 to X Y WIDTH HEIGHT ($2..$5) while it runs, through Xlib.
move_window() {
  "$bin" --data-dir "$1" --script "$work/brief.txt" 2> "$work/log.txt" &
  local pid=$! id=""
  while kill -0 "$pid" 2> /dev/null; do
    id=$(xwininfo -name "Quillbrook Ward" 2> /dev/null | awk '/Window id/ {print $4}') && [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "the window did not open: $(cat "$work/log.txt")"
  python3 - "$id" "$2" "$3" "$4" "$5" << 'PY'
import ctypes, sys
x11 = ctypes.CDLL('libX11.so.6')
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XMoveResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
display = x11.XOpenDisplay(None)
x11.XMoveResizeWindow(display, int(sys.argv[1], 0), *map(int, sys.argv[2:]))
x11.XCloseDisplay(display)  # flushes
PY
  wait "$pid" || fail "the game failed: $(cat "$work/log.txt")"
}

expect_window() {  # data folder, wanted "X Y W H", what
  local got
  got=$(window_of "$1")
  [ "$got" = "$2" ] || fail "$3: the window is $got, wanted $2"
}

start_screen 1920x1080
expect_window "$work/first" "669 55 582 970" "the default on 1920 x 1080"
start_screen 1366x768
expect_window "$work/second" "476 39 414 690" "the default on 1366 x 768"

move_window "$work/moved" 120 60 420 700
expect_window "$work/moved" "120 60 420 700" "the next launch after the player moved and sized it"

mkdir -p "$work/kept" "$work/too-big"
echo '{"window": {"x": 100, "y": 50, "width": 450, "height": 600}}' > "$work/kept/preferences.json"
expect_window "$work/kept" "100 50 450 600" "the remembered place"
echo '{"window": {"x": 0, "y": 0, "width": 1200, "height": 2000}}' > "$work/too-big/preferences.json"
expect_window "$work/too-big" "476 39 414 690" "a remembered place larger than the screen"
grep -q "remembered place" "$work/log.txt" || fail "passing over the remembered place is not logged"

# Milliseconds from the save's last write to the process's end (date +%s.%N), into $ms.
ms_after_save() {  # data folder, the process's end
  ms=$(awk -v s="$(stat -c %.Y "$1/Quillbrook.json")" -v e="$2" 'BEGIN { printf "%.0f", (e - s) * 1000 }')
}

# Closed by the script's end.
closed_by_script() {  # data folder
  into_room "wait 300" > "$work/room.txt"
  "$bin" --data-dir "$1" --script "$work/room.txt" 2> "$work/log.txt" || fail "the script failed: $(cat "$work/log.txt")"
  ms_after_save "$1" "$(date +%s.%N)"
}

# Going to the background saves once; the system's close (SIGTERM, as a session's logout
# does) must save again, then end.
closed_by_system() {  # data folder
  into_room $'background\nforeground\nwait 60000' > "$work/long.txt"
  "$bin" --data-dir "$1" --script "$work/long.txt" 2> "$work/log.txt" &
  local pid=$! asked ended
  for _ in $(seq 1200); do [ -s "$1/Quillbrook.json" ] && break; sleep 0.05; done
  [ -s "$1/Quillbrook.json" ] || fail "no save on going to the background: $(cat "$work/log.txt")"
  sleep 0.2
  asked=$(date +%s.%N)
  kill -TERM "$pid"
  wait "$pid" || fail "the game failed on SIGTERM: $(cat "$work/log.txt")"
  ended=$(date +%s.%N)
  # A file's time is the kernel's coarse clock, a tick behind the one date reads.
  awk -v s="$(stat -c %.Y "$1/Quillbrook.json")" -v a="$asked" 'BEGIN { exit !(s >= a - 0.01) }' ||
    fail "closing did not save"
  ms_after_save "$1" "$ended"
}

# The save first, then the process's end within 300 ms. Real time on a machine that may be
# busy: one slow end is timed once more, and only two in a row fail.
check_exit() {  # how it is closed (closed_by_script or closed_by_system), what
  local try
  for try in 1 2; do
    "$1" "$work/$1-$try"
    echo "$2: the process ended $ms ms after the save"
    [ "$ms" -ge -10 ] || fail "$2: the process ended before the save"
    [ "$ms" -lt 300 ] && return
    echo "$2: slower than 300 ms; the game's log:"
    cat "$work/log.txt"
  done
  fail "$2: the process did not end within 300 ms of the save, twice"
}

check_exit closed_by_script "closed by the script"
check_exit closed_by_system "closed by the system"
echo "desktop window: all well"
