#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# debian/copyright says of every file what the file itself says (or
# .reuse/dep5 says for it): the same licence and the same copyright, found
# as DEP-5 finds them, by the last paragraph whose Files pattern matches.
# usage: copyright.sh SOURCE_DIR
. "$(dirname "$0")/lib.sh"
src=$1

# reuse reads a copy of the project's own files (tools/project-files), so
# that what a build or a test left in the tree is not counted, git or not.
bash "$src/tools/project-files" --copy "$scratch/tree" || { fail "copying the project's files"; finish; }
(cd "$scratch/tree" && GIT_CEILING_DIRECTORIES=$scratch reuse --root . spdx) >"$scratch/spdx" 2>"$scratch/spdx-err" \
  || { cat "$scratch/spdx-err" >&2; fail "reuse spdx"; finish; }
# One line per file: path, licences and copyright holders, each list joined
# by " + ". A copyright line counts from its year on, without what follows
# the holder (the quote and newline of a program's --version text).
awk '
  function flush() { if (file != "") print file "\t" lic "\t" holders(); file = "" }
  function holders(   out, h) {
    out = ""
    for (h in cr) out = out (out == "" ? "" : " + ") h
    return out
  }
  function add(line) {
    gsub(/<\/?text>/, "", line)
    if (!match(line, /[0-9][0-9][0-9][0-9]/)) return
    line = substr(line, RSTART)
    sub(/(\\n)?"?[ \t]*$/, "", line)
    cr[line] = 1
  }
  /^FileName: / { flush(); in_text = 0; file = substr($0, 11); sub(/^\.\//, "", file); lic = ""; split("", cr); next }
  file != "" && /^LicenseInfoInFile: / { lic = (lic == "" ? "" : lic " + ") substr($0, 20); next }
  # A file without copyright says NONE, with no <text> to close.
  file != "" && /^FileCopyrightText: <text>/ { in_text = 1 }
  in_text { add($0); if ($0 ~ /<\/text>/) in_text = 0; next }
  /^$/ { flush() }
  END { flush() }
' "$scratch/spdx" >"$scratch/reuse"
[ -s "$scratch/reuse" ] || { fail "reuse named no files"; finish; }

# One line per Files paragraph: its patterns, its licence, its copyright.
awk '
  function flush() { if (files != "") print files "\t" lic "\t" cr; files = ""; lic = ""; cr = "" }
  /^$/ { flush(); field = ""; next }
  /^Files: / { files = substr($0, 8); field = "files"; next }
  /^Copyright: / { cr = substr($0, 12); field = "cr"; next }
  /^License: / { lic = substr($0, 10); field = ""; next }
  /^[ \t]/ && field == "files" { files = files " " $1; next }
  /^[ \t]/ && field == "cr" { sub(/^[ \t]+/, ""); cr = cr " + " $0; next }
  /^[A-Za-z-]+:/ { field = "" }
  END { flush() }
' "$src/debian/copyright" >"$scratch/paragraphs"
[ -s "$scratch/paragraphs" ] || fail "debian/copyright has no Files paragraph"

tab=$(printf '\t')
set -f  # the patterns are split into words, never expanded as file names
while IFS=$tab read -r file lic cr; do
  found=""
  while IFS=$tab read -r patterns p_lic p_cr; do
    for pattern in $patterns; do
      # DEP-5's * matches any characters, slashes too, as a case pattern does.
      # shellcheck disable=SC2254
      case $file in $pattern) found="$p_lic$tab$p_cr" ;; esac
    done
  done <"$scratch/paragraphs"
  [ -n "$found" ] || { fail "$file: no paragraph of debian/copyright"; continue; }
  [ "${found%%"$tab"*}" = "$lic" ] || fail "$file: debian/copyright says ${found%%"$tab"*}, the file $lic"
  [ "${found#*"$tab"}" = "$cr" ] || fail "$file: debian/copyright says © ${found#*"$tab"}, the file $cr"
done <"$scratch/reuse"
finish
