#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The companion as a script runs it, each command beside its reference in
# the same run (medians of 5, wall time, peak memory from /usr/bin/time):
#   play over 10^5 games (and the same games through REFERENCE_CLI, when
#   given: another build of quorin-cli)
#   dump of a 10^6-record memory beside cat of the same text
#   pack of the same text beside cp of it
# Usage: bench/companion.sh [BUILD]   (default: build)
set -eu
build=${1:-build}
cli=$build/src/cli/quorin-cli
input=$build/bench/companion-input
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

games=${GAMES:-100000}
records=${RECORDS:-1000000}
"$input" games "$games" >"$work/games.txt"
"$input" records "$records" >"$work/records.txt"
"$cli" pack "$work/memory.dat" <"$work/records.txt"
text_bytes=$(wc -c <"$work/records.txt")

# median SECONDS and peak KiB of five runs of a shell command
measure() {
  for run in 1 2 3 4 5; do
    /usr/bin/time -f '%e %M' -o "$work/time" sh -c "$1" >/dev/null
    cat "$work/time"
  done | sort -n | sed -n 3p
}

report() {  # name, per-second amount, unit, seconds, peak KiB
  awk -v n="$1" -v a="$2" -v u="$3" -v s="$4" -v m="$5" \
    'BEGIN { printf "%-28s %10.0f %s   (%.3f s, peak %.0f MB)\n", n, (s > 0 ? a / s : 0), u, s, m / 1024 }'
}

set -- $(measure "'$cli' play <'$work/games.txt'")
report "play, $games games" "$games" "games/s" "$1" "$2"
if [ -n "${REFERENCE_CLI:-}" ]; then
  set -- $(measure "'$REFERENCE_CLI' play <'$work/games.txt'")
  report "  reference build" "$games" "games/s" "$1" "$2"
fi

mb=$(awk -v b="$text_bytes" 'BEGIN { print b / 1e6 }')
set -- $(measure "'$cli' dump '$work/memory.dat'")
report "dump, $records records" "$mb" "MB/s of text" "$1" "$2"
set -- $(measure "cat '$work/records.txt'")
report "  cat of the text" "$mb" "MB/s" "$1" "$2"
set -- $(measure "'$cli' pack '$work/out.dat' <'$work/records.txt'")
report "pack, $records records" "$mb" "MB/s of text" "$1" "$2"
set -- $(measure "cp '$work/records.txt' '$work/copy.txt'")
report "  cp of the text" "$mb" "MB/s" "$1" "$2"
