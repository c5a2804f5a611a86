# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The figures that change with every measurement live in docs/figures.md
# alone, each section written whole by what measures it (.ci/run,
# scripts/benchmark) between its two marks, so that the prose of the docs
# need not follow them. Source it.

# Replaces the section NAME of docs/figures.md with the text on standard
# input, headed by when, on what and of which commit it was measured.
# Usage: write_figures NAME <TEXT
write_figures() {
    local root file body
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    file="$root/docs/figures.md"
    grep -q "^<!-- $1 begins" "$file" && grep -q "^<!-- $1 ends" "$file" || {
        echo "docs/figures.md has no section $1" >&2
        return 1
    }
    body=$(mktemp)
    {
        echo "<!-- $1 begins: written by the run that measured it -->"
        echo "Measured on $(date -u '+%Y-%m-%d') at commit $(git -C "$root" rev-parse --short HEAD)," \
            "on $(nproc) cores ($(uname -m), $(. /etc/os-release && echo "$PRETTY_NAME"))."
        echo
        cat
        echo
        echo "<!-- $1 ends -->"
    } >"$body"
    awk -v name="$1" -v body="$body" '
        index($0, "<!-- " name " begins") == 1 { while ((getline line < body) > 0) print line; inside = 1; next }
        inside && index($0, "<!-- " name " ends") == 1 { inside = 0; next }
        !inside { print }' "$file" >"$file.new" && mv "$file.new" "$file"
    rm -f "$body"
}

# A number of seconds as minutes and seconds: 1 min 05 s.
minutes_and_seconds() {
    printf '%d min %02d s\n' $(($1 / 60)) $(($1 % 60))
}
