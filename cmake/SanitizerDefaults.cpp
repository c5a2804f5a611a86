// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings that every sanitized executable of the project starts with, so that
// running one by hand behaves as under the tests.

// Leaks that are not the program's: each entry names a system library whose
// memory, allocated on the program's behalf, lives until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    // libdbus keeps the buffer that it reads the session bus into, for the
    // connection that Qt's accessibility bridge opens, until the process ends.
    // Qt's D-Bus module runs that connection on a daemon thread that is never
    // joined, so what the thread holds is lost when the program ends first.
    // fontconfig loses a block of the configuration it parses when Qt first
    // asks it for the fonts: seen on a bare Debian 12, run as a user.
    return "leak:libdbus-1.so\n"
           "leak:libQt6DBus.so\n"
           "leak:libfontconfig.so\n";
}

// A report should say where the bad operation came from.
extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1";
}
