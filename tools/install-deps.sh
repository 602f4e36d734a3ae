#!/usr/bin/env bash
# Installs the Debian packages that one kind of work needs, skipping the
# ones already present.
# Usage: install-deps.sh [run|test|bench|fuzz|deb|package-test]... (all when none)
set -euo pipefail

# Building and running the window.
run=(build-essential cmake pkg-config libsdl2-dev libfreetype-dev libfontconfig-dev
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libcli11-dev fonts-ipafont-gothic
  libheif-dev libwebp-dev libtiff-dev liblcms2-dev)
# The tests, the window's end-to-end tests under a virtual X server included.
# GNU parallel runs the shards of a batch as docs/batch.md shows.
test=("${run[@]}" libgtest-dev libexif-dev xvfb xdotool x11-apps x11-utils imagemagick parallel)
# The batch benchmark sets korvel-batch beside ImageMagick under GNU parallel.
bench=("${run[@]}" libbenchmark-dev imagemagick parallel)
fuzz=("${run[@]}" clang libexif-dev)
# The Debian package: dpkg-shlibdeps finds its dependencies.
deb=("${run[@]}" dpkg-dev)
# Checking the package and starting what it installed.
package_test=("${deb[@]}" lintian desktop-file-utils appstream man-db xvfb xdotool x11-utils
  imagemagick)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(run test bench fuzz deb package-test)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    deb) packages+=("${deb[@]}") ;;
    package-test) packages+=("${package_test[@]}") ;;
    *)
      echo "install-deps.sh: unknown group '$group' (run, test, bench, fuzz, deb, package-test)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  echo "error: these packages are missing and this user cannot install them (not root, no sudo):" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "error: apt-get not found; install by hand: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
