#!/usr/bin/env bash
# Cindralo beside its yardsticks under one Xvfb, interleaved round by round: the time from exec
# to the first pixels in a window (seen through the X DAMAGE extension), and peak (VmHWM) and
# settled (VmRSS) memory 1.5 s after them. The yardsticks are a bare SDL2 program with the
# software renderer drawing 400 text tiles (built here from bench/peers/) and, when installed, a
# GTK puzzle game (GTK_PEER="command args", default: the first of a few found on PATH).
# Cindralo is also measured on a 20x20 board, reached by clicking Play and "20x20".
#
#   bench/side_by_side.sh [path/to/cindralo]     (ROUNDS=12 by default)
#
# Needs gcc, g++, the SDL2 and SDL2_ttf development files, libxdamage-dev, xvfb and xdotool.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:-build/default/cindralo}")
rounds=${ROUNDS:-12}
for tool in xvfb-run xdotool gcc g++ pkg-config; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gcc -O2 -o "$work/first_pixels" "$here/peers/first_pixels.c" -lX11 -lXdamage
# shellcheck disable=SC2046
g++ -O2 -o "$work/bare_sdl2" "$here/peers/bare_sdl2.cpp" $(pkg-config --cflags --libs sdl2 SDL2_ttf)

peer=${GTK_PEER:-}
# Debian puts games in /usr/games, which root's PATH leaves out.
PATH="$PATH:/usr/games"
if [ -z "$peer" ]; then
  for candidate in gnome-mines gnome-sudoku sgt-puzzles; do
    command -v "$candidate" >/dev/null && { peer=$candidate; break; }
  done
fi

# The store that puts a 20x20 board two clicks from the start screen.
printf 'set-int PractiseLevels 4\nset-string LevelType 20x20\n' >"$work/setup.txt"
"$bin" --screenshot "$work/setup.png" --script "$work/setup.txt" --prefs "$work/board.sqlite" \
  >/dev/null 2>&1

# One round: each program once, in the same order every round.
round() {
  local fp="$work/first_pixels"
  echo "bare $("$fp" 1500 "$work/bare_sdl2")"
  rm -f "$work/start.sqlite"*
  echo "game $(CINDRALO_NETWORK=off "$fp" 1500 "$bin" --prefs "$work/start.sqlite" --seed 9)"
  (sleep 1.2; xdotool mousemove 270 850 click 1; sleep 0.8; xdotool mousemove 270 770 click 1) &
  echo "board $(CINDRALO_NETWORK=off "$fp" 4000 "$bin" --prefs "$work/board.sqlite" --seed 9)"
  wait
  # shellcheck disable=SC2086
  if [ -n "$peer" ]; then echo "gtk $("$fp" 1500 $peer)"; fi
}
# xvfb-run is a POSIX shell script that drops exported functions: hand the round over in a file.
{ declare -p work bin peer; declare -f round; } >"$work/round.sh"
xvfb-run -a -s "-screen 0 1280x1024x24 +extension DAMAGE" bash -c \
  "source '$work/round.sh'; for r in \$(seq 1 $rounds); do round; done" >"$work/all.txt" \
  2>"$work/err.txt" || { tail -5 "$work/err.txt"; exit 1; }

median() { sort -g | awk '{a[NR] = $1} END {if (NR) print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
col() { awk -v who="$1" -v c="$2" '$1 == who {print $c}' "$work/all.txt" | median; }
mb() { awk '{printf "%.1f", $1 / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2fx", a / b; else print "-"}'; }

echo "medians of $rounds interleaved rounds under one Xvfb ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '  %-28s %10s %10s %12s\n' "" "first ms" "peak MB" "settled MB"
for who in bare game board gtk; do
  [ -n "$(col "$who" 2)" ] || continue
  case $who in
    bare) label="bare SDL2, 400 text tiles" ;;
    game) label="Cindralo, start screen" ;;
    board) label="Cindralo, 20x20 board" ;;
    gtk) label="GTK puzzle ($peer)" ;;
  esac
  printf '  %-28s %10s %10s %12s\n' "$label" "$(col "$who" 2)" "$(col "$who" 3 | mb)" "$(col "$who" 4 | mb)"
done
echo "  first pixels, Cindralo / bare SDL2: $(ratio "$(col game 2)" "$(col bare 2)")"
if [ -n "$(col gtk 2)" ]; then
  echo "  first pixels, Cindralo / GTK game:  $(ratio "$(col game 2)" "$(col gtk 2)")"
fi
