#!/bin/sh
# The desktop entry, the AppStream metainfo and the man pages, as shipped,
# pass their own format's checker.
# usage: metadata.sh PACKAGING_SOURCE_DIR
. "$(dirname "$0")/lib.sh"
src=$1

desktop-file-validate "$src/$app_id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$src/$app_id.metainfo.xml" || fail "appstreamcli validate"
for page in "$src"/man/*.6; do
  # groff prints warnings but exits 0 on them, so any output is a fault.
  out=$(groff -man -ww -z -- "$page" 2>&1) || fail "groff failed on $page"
  [ -z "$out" ] || fail "groff warns on $page: $out"
done
finish
