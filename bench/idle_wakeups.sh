#!/usr/bin/env bash
# How often a still game wakes: the main thread's voluntary context switches (each sleep that
# ends is one) over 10 s without input, on the start, level-select and game screens, under Xvfb.
#
#   bench/idle_wakeups.sh [path/to/cindralo]     (SECONDS_STILL=10 by default)
#
# Needs xvfb and xdotool.
set -euo pipefail

bin=$(realpath "${1:-build/default/cindralo}")
still=${SECONDS_STILL:-10}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A store in which Play leads to the level list and "20x20" to a 20x20 board.
printf 'set-int PractiseLevels 4\nset-string LevelType 20x20\n' >"$work/setup.txt"
"$bin" --screenshot "$work/setup.png" --script "$work/setup.txt" --prefs "$work/board.sqlite" \
  >/dev/null 2>&1

measure() {
  local label=$1 clicks=$2
  cp "$work/board.sqlite" "$work/run.sqlite"
  CINDRALO_NETWORK=off "$bin" --prefs "$work/run.sqlite" --seed 9 >/dev/null 2>&1 &
  local pid=$!
  sleep 1.5
  if [ "$clicks" -ge 1 ]; then xdotool mousemove 270 850 click 1; sleep 1; fi
  if [ "$clicks" -ge 2 ]; then xdotool mousemove 270 770 click 1; sleep 1; fi
  xdotool mousemove 5 5  # off the window's controls, then still
  sleep 2
  local status=/proc/$pid/task/$pid/status
  local before after
  before=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$status")
  sleep "$still"
  after=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$label $((after - before))"
}
round() {
  measure start 0
  measure level 1
  measure game 2
}
{ declare -p work bin still; declare -f measure round; } >"$work/round.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "source '$work/round.sh'; round" >"$work/all.txt"

echo "main-thread wake-ups in ${still} s without input ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)):"
awk '{printf "  %-28s %6d\n", ($1 == "start" ? "start screen" : $1 == "level" ? "level-type selection" : "20x20 game screen"), $2}' "$work/all.txt"
