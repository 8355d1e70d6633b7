#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorin-cli's --help and its man page name the same commands and options,
# and each command's own --help gives the man page's synopsis of it.
# usage: cli-manpage.sh QUORIN_CLI MAN_PAGE
. "$(dirname "$0")/lib.sh"
cli=$1
page=$2

"$cli" --help >"$scratch/help" || fail "quorin-cli --help exited $?"
# Commands are the first word of the help's two-space-indented lines.
sed -n 's/^  \([^ ][^ ]*\).*/\1/p' "$scratch/help" | sort -u >"$scratch/help-commands"
options() { grep -o -- '--[a-z][a-z-]*' "$@" | grep -v -x -e --help -e --version | sort -u; }
options "$scratch/help" >"$scratch/help-options"

# Rendered without bold, underline or hyphenation; section tags start at
# column 8, their text at column 15.
groff -man -Tascii -P-cbou -rLL=300n -- "$page" 2>/dev/null \
  | awk '/^[A-Z]/ { section = $0; next } { print section "\t" $0 }' >"$scratch/page"
section_tags() {
  sed -n "s/^$1\t       \([^ ][^ ]*\).*/\1/p" "$scratch/page" | sort -u
}
section_tags COMMANDS >"$scratch/man-commands"
section_tags OPTIONS >"$scratch/man-options"

[ -s "$scratch/help-commands" ] || fail "no commands found in --help"
diff -u "$scratch/help-commands" "$scratch/man-commands" >&2 \
  || fail "commands differ: - in --help, + in $page"
diff -u "$scratch/help-options" "$scratch/man-options" >&2 \
  || fail "options differ: - in --help, + in $page"

for command in $(grep -v -e '^--' "$scratch/help-commands"); do
  "$cli" "$command" --help >"$scratch/command-help" || fail "quorin-cli $command --help exited $?"
  usage=$(sed -n 1p "$scratch/command-help")
  synopsis=$(sed -n "s/^SYNOPSIS\t       \(quorin-cli $command\( .*\)\{0,1\}\)$/\1/p" "$scratch/page")
  [ "$usage" = "usage: $synopsis" ] || fail "$command: --help says \"$usage\", the synopsis \"$synopsis\""
  options "$scratch/command-help" | comm -23 - "$scratch/man-options" >"$scratch/unknown"
  [ ! -s "$scratch/unknown" ] || fail "$command --help names options the page lacks: $(cat "$scratch/unknown")"
done
finish
