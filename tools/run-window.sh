#!/usr/bin/env bash
# Starts the program in a real window, or says plainly in one line why it
# cannot. With --check it only checks that there is a display.
set -u
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "korvel-tessa needs a display (no DISPLAY or WAYLAND_DISPLAY is set); on a machine without one run: xvfb-run -s '-screen 0 1280x1024x24' make run" >&2
  exit 1
fi
[ "$1" = "--check" ] && exit 0
exec "$1"
