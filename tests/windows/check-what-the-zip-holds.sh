#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds the program and exactly what it loads: reads the
# imports of the .exe and of the platform plugin that Qt loads, and of each
# library they bring in, and fails on a library that is neither in the zip
# nor one of Windows' own (those wine has, and Windows' API sets), and on a
# library in the zip that nothing loads. Everything else must be a licence.
# Usage: check-what-the-zip-holds.sh ZIP
set -u
zip=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && unzip -q "$zip" || exit 1
cd pascal-quiz || { echo "FAIL: the zip has no pascal-quiz folder"; exit 1; }
# Wine's own copies of Windows's libraries, where the installed wine keeps
# them.
windows_libraries=$(dirname "$(dpkg -L libwine | grep -m1 '/x86_64-windows/kernel32\.dll$')")

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
lower() { tr '[:upper:]' '[:lower:]'; }
shipped=$(find . -type f \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./||' | sort)

# Windows looks for an imported library beside the program, so only the top
# folder counts for imports; the plugin is loaded by Qt from platforms/.
declare -A loaded=()
queue=(pascal-quiz.exe platforms/qwindows.dll)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${loaded[$file]:-}" ] && continue
    if [ ! -f "$file" ]; then
        fail "$file is missing"
        continue
    fi
    loaded[$file]=1
    while read -r name; do
        local_name=$(grep -i -x -F "$name" <<<"$shipped" | head -n 1)
        if [ -n "$local_name" ]; then
            queue+=("$local_name")
        elif [[ "$(lower <<<"$name")" =~ ^(api|ext)-ms-win- ]] || [ -f "$windows_libraries/$(lower <<<"$name")" ]; then
            continue
        else
            fail "$file needs $name, which the zip does not hold"
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

while read -r file; do
    [ -n "${loaded[$file]:-}" ] || fail "the zip holds $file, which nothing loads"
done <<<"$shipped"
while read -r file; do
    fail "the zip holds $file, which is neither a library nor a licence"
done < <(find . -type f ! -iname '*.dll' ! -iname '*.exe' ! -path './licenses/*' | sed 's|^\./||')
[ -f licenses/GPL-3.0-or-later.txt ] || fail "the zip holds no GPL-3.0-or-later.txt"

((failed)) && exit 1
echo "PASS: the zip holds $(wc -l <<<"$shipped") programs and libraries, each loaded, none missing:"
sed 's/^/  /' <<<"$shipped"
