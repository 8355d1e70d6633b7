#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The load of a large memory file beside its floor, in the same run on the
# same processors (run it under taskset): `quorin-cli check` of a memory of
# RECORDS records, and load-reference, a fresh table of as many 32-byte
# slots written once in scattered order, on one thread and on as many as
# the load uses. Each is a process of its own, timed whole by
# /usr/bin/time (wall seconds, peak memory, processor time), RUNS times, taking turns so
# that both meet the system's memory alike; then the fastest and the median
# of each, the median processor time (user and system), the peak memory a
# record, and the load average before and after.
# Usage: bench/load.sh [BUILD]   (default: build; RUNS=5; RECORDS=10000000;
# REFERENCE_CLI=another build's quorin-cli, to time it in the same run)
set -eu
build=${1:-build}
cli=$build/src/cli/quorin-cli
runs=${RUNS:-5}
records=${RECORDS:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bench/companion-input" records "$records" | "$cli" pack "$work/memory.dat"
"$cli" check "$work/memory.dat"

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
run=1
while [ "$run" -le "$runs" ]; do
  /usr/bin/time -f 'check %e %M %U %S' -a -o "$work/times" "$cli" check "$work/memory.dat" >/dev/null
  /usr/bin/time -f 'floor-1-thread %e %M %U %S' -a -o "$work/times" "$build/bench/load-reference" "$records" 1 >/dev/null
  /usr/bin/time -f 'floor-threads %e %M %U %S' -a -o "$work/times" "$build/bench/load-reference" "$records" >/dev/null
  if [ -n "${REFERENCE_CLI:-}" ]; then
    /usr/bin/time -f 'other-build %e %M %U %S' -a -o "$work/times" "$REFERENCE_CLI" check "$work/memory.dat" >/dev/null
  fi
  run=$((run + 1))
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

for what in check floor-1-thread floor-threads other-build; do
  grep "^$what " "$work/times" | sort -k2 -n | awk -v n="$records" -v w="$what" '
    { t[NR] = $2; m[NR] = $3; all = all " " $2; u[NR] = $4 + $5 }
    END {
      if (NR == 0) exit
      peak = 0; for (i = 1; i <= NR; ++i) if (m[i] > peak) peak = m[i]
      for (i = 2; i <= NR; ++i) for (j = i; j > 1 && u[j - 1] > u[j]; --j) { x = u[j]; u[j] = u[j - 1]; u[j - 1] = x }
      printf "%-15s fastest %.2f s, median %.2f s (runs:%s), processor time median %.2f s, peak %.0f MB = %.1f bytes a record\n",
        w, t[1], t[int((NR + 1) / 2)], all, u[int((NR + 1) / 2)], peak / 1024, peak * 1024 / n
    }'
done
