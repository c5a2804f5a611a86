# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The root in which the arm64 build is made, of the machine's own Debian
# release: the machine's own tools and, by multiarch, the arm64 libraries of
# arm64-packages.txt, from the Debian archive (DEBIAN_MIRROR,
# http://deb.debian.org/debian by default). It is kept between runs in
# PASCAL_QUIZ_ARM64_ROOT (/var/cache/pascal-quiz/debian-12-arm64 by
# default), and made anew when that list or the mirror changes. Source it as
# root, then call arm64_root_with_sources.

source "$(dirname "${BASH_SOURCE[0]}")/debian-root.sh"
arm64_root=${PASCAL_QUIZ_ARM64_ROOT:-/var/cache/pascal-quiz/debian-12-arm64}

# Makes the root, if it is not made yet, and copies the project's sources
# into its /src afresh.
arm64_root_with_sources() {
    local project=$1 packages
    packages=$(grep -v -E '^[[:space:]]*(#|$)' "$project/scripts/arm64-packages.txt" | tr '\n' ' ')
    make_debian_root "$(. /etc/os-release && echo "$VERSION_CODENAME")" "$arm64_root" "$debian_mirror" "$packages" \
        "dpkg --add-architecture arm64"
    copy_sources_into "$project" "$arm64_root"
}
