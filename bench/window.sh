#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's window under Xvfb and openbox, each figure beside its reference
# in the same run:
#   start-up to the board on screen with no memory file and with memories of
#   10^6 and 10^7 records (beside a plain Qt window), median of RUNS;
#   CPU with the idle board on screen (beside a bare 50 ms Qt timer);
#   CPU while seeds are sown all the time, clicking pits against the computer
#   (beside a plain window repainted whole every 50 ms).
# CPU is the time the process's threads ran (from /proc, in nanoseconds)
# over SECONDS, as a share of one core; the threads Qt's pool started are
# shown apart.
# Usage: bench/window.sh [BUILD]   (default: build; RUNS=5, SECONDS_EACH=20;
# GAME=another build of the game, to measure it instead)
set -eu
build=$(realpath "${1:-build}")
game=${GAME:-$build/src/app/quorin}
reference=$build/bench/window-reference
runs=${RUNS:-5}
seconds=${SECONDS_EACH:-20}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done

# Memories to start with.
mkdir -p "$work/none" "$work/m6" "$work/m7"
"$build/bench/companion-input" records 1000000 | "$build/src/cli/quorin-cli" pack "$work/m6/dataqrn.dat"
"$build/bench/companion-input" records 10000000 | "$build/src/cli/quorin-cli" pack "$work/m7/dataqrn.dat"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Milliseconds from starting COMMAND in DIR until a window named NAME is on
# screen (viewable), then the command is stopped.
startup() {
  local dir=$1 name=$2
  shift 2
  local t0 t1 pid
  t0=$(now_ms)
  (cd "$dir" && exec "$@") >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; do :; done
  t1=$(now_ms)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $((t1 - t0))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

startup_median() {
  for ((r = 0; r < runs; ++r)); do startup "$@"; done | median
}

echo "start-up to the window on screen, median of $runs (ms):"
plain=$(startup_median "$work/none" window-reference "$reference" window)
none=$(startup_median "$work/none" "Quorin v1.0" "$game")
m6=$(startup_median "$work/m6" "Quorin v1.0" "$game")
m7=$(startup_median "$work/m7" "Quorin v1.0" "$game")
printf '  plain Qt window %5d\n  no memory file  %5d\n  10^6 records    %5d  (%.2fx)\n  10^7 records    %5d  (%.2fx)\n' \
  "$plain" "$none" "$m6" "$(echo "$m6 / $none" | bc -l)" "$m7" "$(echo "$m7 / $none" | bc -l)"

# Nanoseconds the process's threads have run; with a second argument, only
# the threads whose name starts so.
ran_ns() {
  local total=0 t
  for t in /proc/"$1"/task/*; do
    if [ $# -gt 1 ] && ! grep -q "^$2" "$t/comm" 2>/dev/null; then continue; fi
    total=$((total + $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

# Share of one core the process PID used over the measuring time (ACTION,
# when given, runs meanwhile), and that of Qt's pooled threads.
cpu_share() {
  local pid=$1 action=${2:-}
  local a ap b bp
  a=$(ran_ns "$pid")
  ap=$(ran_ns "$pid" "Thread (pooled)")
  if [ -n "$action" ]; then
    "$action" "$seconds"
  else
    sleep "$seconds"
  fi
  b=$(ran_ns "$pid")
  bp=$(ran_ns "$pid" "Thread (pooled)")
  awk -v d=$((b - a)) -v dp=$((bp - ap)) -v s="$seconds" \
    'BEGIN { printf "%.3f %% of a core (pooled threads %.3f %%)", d / s / 1e7, dp / s / 1e7 }'
}

# Starts COMMAND in DIR and waits until its window NAME is on screen; the
# pointer is put away from it. Sets `running` and `window`.
launch() {
  local dir=$1 name=$2
  shift 2
  (cd "$dir" && exec "$@") >/dev/null 2>&1 &
  running=$!
  pids+=($running)
  until window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1) && [ -n "$window" ]; do
    sleep 0.05
  done
  xdotool mousemove 5 5
  sleep 2
}

stop() {
  kill "$running"
  wait "$running" 2>/dev/null || true
}

echo "idle, over $seconds s:"
launch "$work/none" window-reference "$reference" repaint
stop
(cd "$work/none" && exec "$reference" timer) >/dev/null 2>&1 &
running=$!
pids+=($running)
sleep 2
echo "  bare 50 ms Qt timer         $(cpu_share "$running")"
stop
launch "$work/none" "Quorin v1.0" "$game"
echo "  the board on screen         $(cpu_share "$running")"
stop

# Clicks pits 1 to 6 in turn against the computer for SECONDS, starting a
# new game now and then (Esc, then the computer's button).
origin() {
  local info
  info=$(xwininfo -id "$window")
  ox=$(echo "$info" | awk '/Absolute upper-left X/ { print $4 }')
  oy=$(echo "$info" | awk '/Absolute upper-left Y/ { print $4 }')
}
click_at() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
sow_all_the_time() {
  local end=$(($(date +%s) + $1)) k=0
  local pits=("180 183" "222 160" "263 138" "299 117" "335 97" "368 78")
  origin
  while [ "$(date +%s)" -lt "$end" ]; do
    if ((k % 40 == 0)); then
      xdotool key Escape
      click_at 188 262
    fi
    click_at ${pits[k % 6]}
    k=$((k + 1))
    sleep 0.3
  done
}
repaint_only() { sleep "$1"; }

echo "seeds sown all the time, over $seconds s:"
launch "$work/none" window-reference "$reference" repaint
echo "  plain window, whole repaint every 50 ms   $(cpu_share "$running" repaint_only)"
stop
launch "$work/none" "Quorin v1.0" "$game"
echo "  the game, clicking pits                   $(cpu_share "$running" sow_all_the_time)"
stop
