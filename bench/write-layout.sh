#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the header that tells click-to-pixels where to click: the centres
# of the question window's question buttons, variants and Ok, read from its
# form when the benchmark is built.
# Usage: write-layout.sh OUTPUT
set -euo pipefail
source "$(dirname "$0")/../scripts/form-layout.sh"

# A control that the form lacks, renamed in Designer say, stops the build
# rather than leaving the benchmark to click at the window's corner.
points() {
    local separator="" centre x y name
    for name in "$@"; do
        centre=$(control_centre "$name") || { echo "write-layout.sh: no control $name in $question_form" >&2; exit 1; }
        read -r x y <<<"$centre"
        printf '%s{%d, %d}' "$separator" "$x" "$y"
        separator=", "
    done
}
question_buttons=$(points SpeedButton{1..12})
variants=$(points RB{1..4})
ok_button=$(points SpeedButton16)

{
    echo "// Written by bench/write-layout.sh from ui/forms/UTest.ui."
    echo "#pragma once"
    echo "#include <array>"
    echo "struct Point {"
    echo "    int x;"
    echo "    int y;"
    echo "};"
    echo "constexpr std::array<Point, 12> questionButtonCentres{{$question_buttons}};"
    echo "constexpr std::array<Point, 4> variantCentres{{$variants}};"
    echo "constexpr Point okButtonCentre$ok_button;"
} >"$1.new"
mv "$1.new" "$1"
