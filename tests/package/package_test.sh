#!/usr/bin/env bash
# The Debian package as a user gets it: checked by lintian (an error fails,
# warnings are listed), its dependencies Debian's runtime packages, every
# file under /usr; unpacked into a scratch root, its desktop entry, metainfo,
# icons and man pages valid; the installed korvel-replay runs a session that
# gives the same shot as the build's, the installed korvel-batch the same
# result of a recipe as the build's, the installed korvel-tessa answers
# --version, and starts on a picture under Xvfb with its class and icon.
# Installed with cmake --install instead, every file lands under the prefix.
# Usage: package_test.sh <build folder holding package/korvel-tessa_*.deb>
set -u

name="package_test"
work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $name: $*"
  exit 1
}

build=$(readlink -f "${1:-}")
source_root=$(cd "$(dirname "$0")/../.." && pwd)
debs=("$build"/package/korvel-tessa_*.deb)
[ -f "${debs[0]}" ] || fail "usage: $0 <build folder>; no package in $build/package (make deb)"
[ ${#debs[@]} -eq 1 ] || fail "more than one package in $build/package: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
echo "  package: $(basename "$deb")"

# lintian: errors fail the test, warnings are listed.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1
if grep -q '^E:' "$work/lintian.txt"; then
  cat "$work/lintian.txt"
  fail "lintian reports errors"
fi
warnings=$(grep -c '^W:' "$work/lintian.txt")
echo "  ok: lintian reports no error, $warnings warning(s)"
grep '^W:' "$work/lintian.txt" | sed 's/^/    /'

# The runtime packages of what the programs link, and the labels' font.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libsdl2-2.0-0 libfreetype6 libfontconfig1 libjpeg62-turbo \
  libpng16-16 zlib1g fonts-ipafont-gothic; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
for package in $(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g'); do
  dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which is not installed here"
done
echo "  ok: Depends: $depends"

outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v -e '^\./$' -e '^\./usr/')
[ -z "$outside" ] || fail "files outside /usr: $outside"

# make install PREFIX=... puts every file under the prefix.
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -3 "$work/install.log")"
outside=$(grep -v "^$work/prefix/" "$build/install_manifest.txt")
[ -z "$outside" ] || fail "cmake --install wrote outside its prefix: $outside"
[ -x "$work/prefix/bin/korvel-tessa" ] || fail "cmake --install did not install korvel-tessa"
echo "  ok: cmake --install puts all $(wc -l <"$build/install_manifest.txt") files under its prefix"

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x could not unpack the package"
share="$root/usr/share"
entry="$share/applications/korvel-tessa.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
mime=$(sed -n 's/^MimeType=//p' "$entry")
for type in image/bmp image/jpeg image/png image/heif image/heic image/webp image/tiff; do
  [[ ";$mime" == *";$type;"* ]] || fail "the desktop entry does not list $type: $mime"
done
metainfo=("$share"/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}" >"$work/appstream.txt" 2>&1 ||
  fail "appstreamcli refuses ${metainfo[*]}: $(cat "$work/appstream.txt")"
grep -q '<launchable type="desktop-id">korvel-tessa.desktop</launchable>' "${metainfo[@]}" ||
  fail "the metainfo does not launch korvel-tessa.desktop"
for size in 48 128 256; do
  png="$share/icons/hicolor/${size}x$size/apps/korvel-tessa.png"
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] ||
    fail "$png is missing or not $size x $size"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/korvel-tessa.svg" || fail "no SVG icon"
for page in korvel-tessa korvel-replay korvel-batch; do
  file="$share/man/man1/$page.1.gz"
  [ -f "$file" ] || fail "no man page $file"
  complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
  [ -z "$complaints" ] || fail "man reports for $page: $complaints"
done
for doc in README.md copyright changelog.gz; do
  [ -s "$share/doc/korvel-tessa/$doc" ] || fail "no $doc in /usr/share/doc/korvel-tessa"
done
echo "  ok: desktop entry, metainfo, icons, man pages and documents are valid"

said=$("$root/usr/bin/korvel-tessa" --version) || fail "the installed korvel-tessa --version failed"
[ "$said" = "korvel-tessa $version" ] || fail "--version said '$said', the package is $version"
echo "  ok: the installed korvel-tessa says '$said'"

# The same session through the installed korvel-replay and the build's.
"$build/korvel-sample-picture" "$work/sample.bmp" || fail "cannot make the sample picture"
session() {  # $1: korvel-replay, $2: shot file
  (cd "$work" && "$1" --lang en - >/dev/null) <<SCRIPT
open sample.bmp
start
click 430 16
click 50 170
shot $2
SCRIPT
}
session "$root/usr/bin/korvel-replay" "$work/installed.png" ||
  fail "the installed korvel-replay failed"
session "$build/korvel-replay" "$work/built.png" || fail "the build's korvel-replay failed"
cmp -s "$work/installed.png" "$work/built.png" ||
  fail "the installed korvel-replay's shot differs from the build's"
echo "  ok: the installed korvel-replay gives the build's shot of a K.eye pass"

# The installed korvel-batch gives the build's result of one recipe.
said=$("$root/usr/bin/korvel-batch" --version) || fail "the installed korvel-batch --version failed"
[ "$said" = "korvel-batch $version" ] || fail "korvel-batch --version said '$said'"
cp "$source_root/tests/batch/recipes/look.korvel" "$work/look.korvel"
"$root/usr/bin/korvel-batch" -r "$work/look.korvel" -o "$work/installed" "$work/sample.bmp" \
  >/dev/null || fail "the installed korvel-batch could not apply a recipe"
"$build/korvel-batch" -r "$work/look.korvel" -o "$work/built" "$work/sample.bmp" >/dev/null ||
  fail "the build's korvel-batch could not apply a recipe"
cmp -s "$work/installed/sample.jpg" "$work/built/sample.jpg" ||
  fail "the installed korvel-batch's result differs from the build's"
echo "  ok: the installed korvel-batch says '$said' and gives the build's result"

bash "$source_root/tests/e2e/window_identity_test.sh" "$root/usr/bin/korvel-tessa" "$entry" \
  "$share/icons/hicolor/48x48/apps/korvel-tessa.png" || fail "the installed window"
echo "PASS: $name"
