#!/usr/bin/env bash
# Installs the build under two prefixes with DESTDIR and checks that each installed man page is
# compressed and names the paths of its own prefix, not those of another.
#   man-page.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for prefix in /usr /opt/cindralo-check; do
  root="$tmp/root-${prefix//\//_}"
  DESTDIR="$root" cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
  page="$root$prefix/share/man/man6/cindralo.6.gz"
  [ -s "$page" ] || fail "no compressed man page under $prefix"
  gzip -t "$page" || fail "$page is not gzip data"
  [ ! -e "$root$prefix/share/man/man6/cindralo.6" ] || fail "an uncompressed page beside it"
  text=$(zcat "$page")
  for want in "$prefix/bin/cindralo" "$prefix/share/applications/games.cindralo.Cindralo.desktop" \
              "$prefix/share/cindralo/screenshots/" "$prefix/share/doc/cindralo/copyright"; do
    # groff source writes a minus as \-.
    echo "$text" | sed 's/\\-/-/g' | grep -qF "$want" || fail "the page under $prefix does not name $want"
  done
  if echo "$text" | grep -q '@INSTALLED_'; then fail "a path left unfilled under $prefix"; fi
  for other in /usr/local /usr /opt/cindralo-check; do
    [ "$other" = "$prefix" ] && continue
    case "$prefix" in "$other"/*) continue ;; esac
    if echo "$text" | grep -q "^\.I $other/"; then fail "the page under $prefix names $other"; fi
  done
done
echo "man page: ok"
