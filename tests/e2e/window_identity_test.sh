#!/usr/bin/env bash
# The program as a desktop starts it, end to end: the command line answers
# --help and --version without a display and refuses an unknown option in
# one line; a picture named on the command line shows at once, with its
# folder the current one; the window's class is the desktop entry's
# StartupWMClass, and its icon is the 48 px icon installed for the desktop.
# Usage: window_identity_test.sh <korvel-tessa> <desktop entry> <48 px icon PNG>
set -u

name="e2e_window_identity_under_xvfb"
if [ $# -ne 3 ] || [ ! -x "$1" ] || [ ! -f "$2" ] || [ ! -f "$3" ]; then
  echo "FAIL: $name: usage: $0 <korvel-tessa> <desktop entry> <48 px icon PNG>" >&2
  exit 2
fi
program=$(readlink -f "$1")
entry=$(readlink -f "$2")
icon=$(readlink -f "$3")
source "$(dirname "$0")/xvfb_session.sh"
source "$(dirname "$0")/window_checks.sh"
require_tools Xvfb xdotool xprop import convert od

# Without a display: what needs none answers all the same.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@"; }
version=$(no_display --version 2>&1)
status=$?
[ $status -eq 0 ] || fail "--version ended with status $status: $version"
[[ "$version" =~ ^korvel-tessa\ [0-9][0-9.]*$ ]] || fail "--version printed '$version'"
help=$(no_display --help 2>&1) || fail "--help ended with status $?"
[[ "$help" == *"Usage: korvel-tessa [OPTIONS] [FILE]"* ]] || fail "--help printed: $help"
mistake=$(no_display --no-such-option 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "an unknown option ended with status $status, not 2"
[ "$(printf '%s\n' "$mistake" | wc -l)" -eq 1 ] || fail "an unknown option said: $mistake"
echo "  ok: without a display, '$version'; an unknown option: $mistake"

mkdir -p "$work/pictures"
make_bmp "$work/pictures/pattern.bmp"
start_xvfb 1280x1024x24
cd "$work" || fail "cannot enter $work"

# Named relative to the folder the program starts in, as a file manager or a
# shell names it.
SDL_VIDEODRIVER=x11 "$program" pictures/pattern.bmp >"$work/program.log" 2>&1 &
program_pid=$!
find_window 'pattern.bmp'
wait_for_picture "on the command line"
folder=$(readlink "/proc/$program_pid/cwd")
[ "$folder" = "$work/pictures" ] || fail "the current folder is $folder, not the picture's"
echo "  ok: the picture named on the command line shows, and its folder is the current one"

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] ||
  fail "the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"

# _NET_WM_ICON holds the width, the height, then one ARGB number a pixel.
xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
  sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' >"$work/window-icon.txt"
{
  convert "$icon" -format '%w\n%h\n' info:
  convert "$icon" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
} >"$work/installed-icon.txt"
cmp -s "$work/window-icon.txt" "$work/installed-icon.txt" ||
  fail "the window's icon ($(head -2 "$work/window-icon.txt" | paste -sd x)) differs from $icon" \
    "(see window-icon.txt and installed-icon.txt)"
echo "  ok: window class '$wm_class' as the desktop entry says, and the 48 px icon"
echo "PASS: $name"
