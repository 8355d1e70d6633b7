#!/bin/sh
# The Debian package CPack builds: its control fields, dependencies read off
# the linked libraries, and its files unpacked into a scratch root.
# usage: deb.sh BUILD_DIR VERSION WITH_UI
. "$(dirname "$0")/lib.sh"
build=$1
version=$2
with_ui=$3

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
check_tree "$scratch/root/usr" "$with_ui"
metainfo=$scratch/root/usr/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
  [ "$newest" = "$version" ] || fail "metainfo's newest release is $newest, the package is $version"
fi
finish
