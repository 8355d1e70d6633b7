#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The bash completion, sourced into bash as bash-completion would, completes
# quorin-cli's commands, each command's options (each once) and the choices
# of --opponent, against the real program found through PATH.
# usage: completion.sh QUORIN_CLI COMPLETION
. "$(dirname "$0")/lib.sh"
mkdir "$scratch/bin"
cli=$(readlink -f -- "$1")
ln -s "$cli" "$scratch/bin/quorin-cli"
completion=$2

# complete LINE: what TAB offers at the end of LINE (a trailing space starts
# a new word), one word a line, sorted.
complete_line() {
  PATH=$scratch/bin:$PATH bash -c '
    . "$1" || exit 1
    function=$(complete -p quorin-cli | sed -n "s/.* -F \([^ ]*\) .*/\1/p")
    [ -n "$function" ] || { echo "quorin-cli has no completion function" >&2; exit 1; }
    read -r -a COMP_WORDS <<<"$2"
    case $2 in *" ") COMP_WORDS+=("") ;; esac
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$2 COMP_POINT=${#2}
    "$function" quorin-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"
  ' _ "$completion" "$1" | sed '/^$/d' | sort
}

# expect LINE WORDS...: TAB at the end of LINE offers exactly WORDS.
expect() {
  line=$1
  shift
  got=$(complete_line "$line" | tr '\n' ' ')
  want=$(printf '%s\n' "$@" | sed '/^$/d' | sort | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "\"$line\": offers [$got], want [$want]"
}

# Every command --help lists, and nothing else.
commands=$("$cli" --help | sed -n 's/^  \([^ ][^ ]*\).*/\1/p')
# shellcheck disable=SC2086
expect "quorin-cli " $commands
expect "quorin-cli p" pick play pack
expect "quorin-cli --v" --version
expect "quorin-cli help tr" train
expect "quorin-cli train --" --games --memory --seed --opponent --help
expect "quorin-cli train --games 5 --memory=m --" --seed --opponent --help
expect "quorin-cli train --opponent " random heuristic
expect "quorin-cli train --opponent h" heuristic
expect "quorin-cli train --games " ""
expect "quorin-cli play --" --memory --help
expect "quorin-cli play -- --" ""
expect "quorin-cli frobnicate --" ""
expect "quorin-cli --help " ""
finish
