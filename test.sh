#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what the tests need, builds everything (Release) in build/ and
# runs every test through CTest. Needs only bash and apt. Arguments go to
# ctest, e.g. ./test.sh -R E2eTest.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$src/build
jobs=${JOBS:-$(nproc)}
"$src/tools/install-deps" test
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORIN_BUILD_TESTS=ON -DQUORIN_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
