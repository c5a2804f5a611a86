#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots that the docs keep of the windows, as
# scripts/screenshots takes them, into OUT-DIR and holds them against the
# docs' own, so that the docs do not go on showing what the program no
# longer shows.
# Usage: compare-with-the-docs.sh PROGRAM OUT-DIR
set -u
here=$(dirname "$0")
rm -rf "$2"
bash "$here/shoot-for-the-docs.sh" "$1" "$2" >/dev/null || exit 1
source "$here/../../scripts/compare-pictures.sh"
compare_with_the_docs "$2" || exit 1
echo "PASS: the docs' screenshots show the windows as they are"
