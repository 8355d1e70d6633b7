#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what the game needs, builds the game and its companion (Release,
# no tests, no benchmarks) in build/ and starts the game in the current
# folder, where it keeps its memory. Needs only bash and apt.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$src/build
"$src/tools/install-deps" run
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=OFF -DQUORIN_BUILD_BENCH=OFF
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target quorin quorin-cli
exec "$build/src/app/quorin"
