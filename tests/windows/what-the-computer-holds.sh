# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a wine prefix holds of the program's, before and after the packages
# install and uninstall it. Source it; the functions read WINEPREFIX.

uninstall=Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall

# What the computer holds: every file and folder of its disk but Windows'
# own and the temporary folders, and every registry key of the machine's
# and the user's.
computer_files() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | grep -v -e '/Temp/' -e '/Temp$' | sort); }
registry_keys() {
    wineserver --wait
    cat "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" | grep '^\[' | sed 's/\] [0-9]*$/]/' | sort
}
# How many entries of the lists of installed programs, the machine's and the
# user's, name the program, as wine's registry files write the name: with
# escapes.
uninstall_entries() {
    wineserver --wait
    /usr/bin/python3 - "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" <<'EOF'
import re, sys
entries = 0
for path in sys.argv[1:]:
    for key in open(path).read().split("\n["):
        name = re.search(r'^"DisplayName"="(.*)"$', key, re.M)
        if key.startswith(r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") and name:
            entries += re.sub(r"\\x([0-9a-f]{1,4})", lambda code: chr(int(code.group(1), 16)), name.group(1)) == "Тест по Паскалю"
print(entries)
EOF
}

# Fails, saying what, unless the computer holds the files and registry keys
# that it held before (FILES-BEFORE and KEYS-BEFORE, as computer_files and
# registry_keys gave them) but what Windows keeps once made. Left alone: the
# folders that Windows keeps for every program, which a new wine prefix
# lacks until a program is installed in them; the list of installed
# programs itself; and the keys in which Windows Installer files its records
# of every package. A key of the program's own is named by a code, not a
# word.
# Usage: expect_no_trace FILES-BEFORE KEYS-BEFORE
expect_no_trace() {
    local leftover_files leftover_keys
    leftover_files=$(comm -13 <(echo "$1") <(computer_files) |
        grep -v -x -e './users/[^/]*/AppData/Local/Programs' -e './ProgramData/Microsoft/Windows/Start Menu/Programs')
    [ -z "$leftover_files" ] || fail "the uninstall left files behind: $leftover_files"
    leftover_keys=$(comm -13 <(echo "$2") <(registry_keys) |
        grep -v -x -F -e "[${uninstall//\\/\\\\}]" |
        grep -v -x -E '\[Software\\\\(Classes|Microsoft\\\\Windows\\\\CurrentVersion)\\\\Installer(\\\\([A-Za-z]+|S-1-5-18))*\]')
    [ -z "$leftover_keys" ] || fail "the uninstall left registry keys behind: $leftover_keys"
}
