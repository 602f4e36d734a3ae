#!/usr/bin/env bash
# End to end under a virtual X server of 2200 x 1700: the same session run at
# scale 1 and at scale 2 shows the same pixels, each one a 2 x 2 block at
# scale 2, in the open dialog, on the Top and K.eye pages after a Light pass,
# and in a message box; clicks at (2x, 2y) act as clicks at (x, y); Ctrl +
# minus and Ctrl + plus change the scale at run time, and the next start
# takes up the factor they left.
# Usage: run_xvfb_scale_test.sh <path of korvel-tessa> <path of korvel-sample-picture>
set -u

name="e2e_scaled_window_under_xvfb"
if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  echo "FAIL: $name: usage: $0 <path of korvel-tessa> <path of korvel-sample-picture>" >&2
  exit 2
fi
program=$(readlink -f "$1")
sample_picture=$(readlink -f "$2")
source "$(dirname "$0")/xvfb_session.sh"
require_tools Xvfb xdotool xwd convert compare

mkdir -p "$work/pictures" "$work/shots"
picture="$work/pictures/photo.bmp"
broken="$work/pictures/broken.bmp"
# Every run starts in the same folder with the same two files, so that the
# dialogs list the same names and the keep files of one run are gone.
fresh_pictures() {
  rm -f "$work/pictures/"*
  "$sample_picture" "$picture" || fail "cannot write the sample picture"
  echo "not a picture" >"$broken"
}

start_xvfb 2200x1700x24
cd "$work/pictures" || fail "cannot enter $work/pictures"

window=""
shot="$work/shot.xwd"
# The X server's own picture of the window's pixels. Two dumps of the same
# pixels are the same bytes, so a plain cmp tells whether anything changed.
screenshot() { xwd -id "$window" -silent -out "$shot" 2>>"$work/xwd.log"; }
same() { cmp -s "$1" "$2"; }
# The header of a dump also holds the window's place, which moves when the
# window is resized; this compares only the pixels.
same_pixels() { [ "$(compare -metric AE "xwd:$1" "xwd:$2" null: 2>&1)" = 0 ]; }
size_of_shot() { convert "xwd:$shot" -format '%wx%h' info: 2>/dev/null; }

# Waits until the window shows something else than the dump $1 (none: any
# picture but plain white), holds still for a second and, when a command $3
# is given, passes it too. $2 says what is awaited.
settle() {
  local before=$1 what=$2 condition=${3:-true} still=0 i
  rm -f "$work/last.xwd"
  for ((i = 0; i < 400; i++)); do
    sleep 0.25
    screenshot || continue
    if [ -n "$before" ] && same "$shot" "$before"; then continue; fi
    if [ -z "$before" ] && [ "$(convert "xwd:$shot" -format %k info: 2>/dev/null)" = 1 ]; then
      continue
    fi
    if [ -f "$work/last.xwd" ] && same "$shot" "$work/last.xwd"; then
      still=$((still + 1))
    else
      still=0
      cp "$shot" "$work/last.xwd"
    fi
    [ "$still" -ge 4 ] && $condition && return 0
  done
  kill -0 "$program_pid" 2>/dev/null || fail "korvel-tessa ended while waiting for $what"
  fail "the window did not settle on $what within 100 s"
}

# Keeps the settled window as $1 of this run's scale.
keep() { cp "$shot" "$work/shots/$1-f$factor.xwd"; }

start_program() {  # $@: the environment and arguments that choose the scale
  fresh_pictures
  env -u GDK_SCALE -u QT_SCALE_FACTOR -u KORVEL_SCALE HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" SDL_VIDEODRIVER=x11 "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name 'KORVEL TESSA' 2>/dev/null | head -1)
  [ -n "$window" ] || fail "no window titled '...KORVEL TESSA...' appeared within 60 s"
}

stop_program() {
  kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  program_pid=""
}

# A click at client point (x, y), given in window pixels of this run's scale.
click() {
  xdotool mousemove --window "$window" $(($1 * factor)) $(($2 * factor)) click 1
}
# Types a path into the open dialog, waits until it shows and keeps that
# screen as $2.
type_name() {
  cp "$shot" "$work/before-typing.xwd"
  xdotool type --delay 15 "$1"
  settle "$work/before-typing.xwd" "the typed name $1"
  keep "$2"
}

# Whether the last shot has the tab row of the K.eye page as it was before
# the click: a paint draws the tab row only after its long work, such as a
# Korvel Eye pass, so the progress shown during the pass never has it.
pass_finished() {
  local at="$((1084 * factor))x$((32 * factor))+0+0"
  convert "xwd:$shot" -crop "$at" +repage "$work/row-now.png"
  convert "xwd:$work/shots/keye-f$factor.xwd" -crop "$at" +repage "$work/row-before.png"
  [ "$(compare -metric AE "$work/row-now.png" "$work/row-before.png" null: 2>&1)" = 0 ]
}

