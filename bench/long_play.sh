#!/usr/bin/env bash
# Long play: random input in the window game under Xvfb (keys, clicks, drags, resizes, F11, the
# screens they lead to) for MINUTES minutes, sampling the resident memory and the longest frames,
# then saying whether the memory stayed flat after the warm-up.
#
#   bench/long_play.sh [path/to/cindralo]     (default: build/default/cindralo)
#   MINUTES=2 bench/long_play.sh              (a quick run; the default is 30)
#   SEED=5 SAMPLE=10 WARMUP=120 bench/long_play.sh
#
# The memory counts as flat when the drift of the samples after the warm-up (the first quarter,
# at most 4 minutes) is at most 1 MB per 10 minutes: the window's size, which the run keeps
# changing, moves single samples by several MB either way, while a leak drifts. The frame times come from
# the game's own CINDRALO_TIMING=1 lines ("frame times: ... longest ... outside a resize ...").
# Needs xvfb-run and xdotool (apt-get install xvfb xdotool xauth).
set -euo pipefail

bin=$(realpath "${1:-build/default/cindralo}")
minutes=${MINUTES:-30}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool)"; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
bin=$1 work=$2 minutes=$3
RANDOM=${SEED:-5}
sample=${SAMPLE:-10}
prefs="$work/prefs.sqlite"
: >"$work/rss.txt"
: >"$work/err.txt"
restarts=0

start_game() {
  CINDRALO_TIMING=1 CINDRALO_NETWORK=off "$bin" --verbose --prefs "$prefs" --seed 9 \
    2>>"$work/err.txt" &
  pid=$!
  for _ in $(seq 1 200); do
    wid=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.05
  done
  sleep 1
  xdotool windowfocus "$wid" 2>/dev/null || true
}

geometry() {  # sets W and H to the window's size now
  eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
  W=${WIDTH:-540} H=${HEIGHT:-960}
}

start_game
began=$(date +%s)
end=$((began + minutes * 60))
next_sample=$began
keys=(Tab shift+Tab Return space Up Down Left Right ctrl+z ctrl+y Home End Page_Down Page_Up)
sizes=("540 960" "1280 720" "800 800" "400 700" "1024 1366" "720 1280" "1600 900")
while [ "$(date +%s)" -lt "$end" ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
    restarts=$((restarts + 1))
    echo "the game ended (restart $restarts)" >&2
    start_game
  fi
  now=$(date +%s)
  if [ "$now" -ge "$next_sample" ]; then
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    echo "$((now - began)) $rss" >>"$work/rss.txt"
    next_sample=$((now + sample))
  fi
  geometry
  x=$((RANDOM % W)) y=$((RANDOM % H))
  case $((RANDOM % 20)) in
    0|1|2|3|4|5) xdotool mousemove --window "$wid" "$x" "$y" click 1 ;;
    6|7|8|9|10)  # a drag of a few steps, as across a board
      xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
      dx=$((RANDOM % 41 - 20)) dy=$((RANDOM % 41 - 20))
      for step in 1 2 3 4 5 6 7 8; do
        px=$((x + dx * step)) py=$((y + dy * step))
        px=$((px < 0 ? 0 : px >= W ? W - 1 : px)) py=$((py < 0 ? 0 : py >= H ? H - 1 : py))
        xdotool mousemove --window "$wid" "$px" "$py"
        sleep 0.016
      done
      xdotool mouseup 1 ;;
    11|12|13|14) xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
    15) xdotool mousemove --window "$wid" "$x" "$y" click 4 ;;  # the wheel
    16) xdotool mousemove --window "$wid" "$x" "$y" click 5 ;;
    17) read -r nw nh <<<"${sizes[RANDOM % ${#sizes[@]}]}"; xdotool windowsize "$wid" "$nw" "$nh" ;;
    18) xdotool key F11 ;;
    19) sleep 0.5 ;;  # a still screen now and then
  esac
  sleep 0.05
done
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
echo "$(( $(date +%s) - began )) $rss" >>"$work/rss.txt"
kill -TERM "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
echo "$restarts" >"$work/restarts.txt"
INNER
chmod +x "$work/inner.sh"

xvfb-run -a -s "-screen 0 1920x1440x24" "$work/inner.sh" "$bin" "$work" "$minutes"

warmup=${WARMUP:-$(( minutes * 60 / 4 < 240 ? minutes * 60 / 4 : 240 ))}
echo "long play: $minutes min, seed ${SEED:-5}, $(cat "$work/restarts.txt") restarts of a game that ended"
echo "resident memory (MB) every ${SAMPLE:-10} s, after a warm-up of $warmup s:"
awk -v w="$warmup" '$1 >= w {printf "%s:%.1f ", $1, $2 / 1024} END {print ""}' "$work/rss.txt"
# The drift is the median of the slopes between every two samples (Theil-Sen), which a lone
# sample taken in a full-screen window, or just after memory was handed back, does not move.
kept=$(awk -v w="$warmup" '$1 >= w && $2 > 0' "$work/rss.txt")
if [ "$(printf '%s\n' "$kept" | grep -c .)" -lt 4 ]; then
  echo "too few samples after the warm-up"
else
  drift=$(printf '%s\n' "$kept" | awk '{t[NR] = $1 / 600; v[NR] = $2 / 1024}
    END {for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++) print (v[j] - v[i]) / (t[j] - t[i])}' |
    sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}')
  printf '%s\n' "$kept" | awk -v d="$drift" '
    {v = $2 / 1024; s += v; if (NR == 1 || v < lo) lo = v; if (v > hi) hi = v}
    END {printf "after the warm-up: %.1f to %.1f MB, mean %.1f MB, drift %+.2f MB per 10 min: %s\n",
         lo, hi, s / NR, d, (d <= 1.0) ? "flat" : "GROWING"}'
fi
grep -h "frame times:" "$work/err.txt" | awk '
  {for (i = 1; i <= NF; i++) { if ($i == "longest") all = $(i + 1); if ($(i + 1) == "ms" && $(i + 2) == "outside") steady = $i }
   if (all > maxAll) maxAll = all; if (steady > maxSteady) maxSteady = steady; n++}
  END {printf "frames: %d reports of 10 s, longest frame %.1f ms, longest outside a resize or a full-screen switch %.1f ms\n", n, maxAll, maxSteady}'
