#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tools/install-deps against stand-ins for dpkg-query, apt-get, sudo and id
# that record what they were asked: it installs only the sets it was given,
# what is missing of them, and nothing at all on --help or a wrong argument.
# usage: install-deps.sh INSTALL_DEPS
set -u
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

bin=$scratch/bin
mkdir -p "$bin"
# Installed: whatever is listed in $scratch/installed, everything for "*".
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
grep -qx -e "$last" -e '[*]' "$STUB_DIR/installed" && echo "install ok installed"
exit 0
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUB_DIR/calls"
STUB
cat >"$bin/sudo" <<'STUB'
#!/bin/sh
echo "sudo" >>"$STUB_DIR/calls"
exec "$@"
STUB
cat >"$bin/id" <<'STUB'
#!/bin/sh
echo "$STUB_UID"
STUB
chmod +x "$bin"/*
# Nothing else on the PATH, so that no real apt or sudo is ever reached.
for tool in grep cat env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
export STUB_DIR=$scratch

# run_case NAME UID INSTALLED ARGS...: status in $rc, output in $out and $err
run_case() {
  name=$1 uid=$2
  printf '%s\n' "$3" | tr ' ' '\n' >"$scratch/installed"
  shift 3
  rm -f "$scratch/calls"
  out=$(PATH="$bin" STUB_UID=$uid "$BASH" "$script" "$@" 2>"$scratch/err")
  rc=$?
  err=$(cat "$scratch/err")
  calls=$(cat "$scratch/calls" 2>/dev/null)
}
installed() { grep '^apt-get .* install ' "$scratch/calls" 2>/dev/null; }

# Nothing installed on misuse, whatever else is on the line.
for args in "" "--help" "-h" "bogus" "run bogus" "bogus test" "test --help" "RUN"; do
  # shellcheck disable=SC2086
  run_case "misuse" 0 "" $args
  [ -z "$calls" ] || fail "'$args': called apt: $calls"
  grep -q "usage: tools/install-deps" <<<"$out$err" || fail "'$args': no usage"
  case $args in
    *-h*) [ "$rc" -eq 0 ] || fail "'$args': status $rc" ;;
    *) [ "$rc" -eq 2 ] || fail "'$args': status $rc, want 2" ;;
  esac
done

# Each set: the packages that must and must not be asked for.
check_set() {  # args, present..., -- absent...
  local args=$1
  shift
  # shellcheck disable=SC2086
  run_case "$args" 0 "" $args
  [ "$rc" -eq 0 ] || fail "$args: status $rc: $err"
  local line
  line=" $(installed) "
  local absent=0 p
  for p; do
    if [ "$p" = -- ]; then absent=1; continue; fi
    if [ "$absent" -eq 0 ]; then
      [[ $line == *" $p "* ]] || fail "$args: $p not installed"
    else
      [[ $line != *" $p "* ]] || fail "$args: $p installed"
    fi
  done
}
check_set run g++ cmake make qt6-base-dev fonts-dejavu-core -- libgtest-dev libbenchmark-dev xvfb openbox clang
check_set test g++ qt6-base-dev libgtest-dev libbenchmark-dev xvfb openbox xdotool dpkg-dev clang-format -- clang
check_set "test clang" libgtest-dev xvfb clang -- libclang-rt-dev
check_set "test fuzz" libgtest-dev xvfb clang libclang-rt-dev

# Only what is missing, once; nothing when all is there.
run_case "partly there" 0 "g++ cmake make pkg-config qt6-base-dev qt6-base-dev-tools" run run
[ "$(installed | grep -o ' libgl-dev' | wc -l)" -eq 1 ] || fail "partly there: libgl-dev not asked for once: $calls"
! installed | grep -q ' qt6-base-dev ' || fail "partly there: installed qt6-base-dev again"
grep -q '^apt-get .*update' <<<"$calls" || fail "partly there: no apt-get update first"
run_case "all there" 0 "*" test fuzz
[ "$rc" -eq 0 ] && [ -z "$calls" ] || fail "all there: status $rc, calls: $calls"

# Not root: through sudo, or a clear message without it.
run_case "sudo" 1000 "" run
grep -q '^sudo$' <<<"$calls" || fail "not root: sudo not used: $calls"
rm "$bin/sudo"
run_case "no sudo" 1000 "" run
[ "$rc" -ne 0 ] && [ -z "$calls" ] && grep -q "need root or sudo" <<<"$err" || fail "no sudo: status $rc, $err, $calls"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
