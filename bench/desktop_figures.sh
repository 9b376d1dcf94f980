#!/usr/bin/env bash
# Measures the desktop game under Xvfb: start to first presented frame, resident memory on a
# 20x20 board, CPU per drawn frame while dragging on it, and CPU use on an unchanging screen.
# Each figure is the median of RUNS runs (default 5).
#
#   bench/desktop_figures.sh [path/to/cindralo]      (default: build/default/cindralo)
#   DRAG=continuous bench/desktop_figures.sh         (the pointer moves again as soon as it
#                                                     has moved: every frame has a new position)
#
# Needs xvfb-run, xdotool and xauth (apt-get install xvfb xdotool xauth).
set -euo pipefail

bin=$(realpath "${1:-build/default/cindralo}")
runs=${RUNS:-5}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)"; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run inside its own X server; prints "first_ms rss_kb drag_ms idle_percent wall_ms":
# the first frame as the game times it (from main) and as seen from outside (from launch).
cat >"$work/one.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
bin=$1 work=$2
prefs="$work/prefs-$RANDOM.sqlite"
# Practice done, the 20x20 board chosen: Play then the 20x20 button leads to it.
printf 'set-int PractiseLevels 4\nset-string LevelType 20x20\n' >"$work/setup.txt"
"$bin" --screenshot "$work/setup.png" --prefs "$prefs" --script "$work/setup.txt" 2>/dev/null
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

start=$(date +%s%N)
CINDRALO_TIMING=1 CINDRALO_NETWORK=off "$bin" --verbose --prefs "$prefs" --seed 9 2>"$work/err.txt" &
pid=$!
until grep -q "first frame presented" "$work/err.txt" 2>/dev/null; do sleep 0.005; done
wall=$(( ($(date +%s%N) - start) / 1000000 ))
first=$(sed -n 's/.*first frame presented after \([0-9]*\) ms.*/\1/p' "$work/err.txt")

sleep 1.0
xdotool mousemove 270 850 click 1   # Play
sleep 1.0
xdotool mousemove 270 770 click 1   # 20 x 20
sleep 1.5
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")

# Unchanging screen: the board with nothing touched, for 10 seconds.
t0=$(ticks $pid)
sleep 10
t1=$(ticks $pid)
idle=$(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "%.2f", 100 * d / hz / 10}')

# A drag across the board, back and forth, for about three seconds: a step every 16 ms, or
# (continuous) small steps one straight after the other, each a new pointer position.
xdotool mousemove 60 330 mousedown 1
if [ "${DRAG:-}" = continuous ]; then
  end=$(( $(date +%s%N) + 3000000000 ))
  while [ "$(date +%s%N)" -lt "$end" ]; do
    for i in $(seq 0 4 400); do xdotool mousemove $((60 + i)) $((330 + i)); done
    for i in $(seq 400 -4 0); do xdotool mousemove $((60 + i)) $((330 + i)); done
  done
else
  for pass in 1 2 3; do
    for i in $(seq 0 40); do xdotool mousemove $((60 + i * 10)) $((330 + i * 10)); sleep 0.016; done
    for i in $(seq 40 -1 0); do xdotool mousemove $((60 + i * 10)) $((330 + i * 10)); sleep 0.016; done
  done
fi
xdotool mouseup 1
sleep 0.3
kill "$pid"
wait "$pid" || true
drag=$(sed -n 's/.*while dragging: [0-9]* frames, [0-9]* drawn, CPU per drawn frame median \([0-9.]*\) ms.*/\1/p' "$work/err.txt")
grep -h "while dragging" "$work/err.txt" >&2 || true
echo "$first $rss $drag $idle $wall"
EOF
chmod +x "$work/one.sh"

median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
: >"$work/all.txt"
for r in $(seq 1 "$runs"); do
  xvfb-run -a -s "-screen 0 540x960x24" "$work/one.sh" "$bin" "$work" | tail -1 | tee -a "$work/all.txt"
done
echo "median of $runs runs under Xvfb:"
echo "  start to first presented frame: $(cut -d' ' -f1 "$work/all.txt" | median) ms" \
  "(from launch, seen from outside: $(cut -d' ' -f5 "$work/all.txt" | median) ms)"
echo "  resident memory, 20x20 board:   $(cut -d' ' -f2 "$work/all.txt" | median | awk '{printf "%.1f", $1 / 1024}') MB"
echo "  CPU per drawn frame, dragging: $(cut -d' ' -f3 "$work/all.txt" | median) ms"
echo "  CPU on an unchanging screen:    $(cut -d' ' -f4 "$work/all.txt" | median) % of a core"
