#!/usr/bin/env bash
# Packs the build as a Debian package and runs lintian on it: no errors allowed; the warnings and
# notes it still gives are printed (the README's "Installing" says why they stay). Exits 77,
# skipped, where lintian is not installed.
#   lintian.sh BUILD_DIR
set -euo pipefail
if ! command -v lintian > /dev/null; then
  echo "lintian is not installed (apt-get install lintian): the package is not checked"
  exit 77
fi
build=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/pack" > "$tmp/cpack.log" 2>&1) \
  || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/pack/cindralo_*.deb)
status=0
lintian --no-cfg --display-info "$deb" > "$tmp/lintian.txt" 2>&1 || status=$?
cat "$tmp/lintian.txt"
if grep -q '^E: ' "$tmp/lintian.txt"; then fail "lintian reports errors"; fi
# lintian exits 1 for errors only (and 2 when it could not run at all).
[ "$status" -le 1 ] || fail "lintian could not run (status $status)"
echo "lintian: no errors"
