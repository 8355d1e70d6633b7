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
# Software centres search the metainfo's keywords, menus the entry's: the
# same words in both, in every language either has. The project's licence
# is the one debian/copyright gives its files.
for lang in "" de es fr; do
  key=Keywords${lang:+[$lang]}
  tag=keyword${lang:+ xml:lang=\"$lang\"}
  desktop_words=$(grep -F "$key=" "$src/$app_id.desktop" | sed "s/^[^=]*=//" | tr ';' '\n' | sed '/^$/d')
  metainfo_words=$(sed -n "s/.*<$tag>\\(.*\\)<\\/keyword>.*/\\1/p" "$src/$app_id.metainfo.xml")
  [ -n "$desktop_words" ] || fail "the desktop entry has no $key"
  [ "$(echo "$desktop_words" | sort)" = "$(echo "$metainfo_words" | sort)" ] \
    || fail "$key differ: entry $(echo $desktop_words), metainfo $(echo $metainfo_words)"
done
for lang in $(sed -n 's/^Keywords\[\(.*\)\]=.*/\1/p' "$src/$app_id.desktop"); do
  case " de es fr " in *" $lang "*) ;; *) fail "Keywords[$lang] is not compared with the metainfo" ;; esac
done
licence=$(awk '/^Files: \*$/ { found = 1 } found && /^License: / { print $2; exit }' "$src/../debian/copyright")
grep -q "<project_license>$licence</project_license>" "$src/$app_id.metainfo.xml" \
  || fail "the metainfo's project_license is not $licence, the licence of debian/copyright"
for page in "$src"/man/*.6; do
  # groff prints warnings but exits 0 on them, so any output is a fault.
  out=$(groff -man -ww -z -- "$page" 2>&1) || fail "groff failed on $page"
  [ -z "$out" ] || fail "groff warns on $page: $out"
done
finish
