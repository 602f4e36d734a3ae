#!/usr/bin/env bash
# One batch shared out by GNU parallel, as docs/batch.md shows it across
# machines, here with this machine as the only host: 2 job slots, 4 shards.
# The union of the shards' results must equal one korvel-batch run over the
# same pictures byte for byte, and every picture must be done by exactly one
# shard.
# Usage: parallel_shards_test.sh <korvel-batch> <korvel-sample-picture>
set -u

name="batch_shards_through_gnu_parallel"
fail() {
  echo "FAIL: $name: $*"
  exit 1
}
[ $# -eq 2 ] && [ -x "$1" ] && [ -x "$2" ] ||
  fail "usage: $0 <korvel-batch> <korvel-sample-picture>"
for tool in parallel convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (tools/install-deps.sh test)"
done
source_root=$(cd "$(dirname "$0")/../.." && pwd)
batch=$(readlink -f "$1")
sample=$(readlink -f "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/korvel batch shards.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || fail "cannot enter $work"

# Eleven pictures of three types in nested folders, names with spaces.
"$sample" sample.bmp || fail "cannot make the sample picture"
mkdir -p "shoot/day 1" "shoot/day 2/close ups"
for i in 0 1 2 3; do
  convert sample.bmp -crop "$((500 + 60 * i))x$((400 + 40 * i))+$((40 * i))+$((30 * i))" \
    -quality 90 "shoot/day 1/IMG_10$i.jpg" || fail "convert failed"
  convert sample.bmp -rotate $((90 * i)) -resize "$((70 + 5 * i))%" "shoot/day 2/pan $i.png" ||
    fail "convert failed"
done
for i in 0 1 2; do
  convert sample.bmp -crop "300x300+$((100 * i))+50" "shoot/day 2/close ups/c$i.bmp" ||
    fail "convert failed"
done
cp "$source_root/tests/batch/recipes/look.korvel" look.korvel || fail "no recipe to apply"
"$batch" -r look.korvel -o single -j 2 shoot >single.log 2>&1 ||
  fail "the single run failed: $(cat single.log)"

# The form of docs/batch.md, with ':' (this machine) as the only host.
parallel --sshlogin 2/: --tag --halt now,fail=1 \
  "$batch" -r look.korvel -o sharded -j 1 --shard {}/4 shoot ::: 0 1 2 3 >sharded.log 2>&1 ||
  fail "a shard failed: $(cat sharded.log)"

total=$(find shoot -type f | wc -l)
[ "$(find single -type f | wc -l)" -eq "$total" ] ||
  fail "the single run wrote $(find single -type f | wc -l) of $total pictures"
diff -r single sharded >diff.log 2>&1 || fail "the shards' union differs: $(cat diff.log)"
# Each shard says how many it wrote; together exactly the pictures.
written=$(($(sed -n 's/.*korvel-batch: \([0-9]*\) written.*/\1/p' sharded.log | paste -sd+)))
[ "$(grep -c 'korvel-batch: [0-9]* written' sharded.log)" -eq 4 ] ||
  fail "not every shard ended: $(cat sharded.log)"
[ "$written" -eq "$total" ] || fail "the shards wrote $written pictures, not $total"
leftovers=$(find sharded single -name '*.part')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"
echo "PASS: $name ($total pictures, 4 shards on 2 slots, byte for byte as one run)"
