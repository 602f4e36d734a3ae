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
click 310 16
click 400 300
click 50 508
shot $work/map-ja.png
SCRIPT
# The Develop page in English: the Map page's x4 area developed, shown
# through operation 1.
"$build/korvel-replay" - <<SCRIPT
open sample.bmp
start
click 50 552
click 310 16
click 400 300
click 50 336
click 50 148
shot $work/develop-en.png
SCRIPT
# The Filter page with the light core from 16, the colour power at 400 and
# the step box the calculator's target.
"$build/korvel-replay" - <<SCRIPT
open sample.bmp
start
click 190 16
click 15 117
click 15 117
click 70 457
click 50 690
click 50 590
shot $work/filter-ja.png
SCRIPT
# The Gamon page after a click on the half-size view, in both languages.
"$build/korvel-replay" - <<SCRIPT
open sample.bmp
start
click 730 16
click 300 200
click 88 370
click 88 370
shot $work/gamon-ja.png
click 130 16
click 50 552
click 730 16
click 300 200
shot $work/gamon-en.png
SCRIPT
# The Dyeing page tinting red with the faint base, and the Dark page in
# English with the combined type.
"$build/korvel-replay" - <<SCRIPT
open sample.bmp
start
click 610 16
click 60 221
click 40 403
shot $work/dyeing-ja.png
click 130 16
click 50 550
click 670 16
click 40 611
shot $work/dark-en.png
SCRIPT
# The Contour page with a range appointed from three pixels and limit area
# on, then the Add page after a soft mix over a range appointed there.
"$build/korvel-replay" - <<SCRIPT
open sample.bmp
start
click 490 16
click 30 92
click 400 300
click 600 200
click 88 324
click 88 324
click 88 324
click 50 383
shot $work/contour-ja.png
click 550 16
click 30 236
click 400 300
click 600 200
click 700 500
click 20 418
shot $work/add-ja.png
SCRIPT
# The replay tool writes compressed PNG files of its own, with no time stamp,
# so an unchanged window gives unchanged files.
for name in top-ja top-en keye-ja map-ja develop-en filter-ja gamon-ja gamon-en dyeing-ja dark-en contour-ja add-ja; do
  cp "$work/$name.png" "$shots/$name.png"
done
echo "screenshots written to $shots"
