#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its tools need (only the missing ones).
#   tools/install-deps.sh [--fuzz]     --fuzz: also clang, for the fuzz targets (CINDRALO_FUZZ)
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev fonts-dejavu-core
      libcurl4-openssl-dev nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libssl-dev openssl
      libgtest-dev libgmock-dev libbenchmark-dev xdg-utils xvfb xauth xdotool
      desktop-file-utils appstream dpkg-dev file man-db lintian libxdamage-dev)
[ "${1:-}" = "--fuzz" ] && pkgs+=(clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
