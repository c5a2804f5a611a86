#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows Installer package's summary information anew: the
package code and the times, which wixl takes from a random number and the
clock, and the texts that Windows shows of the package (its title, subject,
keywords and comments, and the template's language), which wixl writes in
English or as UTF-8 bytes where the package declares its code page.

Usage: set-msi-summary.py PACKAGE PACKAGE-CODE SECONDS-SINCE-1970 TITLE SUBJECT KEYWORDS COMMENTS TEMPLATE
"""
import struct
import sys

import olefile

STREAM = "\x05SummaryInformation"
CODEPAGE, TITLE, SUBJECT, KEYWORDS, COMMENTS, TEMPLATE, REVISION_NUMBER, CREATED, LAST_SAVED = 1, 2, 3, 5, 6, 7, 9, 12, 13
I2, I4, TEXT, TIME = 2, 3, 30, 64
FILETIME_OF_1970 = 11644473600
# The stream's header: byte order, version, system, class, one section and its format id.
SECTION_AT = 48


def read_properties(data):
    """The section's properties, in order: (id, type, value)."""
    (count,) = struct.unpack_from("<I", data, SECTION_AT + 4)
    properties = []
    for index in range(count):
        property_id, offset = struct.unpack_from("<II", data, SECTION_AT + 8 + 8 * index)
        at = SECTION_AT + offset
        (value_type,) = struct.unpack_from("<I", data, at)
        if value_type == TEXT:
            (length,) = struct.unpack_from("<I", data, at + 4)
            value = data[at + 8 : at + 8 + length]
        elif value_type in (I2, I4, TIME):
            value = struct.unpack_from({I2: "<h", I4: "<i", TIME: "<Q"}[value_type], data, at + 4)[0]
        else:
            sys.exit(f"a summary property of type {value_type}, which this script does not know")
        properties.append((property_id, value_type, value))
    return properties


def packed(value_type, value):
    if value_type == TEXT:
        raw = struct.pack("<II", TEXT, len(value)) + value
    else:
        raw = struct.pack({I2: "<Ih", I4: "<Ii", TIME: "<IQ"}[value_type], value_type, value)
    return raw + b"\0" * (-len(raw) % 4)


def write_properties(data, properties):
    """The stream with its section written anew, as long as it was: olefile
    writes a stream only at its own length, and the section takes up the
    rest, unused."""
    values, entries, offset = [], [], 8 + 8 * len(properties)
    for property_id, value_type, value in properties:
        values.append(packed(value_type, value))
        entries.append(struct.pack("<II", property_id, offset))
        offset += len(values[-1])
    size = len(data) - SECTION_AT
    if offset > size:
        sys.exit(f"the summary information takes {offset} bytes, more than the {size} that it had")
    section = struct.pack("<II", size, len(properties)) + b"".join(entries) + b"".join(values)
    return data[:SECTION_AT] + section + b"\0" * (size - offset)


def main():
    path, package_code, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    texts = dict(zip((TITLE, SUBJECT, KEYWORDS, COMMENTS, TEMPLATE), sys.argv[4:9]))
    package = olefile.OleFileIO(path, write_mode=True)
    data = package.openstream(STREAM).read()
    if struct.unpack_from("<I", data, 44)[0] != SECTION_AT:
        sys.exit(f"{path}: the summary information is not laid out as wixl writes it")
    properties = read_properties(data)
    (codepage,) = [value for property_id, _, value in properties if property_id == CODEPAGE]
    new_values = {
        REVISION_NUMBER: ("{%s}" % package_code.upper()).encode("ascii") + b"\0",
        CREATED: (seconds + FILETIME_OF_1970) * 10**7,
        LAST_SAVED: (seconds + FILETIME_OF_1970) * 10**7,
    }
    new_values.update({property_id: text.encode(f"cp{codepage}") + b"\0" for property_id, text in texts.items()})
    if not set(new_values) <= {property_id for property_id, _, _ in properties}:
        sys.exit(f"{path}: the summary information lacks a property that is to be written")
    properties = [(property_id, value_type, new_values.get(property_id, value))
                  for property_id, value_type, value in properties]
    package.write_stream(STREAM, write_properties(data, properties))
    package.close()


if __name__ == "__main__":
    main()
