#!/usr/bin/env bash
# Packs the build as a Debian package with CPack and checks it: its dependency list covers every
# library the game links and names only packages Debian 12 has, dpkg would install it here, and
# the game unpacked from it into a scratch root runs a scenario.
#   debian-package.sh BUILD_DIR PACKAGING_SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
here=$(realpath "$2")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/pack" > "$tmp/cpack.log" 2>&1) \
  || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/pack/cindralo_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = cindralo ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d')

# Every library the game asks for by name is provided by a package it depends on: those the
# loader opens before main and those the game opens itself when first needed (their names are
# in the program's text, where dpkg-shlibdeps does not look).
dpkg -x "$deb" "$tmp/root"
game="$tmp/root/usr/games/cindralo"
[ -x "$game" ] || fail "the game is not in /usr/games, where Debian keeps games"
needed=$(readelf -d "$game" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
opened=$(grep -ao 'lib[A-Za-z0-9_+]*\(-[0-9.]*\)\?\.so\.[0-9]\+' "$game" | sort -u)
for want in libcurl.so.4 libSDL2_image-2.0.so.0 libSDL2_mixer-2.0.so.0; do
  echo "$opened" | grep -qx "$want" || fail "the game no longer names $want; update this check"
done
for soname in $(printf '%s\n%s\n' "$needed" "$opened" | sort -u); do
  owners=$(dpkg -S "*/$soname" 2>/dev/null | cut -d: -f1 | tr ', ' '\n\n' | sed '/^$/d' | sort -u)
  [ -n "$owners" ] || fail "no installed package holds $soname"
  covered=no
  for o in $owners; do
    if echo "$names" | grep -qx "$o"; then covered=yes; fi
  done
  [ $covered = yes ] || fail "$soname (from $owners) is not in Depends: $depends"
done
echo "$names" | grep -qx fonts-dejavu-core || fail "the font package is not in Depends"

# Each dependency is a package of this Debian release, and dpkg would accept the package.
for n in $names; do
  apt-cache show "$n" > /dev/null 2>&1 || fail "Debian has no package $n"
done
dpkg --dry-run -i "$deb" > "$tmp/dpkg.log" 2>&1 || fail "dpkg: $(cat "$tmp/dpkg.log")"

# The unpacked game runs from the scratch root.
mkdir -p "$tmp/home"
cd "$tmp/home"
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_STATE_HOME="$tmp/home/state"
export CINDRALO_NETWORK=off SDL_AUDIODRIVER=dummy
got=$("$game" --version)
[ "$got" = "Cindralo $version" ] || fail "--version printed '$got'"
"$game" --headless --script "$here/checks/play-and-quit.scenario" > "$tmp/out.txt" \
  || fail "the scenario failed: $(cat "$tmp/out.txt")"
[ -f "$tmp/root/usr/share/icons/hicolor/512x512/apps/cindralo.png" ] || fail "no 512 px icon"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$tmp/root/usr/share/doc/cindralo/copyright" || fail "no machine-readable copyright file"
zcat "$tmp/root/usr/share/man/man6/cindralo.6.gz" | grep -q '^\.I /usr/games/cindralo$' \
  || fail "the packaged man page does not name /usr/games/cindralo"
echo "debian package: ok"
