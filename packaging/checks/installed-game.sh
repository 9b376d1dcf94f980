#!/usr/bin/env bash
# Installs the build into a scratch prefix with DESTDIR, checks that every desktop file is in
# place, and runs the installed game from a directory outside the build and source trees.
#   installed-game.sh BUILD_DIR PACKAGING_SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
here=$(realpath "$2")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=/opt/cindralo-check
DESTDIR="$tmp/root" cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
root="$tmp/root$prefix"

for f in bin/cindralo share/applications/games.cindralo.Cindralo.desktop \
         share/metainfo/games.cindralo.Cindralo.metainfo.xml share/man/man6/cindralo.6.gz \
         share/doc/cindralo/copyright share/cindralo/screenshots/board.png \
         share/cindralo/screenshots/start.png; do
  [ -s "$root/$f" ] || fail "$f was not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/cindralo.png"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "icon ${size}x${size}: $(file "$icon")"
done
for shot in board start; do
  file "$root/share/cindralo/screenshots/$shot.png" | grep -q "PNG image data, 540 x 960" \
    || fail "screenshot: $(file "$root/share/cindralo/screenshots/$shot.png")"
done
# The man page renders without complaints from groff.
man_warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man6/cindralo.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man page: $man_warnings"

# Away from the build tree, with a home of its own.
mkdir -p "$tmp/home" "$tmp/elsewhere"
cd "$tmp/elsewhere"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_STATE_HOME="$tmp/home/state"
export CINDRALO_NETWORK=off SDL_AUDIODRIVER=dummy
got=$("$root/bin/cindralo" --version)
[ "$got" = "Cindralo $version" ] || fail "--version printed '$got', not 'Cindralo $version'"

status=0
"$root/bin/cindralo" --headless --script "$here/checks/play-and-quit.scenario" \
  > "$tmp/out.txt" 2> "$tmp/err.txt" || status=$?
[ "$status" -eq 0 ] || fail "the scenario ended with status $status: $(cat "$tmp/err.txt")"
[ "$(grep -x '[0-9]' "$tmp/out.txt" | tr '\n' ' ')" = "2 1 " ] \
  || fail "the scenario did not go to screen 2 and back to 1: $(cat "$tmp/out.txt")"

# Drawing needs the font, found the way the installed game finds it.
"$root/bin/cindralo" --screenshot "$tmp/shot.png" --script "$here/start-screen.scenario" \
  > /dev/null 2> "$tmp/err.txt" || fail "screenshot: $(cat "$tmp/err.txt")"
file "$tmp/shot.png" | grep -q "PNG image data, 540 x 960" || fail "no screenshot drawn"
echo "installed game: ok"
