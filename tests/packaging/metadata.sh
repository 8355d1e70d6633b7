#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry, the AppStream metainfo and the man pages, as shipped,
# pass their own format's checker.
# usage: metadata.sh PACKAGING_SOURCE_DIR
. "$(dirname "$0")/lib.sh"
src=$1

# Both checkers exit 0 on hints and pedantic remarks; any word from them is
# a fault here.
out=$(desktop-file-validate "$src/$app_id.desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --pedantic --no-net --no-color "$src/$app_id.metainfo.xml" 2>&1) \
  || fail "appstreamcli validate failed: $out"
echo "$out" | grep -q '^[EWIP]:' && fail "appstreamcli validate --pedantic: $out"
for page in "$src"/man/*.6; do
  # groff prints warnings but exits 0 on them, so any output is a fault.
  out=$(groff -man -ww -z -- "$page" 2>&1) || fail "groff failed on $page"
  [ -z "$out" ] || fail "groff warns on $page: $out"
done
finish
