#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every file of the project states its licence as the REUSE rules ask. reuse
# checks every file it is not told to ignore, and only git can tell it: so
# it runs on a copy of the project's own files (tools/project-files), the
# same with git or without, build folders or not.
# usage: licence.sh SOURCE_DIR
set -eu
src=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

bash "$src/tools/project-files" --copy "$scratch/tree" || { echo "FAIL: the project's files were not copied" >&2; exit 1; }
# The copy is no checkout, even in a folder that is part of one.
cd "$scratch/tree"
GIT_CEILING_DIRECTORIES=$scratch exec reuse --root . lint
