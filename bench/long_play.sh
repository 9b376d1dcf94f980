#!/usr/bin/env bash
# Long play: random input in the window game under Xvfb (keys, clicks, drags, resizes, F11, the
# screens they lead to) for MINUTES minutes, sampling the resident memory and the longest frames,
# then saying whether the memory stayed flat after the warm-up.
#
#   bench/long_play.sh [path/to/cindralo]     (default: build/default/cindralo)
#   MINUTES=2 bench/long_play.sh              (a quick run; the default is 30)
#   SEED=5 SAMPLE=10 WARMUP=120 bench/long_play.sh
#
# The memory counts as flat when the median of the last quarter of the samples after the warm-up
# is at most max(2 MB, 3 %) above the median of the first quarter. The frame times come from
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

warmup=${WARMUP:-$(( minutes * 60 / 5 < 120 ? minutes * 60 / 5 : 120 ))}
echo "long play: $minutes min, seed ${SEED:-5}, $(cat "$work/restarts.txt") restarts of a game that ended"
echo "resident memory (MB) every ${SAMPLE:-10} s, after a warm-up of $warmup s:"
awk -v w="$warmup" '$1 >= w {printf "%s:%.1f ", $1, $2 / 1024} END {print ""}' "$work/rss.txt"
awk -v w="$warmup" '
  $1 >= w {v[n++] = $2 / 1024}
  function median(a, from, to,   m, i, j, t, b) {
    m = 0
    for (i = from; i < to; i++) b[m++] = a[i]
    for (i = 0; i < m; i++) for (j = i + 1; j < m; j++) if (b[j] < b[i]) {t = b[i]; b[i] = b[j]; b[j] = t}
    return m % 2 ? b[(m - 1) / 2] : (b[m / 2 - 1] + b[m / 2]) / 2
  }
  END {
    if (n < 4) { print "too few samples after the warm-up"; exit }
    q = int(n / 4)
    first = median(v, 0, q); last = median(v, n - q, n)
    max = v[0]; for (i = 1; i < n; i++) if (v[i] > max) max = v[i]
    allowed = first * 0.03 > 2 ? first * 0.03 : 2
    printf "first quarter median %.1f MB, last quarter median %.1f MB, highest %.1f MB: %s\n",
      first, last, max, (last - first <= allowed) ? "flat" : "GROWING"
  }' "$work/rss.txt"
grep -h "frame times:" "$work/err.txt" | awk '
  {for (i = 1; i <= NF; i++) { if ($i == "longest") all = $(i + 1); if ($(i + 1) == "ms" && $(i + 2) == "outside") steady = $i }
   if (all > maxAll) maxAll = all; if (steady > maxSteady) maxSteady = steady; n++}
  END {printf "frames: %d reports of 10 s, longest frame %.1f ms, longest outside a resize or a full-screen switch %.1f ms\n", n, maxAll, maxSteady}'
