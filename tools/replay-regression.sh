#!/usr/bin/env bash
# Runs tools/replay-regression.script with two builds and compares, byte for
# byte, every shot, every keep and saved picture and the session log.
#
#   tools/replay-regression.sh BUILD_A BUILD_B
#
# Each BUILD is a folder holding korvel-replay and korvel-sample-picture
# (build/release after `make build`). Both sessions run in the same scratch
# folder one after the other, so the paths in their logs agree; the sample
# picture comes from BUILD_A for both. Exit status 0: identical; 1: some file
# differs or is missing on one side (listed); 2: a session failed to run.
# Set KEEP_RESULTS=1 to keep the scratch folder for a look at the shots.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_A BUILD_B" >&2
  exit 2
fi
build_a="$(cd "$1" && pwd)"
build_b="$(cd "$2" && pwd)"
script="$(cd "$(dirname "$0")" && pwd)/replay-regression.script"
work="$(mktemp -d)"
if [ "${KEEP_RESULTS:-0}" = 1 ]; then
  echo "results kept in $work"
else
  trap 'rm -rf "$work"' EXIT
fi

"$build_a/korvel-sample-picture" "$work/sample.bmp"

# run BUILD NAME: one session in $work/run, then moved to $work/NAME.
run() {
  mkdir "$work/run"
  cp "$work/sample.bmp" "$work/run/sample.bmp"
  local status=0
  (cd "$work/run" && "$1/korvel-replay" "$script" >session.log 2>errors.log) || status=$?
  mv "$work/run" "$work/$2"
  if [ "$status" -ne 0 ]; then
    echo "the session with $1 ended with status $status:" >&2
    cat "$work/$2/errors.log" >&2
    exit 2
  fi
}

run "$build_a" a
run "$build_b" b

differ=0
files=$( (cd "$work/a" && ls; cd "$work/b" && ls) | sort -u)
for name in $files; do
  if [ ! -e "$work/a/$name" ] || [ ! -e "$work/b/$name" ]; then
    echo "only one build wrote $name"
    differ=1
  elif ! cmp -s "$work/a/$name" "$work/b/$name"; then
    echo "differs: $name"
    differ=1
  fi
done
count=$(echo "$files" | wc -l)
if [ "$differ" -eq 0 ]; then
  echo "identical: $count files (shots, keeps, saved pictures, log)"
else
  echo "compared $count files; see above"
  exit 1
fi
