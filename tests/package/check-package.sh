#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build, checks what it depends on,
# what it installs and what lintian says of it, then starts the installed
# program from the unpacked tree in a real X11 window.
set -u
cpack_config=$1 program=$2
source "$(dirname "$0")/../../scripts/x11-session.sh"

work=$(mktemp -d)
remove_at_exit "$work"
cpack --config "$cpack_config" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/pascal-quiz_*_*.deb) || fail "no package was written"
echo "built $(basename "$deb")"

# The package that ships a shared library the program loads, by the name
# this release gives it (Debian 13 renamed many for 64-bit time_t, such as
# libqt6core6t64).
# The program's own dynamic loader lists them, so that this works for a
# program of another architecture run through an emulator too.
loader=$(readelf -l "$program" | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
package_of_library() {
    local path
    path=$("$loader" --list "$program" | awk -v lib="$1" '$1 == lib { print $3 }')
    [ -n "$path" ] || return 1
    { dpkg -S "$path" 2>/dev/null || dpkg -S "$(realpath "$path")"; } | sed 's/:.*//'
}

depends=$(dpkg-deb -f "$deb" Depends)
depended_on=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
needed=(fonts-liberation2)
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libc.so.6; do
    package=$(package_of_library "$library") && [ -n "$package" ] || fail "no package ships the $library that the program loads"
    needed+=("$package")
done
for package in "${needed[@]}"; do
    grep -Fxq "$package" <<<"$depended_on" || fail "Depends lacks $package: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
tr ',' '\n' <<<"$recommends" | awk '{print $1}' | grep -Fxq qt6-wayland ||
    fail "Recommends lacks qt6-wayland, Qt's Wayland platform: '$recommends'"

dpkg-deb -x "$deb" "$work/root"
expected="usr/bin/pascal-quiz
usr/share/applications/ru.pascalquiz.pascalquiz.desktop
usr/share/doc/pascal-quiz/changelog.gz
usr/share/doc/pascal-quiz/copyright
usr/share/icons/hicolor/scalable/apps/ru.pascalquiz.pascalquiz.svg
usr/share/man/man1/pascal-quiz.1.gz
usr/share/man/ru/man1/pascal-quiz.1.gz
usr/share/metainfo/ru.pascalquiz.pascalquiz.metainfo.xml"
installed=$(cd "$work/root" && find . -type f -printf '%P\n' | sort)
[ "$installed" = "$expected" ] || fail "the package installs other files than expected:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -x "$work/root/usr/bin/pascal-quiz" ] || fail "the program is not executable"

lintian --no-cfg --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' >"$work/lintian.log"
[ "${PIPESTATUS[0]}" -eq 0 ] || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
sed 's/^/lintian: /' "$work/lintian.log"

start_x11_session || fail "no X11 session"
start_program "$work/root/usr/bin/pascal-quiz"
pid=$program_pid
form1=$(window_titled "$question_window_title") || fail "the installed program showed no window"
wmctrl -i -c "$form1"
wait "$pid" || fail "the installed program ended with exit code $?"
echo "PASS: the package installs its files, passes lintian and its program starts"
