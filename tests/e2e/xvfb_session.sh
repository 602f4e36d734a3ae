# Shared by the end-to-end tests of the window: a work folder, a virtual X
# server, a test picture, screenshots and their pixels. Sourced by a test
# that has set $name; it leaves $work and $DISPLAY set and cleans up on exit.

work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-e2e.XXXXXX")
xvfb_pid=""
program_pid=""
window=""
keep_work=0
shot="$work/shot.png"

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ "$keep_work" -eq 0 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $name: $*"
  keep_work=1
  echo "  screenshots and logs kept in $work"
  if [ -s "$work/program.log" ]; then
    echo "  program output:"
    sed 's/^/    /' "$work/program.log" | head -40
  fi
  exit 1
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (tools/install-deps.sh test installs it)"
  done
}

# A 64 x 48, 24-bit bottom-up BMP with four coloured quarters (r,g,b):
# top-left 200,30,40; top-right 30,160,60; bottom-left 40,60,210;
# bottom-right 250,200,20.
pixel_run() {  # b g r count -> printf escapes for count pixels
  local one run="" i
  one=$(printf '\\x%02x\\x%02x\\x%02x' "$1" "$2" "$3")
  for ((i = 0; i < $4; i++)); do run+="$one"; done
  printf '%s' "$run"
}
make_bmp() {
  local top_row bottom_row row
  top_row="$(pixel_run 40 30 200 32)$(pixel_run 60 160 30 32)"
  bottom_row="$(pixel_run 210 60 40 32)$(pixel_run 20 200 250 32)"
  {
    # File header: "BM", size 9270, reserved, pixel offset 54.
    printf 'BM\x36\x24\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00'
    # Info header: 40 bytes, 64 x 48, 1 plane, 24 bits, uncompressed, 9216 bytes.
    printf '\x28\x00\x00\x00\x40\x00\x00\x00\x30\x00\x00\x00\x01\x00\x18\x00'
    printf '\x00\x00\x00\x00\x00\x24\x00\x00'
    printf '\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
    # Stored rows run bottom-up: the lower half of the picture comes first.
    for ((row = 0; row < 24; row++)); do printf "$bottom_row"; done
    for ((row = 0; row < 24; row++)); do printf "$top_row"; done
  } >"$1"
  [ "$(stat -c %s "$1")" -eq 9270 ] || fail "the test picture has the wrong size"
}

# Xvfb picks a free display itself and writes its number to descriptor 3.
start_xvfb() {
  local i
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not report a display within 10 s"
  export DISPLAY=":$(head -1 "$work/display")"
}

screenshot() { import -window "$window" "$shot" 2>>"$work/import.log"; }

# The colour of one client pixel of the last screenshot as r,g,b.
pixel_at() {
  convert "$shot" -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# Waits until the picture's top-left quarter shows at (108,40); $1 says how
# it was opened.
wait_for_picture() {
  for ((i = 0; i < 150; i++)); do
    screenshot && [ "$(pixel_at 108 40)" = "200,30,40" ] && return 0
    sleep 0.2
  done
  kill -0 "$program_pid" 2>/dev/null || fail "korvel-tessa ended after the file was chosen $1"
  fail "the picture did not show within 30 s after it was chosen $1"
}

# Waits for the window titled like $1 of the program started last.
find_window() {
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1)
  [ -n "$window" ] || fail "no window titled '...$1...' appeared within 60 s"
}

stop_program() {
  kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  program_pid=""
}
