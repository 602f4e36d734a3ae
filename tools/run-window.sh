#!/usr/bin/env bash
# Starts the program in a real window, or says plainly why it cannot.
set -u
program="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "korvel-tessa needs a display: no DISPLAY or WAYLAND_DISPLAY is set." >&2
  echo "Run it from a desktop session, or under a virtual one: xvfb-run -s '-screen 0 1280x1024x24' $program" >&2
  exit 1
fi
exec "$program"
