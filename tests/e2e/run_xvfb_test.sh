#!/usr/bin/env bash
# End to end under a virtual X server: the program starts with the open
# dialog, a BMP path typed into it and Return show the picture at (100, 32)
# and put its name in the title; opening it by a double click on its row
# and with the Open button leave the same screen.
# Usage: run_xvfb_test.sh <path of korvel-tessa>
set -u

name="e2e_sdl_window_under_xvfb"
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "FAIL: $name: usage: $0 <path of korvel-tessa>" >&2
  exit 2
fi
program=$(readlink -f "$1")
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_checks.sh"
require_tools Xvfb xdotool import convert compare

mkdir -p "$work/pictures"
picture="$work/pictures/pattern.bmp"
make_bmp "$picture"

start_xvfb 1280x1024x24

cd "$work/pictures" || fail "cannot enter $work/pictures"

# Starts the program in the pictures folder and waits for its open dialog.
# A loaded machine may take long between the two presses of a double click;
# the program is told to wait for the second one a little longer than usual.
# The window is at scale 1 whatever the desktop running the test asks for.
start_program() {
  SDL_VIDEODRIVER=x11 SDL_MOUSE_DOUBLE_CLICK_TIME=1500 KORVEL_SCALE=1 "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  find_window 'KORVEL TESSA'
  # Wait for the open dialog: the client area stops being plain white.
  for ((i = 0; i < 150; i++)); do
    screenshot && [ "$(convert "$shot" -format %k info: 2>/dev/null)" -gt 1 ] && break
    sleep 0.2
  done
  cp "$shot" "$work/dialog.png" 2>/dev/null
  kill -0 "$program_pid" 2>/dev/null || fail "korvel-tessa ended before showing the dialog"
}

start_program

# Without a window manager the pointer decides the keyboard focus.
xdotool mousemove --window "$window" 600 700
xdotool windowfocus "$window" 2>/dev/null
xdotool type --delay 15 "$picture"
xdotool key Return

checks=(
  "108 40 200,30,40 top-left quarter"
  "156 40 30,160,60 top-right quarter"
  "108 72 40,60,210 bottom-left quarter"
  "156 72 250,200,20 bottom-right quarter"
  "100 32 200,30,40 first pixel at (100,32)"
  "162 78 250,200,20 last pixel inside the margins at (162,78)"
  "163 40 255,255,255 the picture's last column, whitened with the margin"
  "108 79 255,255,255 the picture's last row, whitened with the margin"
  "164 40 255,255,255 right of the picture"
  "108 80 255,255,255 below the picture"
  "600 300 255,255,255 inside the canvas, away from the picture"
)
# Wait for the picture, then compare every point.
for ((i = 0; i < 150; i++)); do
  screenshot && [ "$(pixel_at 108 40)" = "200,30,40" ] && break
  sleep 0.2
done
kill -0 "$program_pid" 2>/dev/null || fail "korvel-tessa ended after the file was chosen"
problems=()
for check in "${checks[@]}"; do
  read -r x y want what <<<"$check"
  got=$(pixel_at "$x" "$y")
  [ "$got" = "$want" ] || problems+=("($x,$y) $what: expected $want, got ${got:-nothing}")
done
title=$(xdotool getwindowname "$window" 2>/dev/null)
expected_title="pattern.bmp / コルベルテッサ 4 サンプル veziraraz"
[ "$title" = "$expected_title" ] || problems+=("title: expected '$expected_title', got '$title'")

if [ ${#problems[@]} -gt 0 ]; then
  printf '  %s\n' "${problems[@]}"
  fail "${#problems[@]} check(s) failed"
fi
echo "  ok: the picture typed into the open dialog shows at (100,32), title '$title'"

# The input that closes a dialog stays with the dialog: a double click on
# the picture's row in the list leaves the same screen as a click on the row
# and then on the Open button. The second press's release must not reach the
# window beneath, where it would count as a click on the page.
# Row 0 of the list is "..", row 1 the picture; the Open button is the left
# one of the pair at the dialog's bottom right.
row_x=320 row_y=219 open_x=671 open_y=664
settled_shot() {  # $1: file name; $2: how the picture was opened
  wait_for_picture "$2"
  # Whatever the window still has queued is handled before the shot.
  sleep 1
  screenshot || fail "no screenshot after the picture was opened $2"
  cp "$shot" "$work/$1"
}

stop_program
start_program
xdotool mousemove --window "$window" "$row_x" "$row_y"
xdotool click --repeat 2 --delay 120 1
settled_shot by-double-click.png "by a double click on its row"

# The second press held on: its release comes long after the dialog closed.
stop_program
start_program
xdotool mousemove --window "$window" "$row_x" "$row_y" click 1 mousedown 1
settled_shot by-held-double-click.png "by a double click held down"
xdotool mouseup 1
sleep 1
screenshot && cp "$shot" "$work/by-held-double-click.png"

stop_program
start_program
xdotool mousemove --window "$window" "$row_x" "$row_y" click 1
sleep 0.5
xdotool mousemove --window "$window" "$open_x" "$open_y" click 1
settled_shot by-open-button.png "with the Open button"

for way in by-double-click by-held-double-click; do
  differing=$(compare -metric AE "$work/$way.png" "$work/by-open-button.png" null: 2>&1)
  if [ "$differing" != "0" ]; then
    compare "$work/$way.png" "$work/by-open-button.png" "$work/$way-difference.png" 2>/dev/null
    fail "the screen after opening the picture $way differs from the one after the" \
      "Open button ($differing pixels; see $way-difference.png)"
  fi
done
echo "  ok: a double click on the list row, quick or held, and the Open button leave the same screen"
echo "PASS: $name"
