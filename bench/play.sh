#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `play` over many random games beside a reference build of quorin-cli in
# the same run, taking turns, with the load average before and after:
# wall, user and system seconds of each run, then the fastest and the
# median of each build in games a second. Both builds' output must be the
# same byte for byte, and so must the memory files they write.
# Usage: bench/play.sh BUILD REFERENCE-CLI   (GAMES, default 100000;
#        RUNS, default 3; CPU, a processor to run on, default none)
set -eu
build=$1
reference=$2
cli=$build/src/cli/quorin-cli
games=${GAMES:-100000}
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=""
if [ -n "${CPU:-}" ]; then pin="taskset -c $CPU"; fi

"$build/bench/companion-input" games "$games" >"$work/games.txt"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  for who in this reference; do
    if [ "$who" = this ]; then program=$cli; else program=$reference; fi
    /usr/bin/time -f "%e %U %S" -o "$work/time" $pin "$program" play <"$work/games.txt" >"$work/$who.txt"
    echo "$who $(cat "$work/time")" | tee -a "$work/times"
  done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
cmp "$work/this.txt" "$work/reference.txt"
"$cli" play --memory "$work/this.dat" <"$work/games.txt" >/dev/null
"$reference" play --memory "$work/reference.dat" <"$work/games.txt" >/dev/null
cmp "$work/this.dat" "$work/reference.dat"
echo "output and memory file the same byte for byte"
for who in this reference; do
  grep "^$who " "$work/times" | sort -k2 -n | awk -v g="$games" -v w="$who" '
    { t[NR] = $2 }
    END { printf "%-9s fastest %.2f s (%.0f games/s), median %.2f s (%.0f games/s)\n",
          w, t[1], g / t[1], t[int((NR + 1) / 2)], g / t[int((NR + 1) / 2)] }'
done
