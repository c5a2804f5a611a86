#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the header that tells click-to-pixels where to click: the centres
# of the question window's question buttons, variants and Ok, read from its
# form when the benchmark is built.
# Usage: write-layout.sh OUTPUT
set -euo pipefail
source "$(dirname "$0")/../scripts/form-layout.sh"

points() {
    local separator="" x y name
    for name in "$@"; do
        read -r x y < <(control_centre "$name")
        printf '%s{%d, %d}' "$separator" "$x" "$y"
        separator=", "
    done
}

{
    echo "// Written by bench/write-layout.sh from ui/UTest.ui."
    echo "#pragma once"
    echo "#include <array>"
    echo "struct Point {"
    echo "    int x;"
    echo "    int y;"
    echo "};"
    echo "constexpr std::array<Point, 12> questionButtonCentres{{$(points SpeedButton{1..12})}};"
    echo "constexpr std::array<Point, 4> variantCentres{{$(points RB{1..4})}};"
    echo "constexpr Point okButtonCentre$(points SpeedButton16);"
} >"$1.new"
mv "$1.new" "$1"