# One session: the open dialog, the picture on the Top page, the K.eye page
# and a Light pass, then a message box for a file that is not a picture. The
# command $1, when given, runs in the open dialog with the name typed.
run_session() {
  settle "" "the open dialog"
  keep dialog
  [ "$(size_of_shot)" = "$((1084 * factor))x$((801 * factor))" ] ||
    fail "the window at scale $factor is $(size_of_shot), not $((1084 * factor))x$((801 * factor))"
  xdotool mousemove --window "$window" $((600 * factor)) $((700 * factor))
  type_name "$picture" typed
  ${1:-true}
  xdotool key Return
  settle "$work/shots/typed-f$factor.xwd" "the picture on the Top page"
  keep top
  click 430 16
  settle "$work/shots/top-f$factor.xwd" "the K.eye page"
  keep keye
  click 50 170
  settle "$work/shots/keye-f$factor.xwd" "the end of the Light pass" pass_finished
  keep pass
  xdotool key Return
  settle "$work/shots/pass-f$factor.xwd" "the open dialog over the K.eye page"
  type_name "$broken" typed-broken
  xdotool key Return
  settle "$work/shots/typed-broken-f$factor.xwd" "the message box"
  keep message
}

settings="$work/config/korvel-tessa/settings"
remembered() { cat "$settings" 2>/dev/null; }
# Presses Ctrl + $1 and waits for the window at scale $2, which must show the
# screen $3 kept at that scale, all of it on the screen, and be remembered.
scale_key() {
  cp "$shot" "$work/before-key.xwd"
  xdotool key "ctrl+$1"
  factor=$2
  settle "$work/before-key.xwd" "the window at scale $2 after Ctrl + $1"
  same_pixels "$shot" "$work/shots/$3-f$2.xwd" || fail "after Ctrl + $1 the $3 screen differs from scale $2"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ $((X + WIDTH)) -le 2200 ] && [ $((Y + HEIGHT)) -le 1700 ] ||
    fail "after Ctrl + $1 the window at ($X, $Y) of ${WIDTH}x$HEIGHT leaves the screen"
  [ "$(remembered)" = "scale=$2" ] || fail "after Ctrl + $1 the settings file holds '$(remembered)'"
  # Without a window manager the keyboard follows the pointer, which a
  # smaller window may have left.
  xdotool mousemove --window "$window" $((600 * factor)) $((700 * factor))
}
# In the open dialog with a name typed: the keys change the scale at once,
# and the "+" or "-" they also type never reaches the name.
change_scale_in_dialog() {
  scale_key plus 2 typed
  # The screen has no room for scale 3: the key changes nothing.
  xdotool key ctrl+plus
  sleep 1
  screenshot && same_pixels "$shot" "$work/shots/typed-f2.xwd" || fail "Ctrl + plus went beyond the screen"
  scale_key minus 1 typed
}

# The desktop's scale, as a desktop that doubles everything sets it.
factor=2
start_program env GDK_SCALE=2 "$program"
run_session
echo "  ok: scale 2 (GDK_SCALE=2): dialog, Top page, K.eye pass and message box"
stop_program

factor=1
start_program "$program" --scale 1
run_session change_scale_in_dialog
echo "  ok: scale 1 (--scale 1): the same steps with clicks at (x, y) for (2x, 2y)"
echo "  ok: Ctrl + plus and Ctrl + minus in the open dialog change the scale, type nothing, and are remembered"

# Each scale-2 screen, halved, is the scale-1 screen; doubled again it is
# itself, so every pixel was a 2 x 2 block of one colour.
for screen in dialog typed top keye pass typed-broken message; do
  big="$work/shots/$screen-f2.xwd"
  convert "xwd:$big" -sample 50% "$work/$screen-halved.png"
  convert "$work/$screen-halved.png" -sample 200% "$work/$screen-doubled.png"
  blocks=$(compare -metric AE "xwd:$big" "$work/$screen-doubled.png" null: 2>&1)
  [ "$blocks" = 0 ] || fail "$screen at scale 2: $blocks pixels break their 2 x 2 block"
  differing=$(compare -metric AE "$work/$screen-halved.png" "xwd:$work/shots/$screen-f1.xwd" \
    "$work/$screen-difference.png" 2>&1)
  [ "$differing" = 0 ] ||
    fail "$screen at scale 2, halved, differs from scale 1 in $differing pixels (see $screen-difference.png)"
done
differing=$(compare -metric AE "xwd:$work/shots/keye-f1.xwd" "xwd:$work/shots/pass-f1.xwd" null: 2>&1)
[ "$differing" != 0 ] || fail "the click on the Light button ran no pass: the K.eye page did not change"
echo "  ok: every scale-2 screen is the scale-1 screen with each pixel doubled"

# Ctrl + plus in the message box: it goes on at scale 2, as it was there.
scale_key plus 2 message
echo "  ok: Ctrl + plus in the message box shows it at scale 2 as it was there"
stop_program

# Nothing in the environment or on the command line: the remembered factor.
start_program "$program"
settle "" "the open dialog at the remembered scale"
[ "$(size_of_shot)" = "2168x1602" ] || fail "the next start is $(size_of_shot), not at the remembered scale 2"
same_pixels "$shot" "$work/shots/dialog-f2.xwd" || fail "the open dialog at the remembered scale differs"
stop_program
echo "  ok: the next start takes up the remembered scale"
echo "PASS: $name"
