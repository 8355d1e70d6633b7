# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the packaging tests: a scratch folder and the checks of an
# installed tree, which `cmake --install` and the .deb must both satisfy.
set -eu

app_id=org.quorin.quorin
icon_sizes="16 22 24 32 48 64 128 256"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

need_file() {  # path, what `file` must say about it
  if [ ! -f "$1" ]; then
    fail "missing: $1"
  elif ! file -b -- "$1" | grep -q -- "$2"; then
    fail "$1 is not $2: $(file -b -- "$1")"
  fi
}
need_man() {  # path of a man page, plain or compressed
  case $1 in
    *.gz) [ -f "$1" ] && gzip -t -- "$1" && zcat -- "$1" >"$scratch/page" && need_file "$scratch/page" troff \
            || fail "not a compressed man page: $1" ;;
    *) need_file "$1" troff ;;
  esac
}
need_exec() {  # path, what `file` must say about it
  need_file "$1" "$2"
  [ ! -f "$1" ] || [ -x "$1" ] || fail "not executable: $1"
}

# check_tree ROOT PREFIX WITH_UI PROGRAMS MAN: the files below the install
# prefix PREFIX of the tree unpacked in ROOT, with the programs in the folder
# PROGRAMS of the prefix and the man pages named NAME.6$MAN.
check_tree() {
  root=$1
  p=$1$2
  bin=$p/$4
  man=$5
  need_exec "$bin/quorin-cli" "ELF .*executable"
  need_man "$p/share/man/man6/quorin-cli.6$man"
  need_file "$p/share/bash-completion/completions/quorin-cli" "text"
  if [ "$3" != 1 ]; then
    [ ! -e "$p/share/applications/$app_id.desktop" ] || fail "desktop entry installed without the game"
    return 0
  fi
  need_exec "$bin/quorin" "ELF .*executable"
  need_exec "$bin/quorin-desktop" "POSIX shell script"
  need_man "$p/share/man/man6/quorin.6$man"
  need_man "$p/share/man/man6/quorin-desktop.6$man"
  desktop=$p/share/applications/$app_id.desktop
  metainfo=$p/share/metainfo/$app_id.metainfo.xml
  need_file "$desktop" "text"
  need_file "$metainfo" "XML"
  icons=$p/share/icons/hicolor
  for n in $icon_sizes; do
    need_file "$icons/${n}x$n/apps/$app_id.png" "PNG image data, $n x $n,"
  done
  need_file "$icons/scalable/apps/$app_id.svg" "SVG"

  # The entry must name what was installed: its icon and its programs, by
  # name from PATH or by their place once installed.
  [ -f "$desktop" ] || return 0
  desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon" = "$app_id" ] || fail "desktop entry's Icon=$icon, icons are installed as $app_id"
  for key in Exec TryExec; do
    cmd=$(sed -n "s/^$key=//p" "$desktop")
    cmd=${cmd%% *}
    case $cmd in
      /*) [ -x "$root$cmd" ] || fail "desktop entry's $key runs $cmd, which is not installed" ;;
      *) [ -x "$bin/$cmd" ] || fail "desktop entry's $key runs $cmd, not in $4" ;;
    esac
  done
  [ -f "$metainfo" ] || return 0
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo's launchable is not $app_id.desktop"
  # validate-tree also checks that the metainfo finds its desktop entry.
  appstreamcli validate-tree --no-net "$p" || fail "appstreamcli validate-tree: $p"
}

# check_hardening PROGRAM...: built as Debian asks, whatever lintian can see:
# relocations bound at start (BIND_NOW) and read-only after (GNU_RELRO), a
# position-independent executable, checked buffer calls (__*_chk, present
# only when _FORTIFY_SOURCE was on), a guarded stack, and no .comment.
check_hardening() {
  for elf in "$@"; do
    if [ ! -f "$elf" ]; then fail "missing: $elf"; continue; fi
    readelf -dW -- "$elf" | grep -q 'FLAGS_1).*\bNOW\b' || fail "$elf: not linked with -z now (no BIND_NOW)"
    readelf -dW -- "$elf" | grep -q 'FLAGS_1).*\bPIE\b' || fail "$elf: not a position-independent executable"
    readelf -lW -- "$elf" | grep -q '^ *GNU_RELRO ' || fail "$elf: no GNU_RELRO segment"
    undefined=$(nm -D --undefined-only -- "$elf" | awk '{ print $NF }' | sed 's/@.*//')
    echo "$undefined" | grep -q '^__.*_chk$' || fail "$elf: calls no fortified function (__*_chk)"
    echo "$undefined" | grep -qx '__stack_chk_fail' || fail "$elf: no stack protector"
    ! readelf -SW -- "$elf" | grep -q ' \.comment ' || fail "$elf: has a .comment section"
  done
}

# check_lintian LOG: lintian's output holds no error, no warning and no
# hardening tag at all; only its note on running as root may be said.
check_lintian() {
  if grep -v -x 'running with root privileges is not recommended!' -- "$1" | grep -E '^[EW]: |hardening' >&2; then
    fail "lintian's remarks above"
  fi
}
