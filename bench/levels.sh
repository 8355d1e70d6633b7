#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The levels' scores, as the analysis page's table has them: the game's
# computer (learning) with an empty memory and with one trained on 10^5
# games against each level, by quorin-cli match. Not part of the suite: it
# takes minutes, and its figures are reported, not asserted.
# usage: bench/levels.sh QUORIN_CLI [STRONG_GAMES] [MOVE_SECONDS] [TABLES]
# (the other levels play 1000 games each: they take no time)
set -eu
cli=$1
strong_games=${2:-40}
seconds=${3:-0.1}
tables=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" train --games 100000 --seed 1 --memory "$work/trained.dat" >/dev/null

echo "| learning's memory | random | easy | heuristic | strong ($seconds s a move, $strong_games games) |"
echo "|---|---|---|---|---|"
for memory in empty trained; do
  row="| $memory |"
  for level in random easy heuristic strong; do
    games=1000
    [ "$level" = strong ] && games=$strong_games
    set -- match learning "$level" --games "$games" --seed 1
    [ "$memory" = trained ] && set -- "$@" --memory "$work/trained.dat"
    if [ "$level" = strong ]; then
      set -- "$@" --move-seconds "$seconds"
      [ -n "$tables" ] && set -- "$@" --tables "$tables"
    fi
    # The second line is the level's own: its score against learning.
    cell=$("$cli" "$@" 2>/dev/null | sed -n '2s/^[a-z]*: \([0-9.]*%\).*margin \(.*\)$/\1 (\2)/p')
    row="$row $cell |"
  done
  echo "$row"
done
