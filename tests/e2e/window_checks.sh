# Sourced after xvfb_session.sh: a test picture, the window's screenshots
# and their pixels, and waiting for the window and for the picture in it.

window=""
shot="$work/shot.png"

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
