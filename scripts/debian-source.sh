# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches a Debian source package, as the Qt that the project builds for
# another platform is made from. Source it, and call remove_source_entries
# in the script's exit trap.
#
# apt-get source reads deb-src entries, which a Debian machine need not have:
# the machine's own Debian entries, in either of apt's formats, are given as
# deb-src too for the call, and removed after it, or when the script ends
# however it ends. Needs root for them: through sudo when not root.

source_entries=/etc/apt/sources.list.d/pascal-quiz-sources
source_entries_added=0
source_as_root=()
if [ "$(id -u)" -ne 0 ]; then
    source_as_root=(sudo)
fi

remove_source_entries() {
    if ((source_entries_added)); then
        "${source_as_root[@]}" rm -f "$source_entries.sources" "$source_entries.list"
        source_entries_added=0
    fi
}

# Unpacks the source of PACKAGE at VERSION into DIR/PACKAGE.
# Usage: fetch_source PACKAGE VERSION DIR
fetch_source() {
    local package=$1 version=$2 dir=$3 fetched=0
    source_entries_added=1
    "${source_as_root[@]}" bash -c "
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >'$source_entries.sources'
        fi
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >'$source_entries.list'
        fi"
    "${source_as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq &&
        (cd "$dir" && apt-get source --download-only "$package=$version" >&2) && fetched=1
    remove_source_entries
    "${source_as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    ((fetched)) && (cd "$dir" && dpkg-source --extract "$package"_*.dsc "$package" >&2)
}
