# Sourced by the end-to-end scripts once they have set $name: a work folder
# that is kept when a check fails, the failure report, the end of what was
# started, and a virtual X server.

work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-e2e.XXXXXX")
xvfb_pid=""
program_pid=""
keep_work=0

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

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (tools/install-deps.sh test installs it)"
  done
}

# Starts Xvfb with one screen of $1 (width x height x depth, 1280x1024x24
# when not given) and exports its DISPLAY. Xvfb picks a free display itself
# and writes its number to descriptor 3.
start_xvfb() {
  local i
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < 100; i++)); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -3 "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not report a display within 10 s"
  export DISPLAY=":$(head -1 "$work/display")"
}

