# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Windows shows of the built files, read back from them: the version
information of the .exe and of the installer (in the file's properties and
Task Manager), field by field against what windows/pascal-quiz.rc.in and
windows/installer.nsi set; the sizes of the icon in the .exe, the installer
and the MSI; and the MSI's name, version and publisher among the installed
programs, against the installer's.

Usage: check-what-windows-shows.py SOURCE-DIR VERSION EXE INSTALLER MSI
"""

import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

import olefile
import pefile

ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
failures = []


def check(what, seen, expected):
    status = "ok" if seen == expected else "FAIL"
    print(f"{status}: {what}: {seen!r}" + ("" if seen == expected else f", expected {expected!r}"))
    if seen != expected:
        failures.append(what)


def version_strings(path):
    pe = pefile.PE(str(path), fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    strings = {}
    for info in pe.FileInfo[0] if hasattr(pe, "FileInfo") else []:
        for table in getattr(info, "StringTable", []):
            for key, value in table.entries.items():
                strings[key.decode("utf-8")] = value.decode("utf-8")
    fixed = pe.VS_FIXEDFILEINFO[0]
    numbers = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
               fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)
    return strings, ".".join(map(str, numbers)), pe


def icon_sizes(ico):
    """The sizes of an .ico file's images, and which of them are PNG."""
    _, _, count = struct.unpack_from("<HHH", ico)
    sizes = []
    for index in range(count):
        width, height, _, _, _, _, length, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * index)
        png = ico[offset:offset + 8] == b"\x89PNG\r\n\x1a\n"
        sizes.append((width or 256, "png" if png else "bitmap"))
    return sorted(sizes)


def group_icon_sizes(pe):
    """The sizes of the first icon group of a PE file, and its name."""
    icons, groups = {}, []
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for entry in kind.directory.entries:
            data = entry.directory.entries[0].data.struct
            blob = pe.get_data(data.OffsetToData, data.Size)
            if kind.id == pefile.RESOURCE_TYPE["RT_ICON"]:
                icons[entry.id] = blob
            elif kind.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]:
                groups.append((str(entry.name) if entry.name else entry.id, blob))
    name, group = groups[0]
    _, _, count = struct.unpack_from("<HHH", group)
    sizes = []
    for index in range(count):
        width, *_rest, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        png = icons[icon_id][:8] == b"\x89PNG\r\n\x1a\n"
        sizes.append((width or 256, "png" if png else "bitmap"))
    return name, sorted(sizes)


def expected_icon():
    return sorted((size, "png" if size == 256 else "bitmap") for size in ICON_SIZES)


def main():
    source, version, exe, installer, msi = sys.argv[1], sys.argv[2], *map(Path, sys.argv[3:6])
    file_version = ".".join((version.split(".") + ["0"] * 4)[:4])

    # The name that every entry, shortcut and window gives the program, which
    # the files' product name is too.
    nsi = Path(source, "windows/installer.nsi").read_text(encoding="utf-8")
    product = re.search(r'!define PRODUCT "([^"]*)"', nsi).group(1)

    # The .exe: every value of its .rc, with the project's version put in.
    rc = Path(source, "windows/pascal-quiz.rc.in").read_text(encoding="utf-8")
    expected = {key: value.replace("@PROJECT_VERSION@", version)
                for key, value in re.findall(r'VALUE "(\w+)", "([^"]*)"', rc) if key != "Translation"}
    strings, numbers, pe = version_strings(exe)
    check("the .exe's version fields", sorted(strings), sorted(expected))
    for key, value in expected.items():
        check(f"the .exe's {key}", strings.get(key), value)
    check("the .exe's ProductName", strings.get("ProductName"), product)
    check("the .exe's file version", numbers, file_version)
    name, sizes = group_icon_sizes(pe)
    check("the .exe's icon resource", name, "IDI_ICON1")
    check("the .exe's icon sizes", sizes, expected_icon())

    # The installer: every VIAddVersionKey of its script.
    expected = {key: value.replace("${PRODUCT}", product).replace("${VERSION}", version)
                for key, value in re.findall(r'VIAddVersionKey /LANG=1049 "(\w+)" "([^"]*)"', nsi)}
    strings, numbers, pe = version_strings(installer)
    for key, value in expected.items():
        check(f"the installer's {key}", strings.get(key), value)
    check("the installer's ProductName", strings.get("ProductName"), product)
    check("the installer's file version", numbers, file_version)
    _, sizes = group_icon_sizes(pe)
    check("the installer's icon sizes", sizes, expected_icon())

    # The MSI: its entry among the installed programs is the installer's.
    properties = dict(line.split("\t", 1) for line in subprocess.run(
        ["msiinfo", "export", str(msi), "Property"], check=True, capture_output=True,
        encoding="utf-8").stdout.splitlines()[3:] if "\t" in line)
    check("the MSI's ProductName", properties.get("ProductName"), product)
    check("the MSI's ProductVersion", properties.get("ProductVersion"), version)
    check("the MSI's Manufacturer", properties.get("Manufacturer"), expected["CompanyName"])
    with tempfile.TemporaryDirectory() as folder:
        icon = Path(folder, "icon.ico")
        with icon.open("wb") as out:
            subprocess.run(["msiinfo", "extract", str(msi), "Icon.ProgramIcon"], check=True, stdout=out)
        check("the MSI's icon sizes", icon_sizes(icon.read_bytes()), expected_icon())
    # Its summary information, which Windows shows of the file: in the code
    # page that it declares, with Russian as the template's language.
    wxs = Path(source, "windows/pascal-quiz.wxs").read_text(encoding="utf-8")
    texts = dict(re.findall(r'<\?define (\w+) = "([^"]*)"\?>', wxs))
    summary = olefile.OleFileIO(str(msi)).get_metadata()
    check("the MSI's summary code page", summary.codepage, 1251)
    for field, text in (("title", texts["PackageTitle"]), ("subject", f"{product} {version}"),
                        ("keywords", texts["PackageKeywords"]), ("comments", texts["PackageComments"]),
                        ("template", "x64;1049")):
        check(f"the MSI's summary {field}", getattr(summary, field).decode("cp1251", "replace"), text)

    if failures:
        print(f"FAIL: {len(failures)} of what Windows shows differ: {', '.join(failures)}", file=sys.stderr)
        return 1
    print("PASS: the version information, the names and the icons read as the project sets them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
