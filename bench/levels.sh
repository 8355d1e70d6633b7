#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The levels' scores, as the analysis page's tables have them, by quorin-cli
# match. Not part of the suite: it takes minutes (an hour with the strong
# level at its default second a move), and its figures are reported, not
# asserted.
#
# usage: bench/levels.sh QUORIN_CLI TABLES [STRONG_GAMES] [CPUS] [MOVE_SECONDS]
#
# First the game's computer (learning), with an empty memory and with one
# trained on 10^5 games, against the weaker levels, 1000 games each (they
# take no time). Then strong against learning, for each move time in
# MOVE_SECONDS (default "0.1 1") and both memories: one match of
# STRONG_GAMES games (default 40) on each processor of CPUS (default "0 1",
# a two-processor machine), with the seeds 1, 2, ..., all at once, summed.
# Strong thinks on one thread, so each match has a processor of its own.
# TABLES are the endgame tables (quorin-cli tables build).
set -eu
cli=$1
tables=$2
strong_games=${3:-40}
cpus=${4:-0 1}
move_seconds=${5:-0.1 1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" train --games 100000 --seed 1 --memory "$work/trained.dat" >/dev/null

echo "| learning's memory | random | easy | heuristic |"
echo "|---|---|---|---|"
for memory in empty trained; do
  row="| $memory |"
  for level in random easy heuristic; do
    set -- match learning "$level" --games 1000 --seed 1
    [ "$memory" = trained ] && set -- "$@" --memory "$work/trained.dat"
    # The second line is the level's own: its score against learning.
    cell=$("$cli" "$@" 2>/dev/null | sed -n '2s/^[a-z]*: \([0-9.]*%\).*margin \(.*\)$/\1 (\2)/p')
    row="$row $cell |"
  done
  echo "$row"
done

echo
echo "| strong against learning | s a move | games | strong's score | won, drawn, lost | longest match |"
echo "|---|---|---|---|---|---|"
for seconds in $move_seconds; do
  for memory in empty trained; do
    seed=0
    for cpu in $cpus; do
      seed=$((seed + 1))
      set -- match strong learning --games "$strong_games" --seed "$seed" --move-seconds "$seconds" --tables "$tables"
      [ "$memory" = trained ] && set -- "$@" --memory "$work/trained.dat"
      (
        start=$(date +%s)
        taskset -c "$cpu" "$cli" "$@" >"$work/run.$seed" 2>/dev/null
        echo "time $(($(date +%s) - start))" >>"$work/run.$seed"
      ) &
    done
    wait
    cat "$work"/run.* | awk -v memory="$memory" -v seconds="$seconds" '
      /^strong:/ { gsub(/[(,]/, " "); won += $3; drawn += $5; lost += $7 }
      /^time/ { if ($2 > longest) longest = $2 }
      END {
        n = won + drawn + lost
        printf "| %s memory | %s | %d | %.1f%% | %d, %d, %d | %d s |\n", memory, seconds, n,
               100 * (won + drawn / 2) / n, won, drawn, lost, longest
      }'
    rm -f "$work"/run.*
  done
done
