#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` of the build tree into a scratch DESTDIR, under a prefix
# with a space in it: every file must follow the prefix (no absolute
# destinations) and the tree must hold the programs, the desktop files, the
# icons and the man pages.
# usage: install.sh BUILD_DIR WITH_UI
. "$(dirname "$0")/lib.sh"
prefix="/opt/quorin test"

DESTDIR=$scratch/root cmake --install "$1" --prefix "$prefix" >"$scratch/log" 2>&1 \
  || { cat "$scratch/log" >&2; fail "cmake --install"; finish; }
stray=$(cd "$scratch/root" && find . -type f ! -path "./${prefix#/}/*")
[ -z "$stray" ] || fail "installed outside the prefix: $stray"
check_tree "$scratch/root" "$prefix" "$2" bin ""
finish
