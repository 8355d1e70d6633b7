#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package CPack builds: its control fields, dependencies read off
# the linked libraries, its files unpacked into a scratch root as Debian lays
# out a game, its hardened programs, and lintian's verdict on it.
# usage: deb.sh BUILD_DIR VERSION WITH_UI HARDENED
# HARDENED is 0 for a build without the hardening flags (QUORIN_HARDEN off, as
# under the sanitizers) or without optimisation, which fortification needs.
. "$(dirname "$0")/lib.sh"
build=$1
version=$2
with_ui=$3
hardened=$4

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/log" 2>&1 \
  || { cat "$scratch/log" >&2; fail "cpack"; finish; }
set -- "$scratch"/out/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then fail "expected one .deb, got: $*"; finish; fi
deb=$1

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorin ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), want $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6; do
  echo "$depends" | grep -q "\\b$lib\\b" || fail "Depends lacks $lib"
done
if [ "$with_ui" = 1 ]; then
  echo "$depends" | grep -q '\blibqt6widgets6\b' || fail "Depends lacks libqt6widgets6"
fi

dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb -x"
stray=$(cd "$scratch/root" && find . ! -type d ! -path './usr/*')
[ -z "$stray" ] || fail "packaged outside /usr: $stray"
check_tree "$scratch/root" /usr "$with_ui" games .gz
[ ! -e "$scratch/root/usr/bin" ] || fail "games packaged in /usr/bin"
need_file "$scratch/root/usr/share/doc/quorin/copyright" "text"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$scratch/root/usr/share/doc/quorin/copyright" || fail "copyright is not in the machine-readable form"
changelog=$scratch/root/usr/share/doc/quorin/changelog.gz
top=$(zcat -- "$changelog" | head -n 1) || fail "no changelog.gz"
[ "${top%%;*}" = "quorin ($version) unstable" ] || fail "changelog's newest entry: $top"

# A version the changelog does not know yet is not packaged.
if cpack --config "$build/CPackConfig.cmake" -B "$scratch/stale" -D CPACK_PACKAGE_VERSION=0.0.1 \
  >"$scratch/stale-log" 2>&1; then
  fail "packaged version 0.0.1 without a changelog entry"
fi
tr -s ' \n' '  ' <"$scratch/stale-log" | grep -q "add an entry for 0.0.1" \
  || fail "no word of the changelog: $(cat "$scratch/stale-log")"

# Errors and warnings, lintian's default; only its note on running as root
# may be said. Among its notes, none on hardening.
lintian --fail-on error,warning -- "$deb" >"$scratch/lintian" 2>&1 || fail "lintian failed"
if grep -v -x 'running with root privileges is not recommended!' "$scratch/lintian" >&2; then
  fail "lintian has remarks on the package"
fi
if [ "$hardened" = 1 ]; then
  lintian -I -- "$deb" >"$scratch/lintian-info" 2>&1 || fail "lintian -I failed"
  check_lintian "$scratch/lintian-info"
  check_hardening "$scratch/root/usr/games/quorin-cli"
  [ "$with_ui" != 1 ] || check_hardening "$scratch/root/usr/games/quorin"
else
  echo "not a hardened build: its programs' hardening is not checked"
fi
metainfo=$scratch/root/usr/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
  [ "$newest" = "$version" ] || fail "metainfo's newest release is $newest, the package is $version"
fi
finish
