#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How soon the game's buttons can be used after start, under Xvfb and
# openbox: with no memory file (the reference) and with a memory of 10^7
# records, RUNS starts of each, one after the other. Each line: the
# milliseconds from start to the window on screen, then to the computer's
# button lit under the pointer (usable).
# Usage: bench/buttons.sh [BUILD]   (default: build; RUNS=5; RECORDS=10000000)
set -eu
build=$(realpath "${1:-build}")
game=${GAME:-$build/src/app/quorin}
probe=$build/bench/buttons-probe
runs=${RUNS:-5}
records=${RECORDS:-10000000}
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

mkdir -p "$work/none" "$work/memory"
"$build/bench/companion-input" records "$records" | "$build/src/cli/quorin-cli" pack "$work/memory/dataqrn.dat"

for ((r = 0; r < runs; ++r)); do
  echo "no memory file     $("$probe" "$work/none" "$work/none" "$game")"
  echo "$records records  $("$probe" "$work/none" "$work/memory" "$game")"
done
