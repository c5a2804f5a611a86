# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches a Debian source package, as the Qt that the project builds for
# another platform is made from. Source it, then call fetch_source.
#
# apt-get source reads deb-src entries, which a Debian machine need not have:
# the machine's own Debian entries, in either of apt's formats, are given as
# deb-src in an apt configuration of the fetch's own, with its own package
# lists, so that nothing of the machine's apt setup changes, two builds can
# fetch at once, and no root is needed.

# Unpacks the source of PACKAGE at VERSION into DIR/PACKAGE.
# Usage: fetch_source PACKAGE VERSION DIR
fetch_source() {
    local package=$1 version=$2 dir=$3 apt_dir status=0
    apt_dir=$(mktemp -d)
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/sources.list.d/debian.sources"
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
    fi
    # Downloads run as the user who fetches: apt's own download user could
    # not write into a folder of theirs.
    local own=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User="$(id -un)")
    apt-get "${own[@]}" update -qq &&
        (cd "$dir" && apt-get "${own[@]}" source --download-only "$package=$version" >&2) &&
        (cd "$dir" && dpkg-source --extract "$package"_*.dsc "$package" >&2) || status=1
    rm -rf "$apt_dir"
    return "$status"
}
