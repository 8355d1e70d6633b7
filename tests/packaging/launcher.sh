#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop launcher starts the game in $XDG_DATA_HOME/quorin, falling back
# to ~/.local/share/quorin, creates the folder when missing and keeps what is
# in it. A stand-in game beside it records where it was started.
# usage: launcher.sh LAUNCHER
. "$(dirname "$0")/lib.sh"

bin="$scratch/bin with space"
mkdir -p "$bin" "$scratch/home"
cp -- "$1" "$bin/quorin-desktop"
cat >"$bin/quorin" <<'GAME'
#!/bin/sh
pwd >"$QUORIN_TEST_LOG"
echo "args:$#" >>"$QUORIN_TEST_LOG"
GAME
chmod +x "$bin/quorin-desktop" "$bin/quorin"
export QUORIN_TEST_LOG="$scratch/log"
home=$scratch/home
odd="$scratch/-odd dir \$(touch pwned) *"

# run_case NAME XDG_DATA_HOME|unset EXPECTED_FOLDER|fail [LAUNCHER]
run_case() {
  rm -f "$QUORIN_TEST_LOG"
  launcher=${4:-$bin/quorin-desktop}
  if [ "$2" = unset ]; then
    (unset XDG_DATA_HOME; cd "$scratch" && HOME=$home "$launcher") 2>"$scratch/err"
  else
    (cd "$scratch" && HOME=$home XDG_DATA_HOME=$2 "$launcher") 2>"$scratch/err"
  fi
  rc=$?
  if [ "$3" = fail ]; then
    [ "$rc" -ne 0 ] || fail "$1: exited 0"
    [ ! -e "$QUORIN_TEST_LOG" ] || fail "$1: started the game"
    grep -q "quorin-desktop:" "$scratch/err" || fail "$1: no message on standard error"
    return 0
  fi
  [ "$rc" -eq 0 ] || { fail "$1: exited $rc: $(cat "$scratch/err")"; return 0; }
  [ -f "$QUORIN_TEST_LOG" ] || { fail "$1: game not started"; return 0; }
  [ "$(sed -n 1p "$QUORIN_TEST_LOG")" = "$3" ] || fail "$1: started in $(sed -n 1p "$QUORIN_TEST_LOG"), want $3"
  [ "$(sed -n 2p "$QUORIN_TEST_LOG")" = "args:0" ] || fail "$1: game got arguments"
}

set +e
run_case "unset" unset "$home/.local/share/quorin"
[ "$(stat -c %a "$home/.local/share/quorin")" = 700 ] || fail "folder is not private to its owner"
echo memory >"$home/.local/share/quorin/dataqrn.dat"
run_case "existing folder" unset "$home/.local/share/quorin"
[ "$(cat "$home/.local/share/quorin/dataqrn.dat")" = memory ] || fail "existing memory file lost"
run_case "empty" "" "$home/.local/share/quorin"
run_case "relative" "rel/data" "$home/.local/share/quorin"
[ ! -e "$scratch/rel" ] || fail "relative XDG_DATA_HOME was created in the working folder"
run_case "absolute" "$scratch/xdg" "$scratch/xdg/quorin"
run_case "odd characters" "$odd" "$odd/quorin"
[ -z "$(find "$scratch" -name pwned)" ] || fail "odd characters ran a command"
ln -s "$bin/quorin-desktop" "$scratch/link"
run_case "through a symlink" "$scratch/xdg" "$scratch/xdg/quorin" "$scratch/link"
: >"$scratch/a-file"
run_case "folder cannot be made" "$scratch/a-file" fail
set -e
finish
