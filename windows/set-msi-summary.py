#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the package code and the times of a Windows Installer package's
summary information, which wixl takes from a random number and the clock.

Usage: set-msi-summary.py PACKAGE PACKAGE-CODE SECONDS-SINCE-1970
"""
import struct
import sys

import olefile

STREAM = "\x05SummaryInformation"
REVISION_NUMBER, CREATED, LAST_SAVED = 9, 12, 13
TEXT, TIME = 30, 64
FILETIME_OF_1970 = 11644473600


def main():
    path, package_code, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    package = olefile.OleFileIO(path, write_mode=True)
    data = bytearray(package.openstream(STREAM).read())
    # One section, whose offset follows the set's header and its format id.
    (section,) = struct.unpack_from("<I", data, 44)
    (count,) = struct.unpack_from("<I", data, section + 4)
    written = set()
    for index in range(count):
        property_id, offset = struct.unpack_from("<II", data, section + 8 + 8 * index)
        at = section + offset
        (value_type,) = struct.unpack_from("<I", data, at)
        if property_id in (CREATED, LAST_SAVED) and value_type == TIME:
            struct.pack_into("<Q", data, at + 4, (seconds + FILETIME_OF_1970) * 10**7)
            written.add(property_id)
        elif property_id == REVISION_NUMBER and value_type == TEXT:
            (length,) = struct.unpack_from("<I", data, at + 4)
            code = ("{%s}" % package_code.upper()).encode("ascii") + b"\0"
            if len(code) != length:
                sys.exit(f"{path}: the package code takes {length} bytes, not {len(code)}")
            data[at + 8 : at + 8 + length] = code
            written.add(property_id)
    if written != {REVISION_NUMBER, CREATED, LAST_SAVED}:
        sys.exit(f"{path}: the summary information lacks the package code or a time")
    package.write_stream(STREAM, bytes(data))
    package.close()


if __name__ == "__main__":
    main()
