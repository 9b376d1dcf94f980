#!/usr/bin/env bash
# Sets up the browser build's toolchain: Debian's emscripten and chromium, and SDL2, FreeType,
# HarfBuzz, SDL2_ttf, SDL2_image, SDL2_mixer and SQLite built for WebAssembly from Debian's own
# sources, plus playwright-core for the browser tests. Idempotent; everything is cached outside
# the tree.
#   tools/install-web-deps.sh            (cache: $CINDRALO_WEB_CACHE, default ~/.cache/cindralo-web)
# Leaves $CACHE/prefix (static wasm libraries, headers, CMake configs) and $CACHE/env.sh.
set -euo pipefail
CACHE=${CINDRALO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cindralo-web}
SRC=$CACHE/src; B=$CACHE/build; L=$CACHE/logs; PREFIX=$CACHE/prefix
mkdir -p "$SRC" "$B" "$L" "$PREFIX/include" "$PREFIX/lib"
T0=$(date +%s); t() { echo "[$(( $(date +%s) - T0 )) s] $*"; }
sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo

# Node.js and npm come with the machine (emscripten runs on its node; npm fetches playwright-core).
pkgs=(emscripten chromium dpkg-dev fonts-dejavu-core nlohmann-json3-dev tcl gzip python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
need_src=no
for p in libsdl2 libsdl2-ttf freetype harfbuzz sqlite3 libsdl2-image libsdl2-mixer; do
  ls -d "$SRC/$p"-[0-9]* >/dev/null 2>&1 || need_src=yes
done
if [ "$need_src" = yes ] && ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/ /etc/apt/sources.list 2>/dev/null; then
  t "apt: adding the deb-src entries for apt-get source"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    $sudo tee /etc/apt/sources.list.d/debian-src.sources > /dev/null
  updated=no
else
  updated=yes
fi
if [ ${#missing[@]} -gt 0 ] || [ "${updated:-yes}" = no ]; then
  t "apt: ${missing[*]:-(sources only)}"
  $sudo apt-get update -qq
  [ ${#missing[@]} -gt 0 ] &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" > "$L/apt-install.log"
fi
cd "$SRC"
for p in libsdl2 libsdl2-ttf freetype harfbuzz sqlite3 libsdl2-image libsdl2-mixer; do
  ls -d "$SRC/$p"-[0-9]* >/dev/null 2>&1 || { t "apt-get source $p"; apt-get source -qq "$p" > "$L/source-$p.log" 2>&1; }
done
dir() { ls -d "$SRC/$1"-[0-9]*/ | head -1; }

cat > "$CACHE/env.sh" <<ENV
# Sourced by the web build: Debian's emscripten and the wasm libraries in $PREFIX.
export NODE_PATH=/usr/share/nodejs   # Debian's acorn for emcc's JavaScript optimiser
export CINDRALO_WEB_PREFIX=$PREFIX
export CINDRALO_WEB_NODE_MODULES=$CACHE/node_modules
export EM_PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig
ENV
# shellcheck source=/dev/null
. "$CACHE/env.sh"
ARGS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$PREFIX" "-DCMAKE_FIND_ROOT_PATH=$PREFIX"
      "-DCMAKE_PREFIX_PATH=$PREFIX" -DBUILD_SHARED_LIBS=OFF)
step() { local n=$1 s=$2; shift 2
  [ -f "$B/$n.done" ] && return 0
  t "build $n"
  emcmake cmake -S "$s" -B "$B/$n" "${ARGS[@]}" "$@" > "$L/$n-configure.log" 2>&1
  cmake --build "$B/$n" -j"$(nproc)" > "$L/$n-build.log" 2>&1
  cmake --install "$B/$n" > "$L/$n-install.log" 2>&1 && touch "$B/$n.done"; }
step sdl2 "$(dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
step freetype "$(dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
step harfbuzz "$(dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
step ttf "$(dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
step image "$(dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_PNM=OFF
step mixer "$(dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
if [ ! -f "$PREFIX/lib/libsqlite3.a" ]; then
  t "build sqlite (the amalgamation is made on this machine with tclsh)"
  mkdir -p "$B/sqlite" && cd "$B/sqlite"
  "$(dir sqlite3)configure" > "$L/sqlite-configure.log" 2>&1 && make sqlite3.c > "$L/sqlite-amalgamation.log" 2>&1
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_MEMSTATUS=0 > "$L/sqlite-build.log" 2>&1
  emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$PREFIX/include/"
fi
ln -sfn /usr/include/nlohmann "$PREFIX/include/nlohmann"
if [ ! -d "$CACHE/node_modules/playwright-core" ]; then
  t "npm: playwright-core (drives Debian's chromium; downloads no browser)"
  cd "$CACHE" && { [ -f package.json ] || npm init -y > /dev/null; } &&
    npm install --no-audit --no-fund playwright-core@1 > "$L/npm.log" 2>&1
fi
t "ready: $CACHE"
