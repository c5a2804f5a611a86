# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian root of the project's own, made with debootstrap from the Debian
# archive and kept between runs, in which the suite runs as on a machine of
# that release. Source it as root; scripts/test-on-a-bare-debian and
# scripts/test-on-arm64 do.

source "$(dirname "${BASH_SOURCE[0]}")/cache-lock.sh"
source "$(dirname "${BASH_SOURCE[0]}")/steps.sh"

# Runs a command in the root, in a mount namespace of its own, so that what
# is mounted for it goes when it ends and is never seen outside.
in_root() {
    local at=$1
    shift
    unshare --mount --propagation private -- bash -euc '
        at=$1
        shift
        mount -t proc proc "$at/proc"
        mount --rbind /sys "$at/sys"
        mount --rbind /dev "$at/dev"
        mount -t tmpfs tmpfs "$at/dev/shm"
        mount -t tmpfs tmpfs "$at/tmp"
        exec chroot "$at" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    ' in-root "$at" "$@"
}

# The Debian archive that the roots come from: DEBIAN_MIRROR, or Debian's
# own.
debian_mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

# Makes the root of a release in ROOT with the given packages installed,
# unless the root there was made of the same suite, from the same mirror,
# with the same command and the same packages. The root is made in a
# folder of its own and put in place once whole, so that a run cut short
# leaves no half-made root to be taken for a whole one. A command given
# after the packages runs in the new root before they are installed.
# Usage: make_debian_root SUITE ROOT MIRROR PACKAGES [COMMAND]
make_debian_root() {
    local suite=$1 root=$2 mirror=$3 packages=$4 prepare=${5:-true}
    local stamp="$root/.pascal-quiz-root" fresh="$root.new" made_of
    # The root, its sources and its builds are one build's until its script
    # ends: a release beside the arm64 suite waits for it.
    use_alone "$root"
    made_of=$(printf '%s\n' "$suite" "$mirror" "$prepare" "$packages")
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$made_of" ]; then
        return 0
    fi
    rm -rf "$fresh"
    mkdir -p "$(dirname "$root")"
    run_step "$root.log" "Making the Debian $suite root in $root" make_root_in "$fresh" "$suite" "$mirror" \
        "$prepare" "$packages"
    echo "$made_of" >"$fresh/.pascal-quiz-root"
    rm -rf "$root"
    mv "$fresh" "$root"
}

# debootstrap's and apt's part of make_debian_root, run as a step, in which
# errexit does not hold: each command goes on only if the one before it
# succeeded.
make_root_in() {
    local fresh=$1 suite=$2 mirror=$3 prepare=$4 packages=$5
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" &&
        cp /etc/resolv.conf "$fresh/etc/resolv.conf" &&
        # dpkg's flush of every file it unpacks waits, on a disk that a
        # build beside it is writing to, for much of the build's output as
        # well: the root is flushed once, whole, before it is marked made.
        in_root "$fresh" bash -c "$prepare && apt-get update && apt-get install -y --no-install-recommends \
            -o Dpkg::Options::=--force-unsafe-io $packages && apt-get clean" &&
        sync --file-system "$fresh"
}

# The working tree as it is, with what git tracks, which the licence check
# looks at, and without what it ignores, such as the build folders, into
# ROOT/src afresh. The copies are as new as the copying, which a clock set
# ahead for the check of the release does not change.
copy_sources_into() {
    local project=$1 root=$2
    echo "== The sources into $root/src"
    rm -rf "$root/src"
    mkdir "$root/src"
    {
        git -C "$project" ls-files -z --cached --others --exclude-standard
        printf '.git\0'
    } | (cd "$project" && tar --null --ignore-failed-read --files-from=- --create --file=- 2>/dev/null) |
        tar --extract --touch --directory="$root/src"
}
