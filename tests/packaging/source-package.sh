#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The source package as a distribution builds it: the tracked files alone,
# as in a clean clone, through dpkg-source and `dpkg-buildpackage -b`, with
# lintian's verdict on both, the hardened programs, and the same files and
# control text as the .deb CPack makes from the build tree.
# usage: source-package.sh SOURCE_DIR BUILD_DIR VERSION HARDENED
# HARDENED 0 (a sanitizer or debug tree) leaves out the comparison with the
# CPack package, which then links other libraries.
. "$(dirname "$0")/lib.sh"
src=$1
build=$2
version=$3
hardened=${4:-1}

tree=$scratch/quorin-$version
# The project's own files as they are now, as a clean clone or a release
# tarball holds them (with git or without), and nothing a build left.
bash "$src/tools/project-files" --copy "$tree" || fail "copying the project's files"

# A busy, shared machine: a few jobs, and nothing of the caller's make.
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
unset MAKEFLAGS MFLAGS MAKELEVEL
export DEB_BUILD_OPTIONS="parallel=$jobs"

(cd "$scratch" && dpkg-source --build "quorin-$version") >"$scratch/source-log" 2>&1 \
  || { cat "$scratch/source-log" >&2; fail "dpkg-source --build"; finish; }
(cd "$tree" && dpkg-buildpackage -us -uc -b) >"$scratch/build-log" 2>&1 \
  || { tail -n 60 "$scratch/build-log" >&2; fail "dpkg-buildpackage -us -uc -b"; finish; }
arch=$(dpkg --print-architecture)
deb=$scratch/quorin_${version}_$arch.deb
changes=$scratch/quorin_${version}_$arch.changes
[ -f "$deb" ] || { fail "no $deb"; finish; }

lintian -I --fail-on error,warning -- "$scratch/quorin_$version.dsc" "$changes" >"$scratch/lintian" 2>&1 \
  || fail "lintian failed"
cat "$scratch/lintian"
check_lintian "$scratch/lintian"

dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb -x"
check_tree "$scratch/root" /usr 1 games .gz
check_hardening "$scratch/root/usr/games/quorin" "$scratch/root/usr/games/quorin-cli"
"$scratch/root/usr/games/quorin-cli" --help >/dev/null || fail "the packaged quorin-cli --help exited $?"
[ -f "$scratch/root/usr/share/lintian/overrides/quorin" ] || fail "the lintian overrides are not packaged"

# The same package either way, but for how it was built.
if [ "$hardened" != 1 ]; then
  echo "note: $build is not a release tree; its CPack package is not compared"
  finish
  exit 0
fi
cpack --config "$build/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack-log" 2>&1 \
  || { cat "$scratch/cpack-log" >&2; fail "cpack"; finish; }
cpack_deb=$scratch/cpack/quorin_${version}_$arch.deb
files() { dpkg-deb -c "$1" | awk '$6 != "./" { print $6 }' | sort; }
files "$deb" >"$scratch/files-dh"
files "$cpack_deb" >"$scratch/files-cpack"
diff -u "$scratch/files-dh" "$scratch/files-cpack" >&2 || fail "files differ: - from debian/, + from CPack"
for f in Package Version Architecture Section Priority Maintainer Recommends Description; do
  [ "$(dpkg-deb -f "$deb" "$f")" = "$(dpkg-deb -f "$cpack_deb" "$f")" ] \
    || fail "$f differs: $(dpkg-deb -f "$deb" "$f") | from CPack: $(dpkg-deb -f "$cpack_deb" "$f")"
done
# Qt's own words in the player's language come from Qt's translations.
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n || fail "the package does not recommend Qt's translations"
# The versions follow the symbols each build happens to use.
names() { dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | sort; }
[ "$(names "$deb")" = "$(names "$cpack_deb")" ] \
  || fail "Depends differ: $(dpkg-deb -f "$deb" Depends) | from CPack: $(dpkg-deb -f "$cpack_deb" Depends)"
for f in usr/share/applications/$app_id.desktop usr/share/doc/quorin/copyright usr/share/lintian/overrides/quorin; do
  dpkg-deb --fsys-tarfile "$cpack_deb" | tar -xO "./$f" >"$scratch/cpack-file" 2>/dev/null
  cmp -s "$scratch/root/$f" "$scratch/cpack-file" || fail "$f differs between the packages"
done
finish
