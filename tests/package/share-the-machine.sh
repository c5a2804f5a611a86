#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds on one machine at once: of two uses of one cache, the second
# waits for the first and says so; and two fetches of a Debian source
# package, as the Qts for other platforms are made from, both succeed and
# leave the machine's apt configuration as they found it.
# Usage: share-the-machine.sh PROJECT-DIR
set -u
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The first use writes its start and end, then the second its start: the
# second starts only after the first has ended.
use() {
    source "$project/scripts/cache-lock.sh"
    use_alone "$work/cache"
    echo "$1 started" >>"$work/order"
    [ "$1" = first ] && touch "$work/first-holds" && sleep 1
    echo "$1 ended" >>"$work/order"
}
use first 2>"$work/first.log" &
first=$!
until [ -e "$work/first-holds" ]; do sleep 0.05; done
use second 2>"$work/second.log"
wait "$first"
expected=$'first started\nfirst ended\nsecond started\nsecond ended'
[ "$(cat "$work/order")" = "$expected" ] || fail "two uses of one cache ran as: $(paste -sd ';' "$work/order")"
grep -q "^== Waiting for another build's use of $work/cache\$" "$work/second.log" ||
    fail "the second use did not say what it waited for: $(cat "$work/second.log")"
[ "$failed" = 0 ] && echo "PASS: the second use of a cache waited for the first, saying so"

# A small source package, at the version the machine has installed. The
# machine's apt configuration is what another build reads at the same time.
apt_setup() {
    find /etc/apt -type f -print0 2>/dev/null | sort -z | xargs -0 md5sum
}
apt_setup >"$work/apt-before"
version=$(dpkg-query -W -f='${Version}' hostname)
for fetch in 1 2; do
    mkdir "$work/fetch-$fetch"
    (source "$project/scripts/debian-source.sh" && fetch_source hostname "$version" "$work/fetch-$fetch") \
        >"$work/fetch-$fetch.log" 2>&1 &
    eval "fetch_$fetch=$!"
done
for fetch in 1 2; do
    pid_name="fetch_$fetch"
    wait "${!pid_name}" || fail "fetch $fetch of two at once failed: $(tail -5 "$work/fetch-$fetch.log")"
    [ -f "$work/fetch-$fetch/hostname/debian/changelog" ] || fail "fetch $fetch did not unpack the source"
done
apt_setup | diff "$work/apt-before" - >"$work/apt-changes" || fail "the fetches changed apt's configuration: $(cat "$work/apt-changes")"
[ "$failed" = 0 ] && echo "PASS: two fetches of a Debian source at once both unpacked it and left apt's configuration as it was"
exit "$failed"
