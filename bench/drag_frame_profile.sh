#!/usr/bin/env bash
# Instructions per drawn frame of a continuous drag on a 20x20 board (bench/drag_frame_bench.cpp
# under callgrind), split into the engine's frames, the listing of the picture and its drawing.
# Frames whose picture did not change are run and listed but not drawn; the drawn frame is one
# engine frame, one listing and one drawing, which is what the window's "CPU per drawn frame"
# counts.
#
#   bench/drag_frame_profile.sh [build/default/bench/drag_frame_bench]
#
# Needs valgrind (apt-get install valgrind).
set -euo pipefail

bin=${1:-build/default/bench/drag_frame_bench}
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)"; exit 2; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*DragStage::drawnFrame*' \
  "$bin" --benchmark_filter='^BM_DragFrameTwoPasses' >/dev/null 2>&1
callgrind_annotate --tree=calling --inclusive=yes "$out" 2>/dev/null | awk '
  function count(s) { gsub(",", "", s); return s + 0 }
  function calls(line) {
    if (!match(line, /\([0-9,]+x\)/)) return 0
    return count(substr(line, RSTART + 1, RLENGTH - 3))
  }
  /^ *[0-9,]+ .*\*  .*DragStage::drawnFrame\(\)/ { inFrame = 1; total = count($1); next }
  inFrame && /^$/ { inFrame = 0 }
  inFrame && /TreeRenderer::draw\(bool\)/ { draw = count($1); frames = calls($0) }
  inFrame && /TreeRenderer::prepare\(/ { list = count($1); listed = calls($0) }
  inFrame && /HeadlessApp::moveTo\(/ { engine = count($1) }
  END {
    if (frames == 0) { print "no drawn frames found"; exit 1 }
    printf "%d drawn frames of %d frames run; instructions:\n", frames, listed
    printf "  engine frame          %10.0f\n", engine / listed
    printf "  listing the picture   %10.0f\n", list / listed
    printf "  drawing it            %10.0f\n", draw / frames
    printf "  one drawn frame       %10.0f\n", engine / listed + list / listed + draw / frames
  }'
