#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorin-cli analyse as a player runs it, on positions of real games with
# SEEDS seeds in the pits (bench/analyse_positions.cpp): the wall time of the
# whole command, loading the tables included, for each position, then the
# median and the worst, each beside the reference in the same run: the same
# search on one thread. Every answer must be exact and the same on both.
# With OLD_TABLES set (tables of fewer seeds), the first OLD_COUNT positions
# (default 3) are also timed with them on one thread, with all the time they need.
# Usage: bench/analyse.sh TABLES [BUILD]
#   SEEDS (default 32), COUNT (default 20), THREADS (default: analyse's own),
#   PLAYERS: computer (against random moves; the default) or random (both),
#   GIVEN: analyse's --seconds (default 30; an answer not exact in it fails)
set -eu
tables=$1
build=${2:-build}
cli=$build/src/cli/quorin-cli
seeds=${SEEDS:-32}
count=${COUNT:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
players=${PLAYERS:-computer}
"$build/bench/analyse-positions" "$seeds" "$count" "$players" >"$work/positions"

threads_option=
if [ -n "${THREADS:-}" ]; then threads_option="--threads $THREADS"; fi

# run NAME TABLES OPTIONS... : one line "SECONDS PEAK-KiB" per position into $work/NAME.times
run() {
  name=$1 file=$2
  shift 2
  : >"$work/$name.times"
  n=0
  while read -r side cells; do
    n=$((n + 1))
    /usr/bin/time -f '%e %M' -o "$work/time" "$cli" analyse --side "$side" "$cells" --tables "$file" \
      --seconds "$given" "$@" >"$work/$name.$n" 2>"$work/$name.err.$n"
    if grep -q '[<>]=' "$work/$name.$n" || [ -s "$work/$name.err.$n" ]; then
      echo "$name: position $n ($side $cells) not exact:" >&2
      cat "$work/$name.$n" "$work/$name.err.$n" >&2
      exit 1
    fi
    cat "$work/time" >>"$work/$name.times"
    printf '%-10s %2d  %6.2f s  %s\n' "$name" "$n" "$(cut -d' ' -f1 "$work/time")" "$side $cells"
  done
}

summary() {  # NAME
  sort -n "$work/$1.times" | awk -v n="$1" '{ t[NR] = $1; if ($2 > m) m = $2 }
    END { med = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
          printf "%-10s %2d positions: median %.2f s, worst %.2f s, peak %.0f MB\n", n, NR, med, t[NR], m / 1024 }'
}

given=${GIVEN:-30}
# shellcheck disable=SC2086
run threads "$tables" $threads_option <"$work/positions"
run one "$tables" --threads 1 <"$work/positions"
for n in $(seq 1 "$count"); do
  cmp -s "$work/threads.$n" "$work/one.$n" || { echo "position $n: the answers differ" >&2; exit 1; }
done
if [ -n "${OLD_TABLES:-}" ]; then
  given=1000
  head -n "${OLD_COUNT:-3}" "$work/positions" | run old "$OLD_TABLES" --threads 1
  for n in $(seq 1 "${OLD_COUNT:-3}"); do
    cmp -s "$work/old.$n" "$work/one.$n" || { echo "position $n: the answers differ with the old tables" >&2; exit 1; }
  done
fi

echo "analyse at $seeds seeds ($players games), tables $(basename "$tables"), commit $(git -C "$(dirname "$0")" rev-parse --short HEAD)," \
  "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors usable: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2)"
summary threads
summary one
if [ -n "${OLD_TABLES:-}" ]; then summary old; fi
echo "every answer exact, the same on one thread and on several"
