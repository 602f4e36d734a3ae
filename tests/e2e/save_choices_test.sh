#!/usr/bin/env bash
# End to end under a virtual X server: the Fruit page's save control opens
# the save dialog with its choices; Tab reaches the format, Right picks PNG,
# and the typed name is saved as a canvas-size PNG of the picture. Then the
# same with JPEG and a quality typed in.
# Usage: save_choices_test.sh <path of korvel-tessa>
set -u

name="e2e_save_choices_under_xvfb"
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "FAIL: $name: usage: $0 <path of korvel-tessa>" >&2
  exit 2
fi
program=$(readlink -f "$1")
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_checks.sh"
require_tools Xvfb xdotool import convert identify

mkdir -p "$work/pictures"
picture="$work/pictures/pattern.bmp"
make_bmp "$picture"
start_xvfb 1280x1024x24
cd "$work/pictures" || fail "cannot enter $work/pictures"

SDL_VIDEODRIVER=x11 KORVEL_SCALE=1 "$program" --lang en >"$work/program.log" 2>&1 &
program_pid=$!
find_window 'KORVEL TESSA'
sleep 2
xdotool mousemove --window "$window" 600 700
xdotool windowfocus "$window" 2>/dev/null
xdotool type --delay 15 "$picture"
xdotool key Return
wait_for_picture "by its typed name"

# Saves through the Fruit page's save control; $1 the keys that set the
# choices once the focus is on the format row, $2 the name typed.
save_with() {
  xdotool mousemove --window "$window" 250 16 click 1   # the Fruit tab
  sleep 1
  xdotool mousemove --window "$window" 40 692 click 1   # its save control
  sleep 2
  xdotool key --delay 80 Tab Tab Tab $1
  xdotool type --delay 15 "$2"
  xdotool key Return
  for ((i = 0; i < 50; i++)); do [ -s "$work/pictures/$2" ] && return 0; sleep 0.2; done
  screenshot && cp "$shot" "$work/after-$2.png"
  fail "nothing was saved as $2"
}

save_with "Right" "saved.png"
format=$(identify -format '%m %w %h' "$work/pictures/saved.png" 2>/dev/null)
[ "$format" = "PNG 64 48" ] || fail "saved.png is '$format', not a 64 x 48 PNG"
[ "$(convert "$work/pictures/saved.png" -format '%[pixel:p{8,8}]' info: 2>/dev/null)" = \
  "srgb(200,30,40)" ] || fail "saved.png does not hold the picture's top-left quarter"
echo "  ok: Right on the format row and a typed name saved a 64 x 48 PNG"

# Tab once more to the quality: its digits are typed, then Shift+Tab back.
save_with "Right Right Tab 7 5 shift+Tab shift+Tab shift+Tab shift+Tab" "saved.jpg"
format=$(identify -format '%m %w %h %Q' "$work/pictures/saved.jpg" 2>/dev/null)
[ "$format" = "JPEG 64 48 75" ] || fail "saved.jpg is '$format', not a 64 x 48 JPEG of quality 75"
echo "  ok: JPEG at the typed quality 75"
echo "PASS: $name"
