# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What two builds on one machine share (a Qt made for another platform, a
# Debian root) is used by one of them at a time: the second waits, saying
# so. Source it, then call use_alone.

# Takes the lock of PATH (PATH.lock beside it) for as long as the calling
# script runs, and the programs it starts; waits, saying for what, while
# another build holds it.
# Usage: use_alone PATH
use_alone() {
    local lock
    mkdir -p "$(dirname "$1")"
    exec {lock}>"$1.lock"
    if ! flock --nonblock "$lock"; then
        echo "== Waiting for another build's use of $1" >&2
        flock "$lock"
    fi
}
