#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lints the licence of every file that git tracks, as the REUSE rules ask,
# from a copy of them alone, so that build folders and other files that lie
# in the tree untracked are not taken for the project's.
# Usage: check-licences.sh SOURCE-DIR
set -euo pipefail

root=$1
git -C "$root" rev-parse --is-inside-work-tree >/dev/null || {
    echo "FAIL: $root is not a git checkout, whose tracked files are the project's" >&2
    exit 1
}

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cd "$root"
git ls-files -z | while IFS= read -r -d '' file; do
    if [ -e "$file" ]; then
        mkdir -p "$copy/$(dirname "$file")"
        cp -P "$file" "$copy/$file"
    fi
done
reuse --root "$copy" lint
