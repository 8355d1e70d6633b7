# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Bash completion for quorin-cli: its commands, each command's options and
# the choices of an option such as --opponent, all read from the program's
# own --help so that they never fall behind it. Files are left to bash's
# default completion.

# The options of one command as its --help lists them, one "--name VALUE"
# or "--name" a line.
_quorin_cli_options() {
  "$1" "$2" --help 2>/dev/null |
    sed -n '/^options:$/,$ s/^  \(--[a-z][a-z-]*\)\( [^ ][^ ]*\)\{0,1\}.*/\1\2/p'
}

_quorin_cli() {
  local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]} commands option value word i
  COMPREPLY=()
  commands=$("$program" --help 2>/dev/null | sed -n 's/^  \([a-z-][a-z-]*\)\( .*\)\{0,1\}$/\1/p')
  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    return 0
  fi
  local command=${COMP_WORDS[1]}
  if [ "$command" = help ]; then
    [ "$COMP_CWORD" -eq 2 ] && COMPREPLY=($(compgen -W "$(echo "$commands" | grep -v '^-')" -- "$cur"))
    return 0
  fi
  # Nothing follows --help or --version, nor a word that is no command.
  case $command in --*) return 0 ;; esac
  case " $(echo $commands) " in
    *" $command "*) ;;
    *) return 0 ;;
  esac

  local options
  options=$(_quorin_cli_options "$program" "$command")
  # The value of an option: its choices when it has some (A|B), else
  # whatever bash completes by default (files).
  value=$(echo "$options" | sed -n "s/^$prev \(.*\)/\1/p")
  if [ -n "$value" ]; then
    case $value in
      *'|'*) COMPREPLY=($(compgen -W "${value//|/ }" -- "$cur")) ;;
      FILE) ;;
      *) compopt +o default 2>/dev/null ;;  # a number: nothing to offer
    esac
    return 0
  fi

  # Options, each offered until given: a repeated option is refused.
  for ((i = 2; i < COMP_CWORD; i++)); do
    [ "${COMP_WORDS[i]}" = -- ] && return 0
  done
  case $cur in
    -*)
      local wanted=
      for option in $(echo "$options" | sed 's/ .*//'); do
        for ((i = 2; i < COMP_CWORD; i++)); do
          word=${COMP_WORDS[i]}
          [ "${word%%=*}" = "$option" ] && continue 2
        done
        wanted="$wanted $option"
      done
      COMPREPLY=($(compgen -W "$wanted" -- "$cur"))
      ;;
  esac
  return 0
}

complete -o bashdefault -o default -F _quorin_cli quorin-cli
