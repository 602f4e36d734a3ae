#!/usr/bin/env bash
# Makes the README's screenshots with korvel-replay on the sample picture.
set -euo pipefail
build="$(cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/korvel-sample-picture" "$work/sample.bmp"
mkdir -p "$root/docs/screenshots"
shots="$root/docs/screenshots"
cd "$work"
"$build/korvel-replay" - <<SCRIPT
open sample.bmp
start
shot $work/top-ja.png
click 50 550
shot $work/top-en.png
click 50 550
click 430 16
click 50 170
shot $work/keye-ja.png
SCRIPT
# The replay tool writes compressed PNG files of its own, with no time stamp,
# so an unchanged window gives unchanged files.
for name in top-ja top-en keye-ja; do
  cp "$work/$name.png" "$shots/$name.png"
done
echo "screenshots written to $shots"
