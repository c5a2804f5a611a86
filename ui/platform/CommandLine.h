// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <QStringList>
#include <cstdint>

// What a start of the program is asked on its command line, read before the
// application object is made, so that asking for the version or the usage
// needs no display. The options that every Qt program takes (-platform,
// -display, -style, …) are let through to Qt.
class CommandLine
{
public:
    // The arguments as the program was given them, its own name first.
    explicit CommandLine(const QStringList &arguments);

    enum class Request : std::uint8_t {
        // Run the test.
        Test,
        // Print the version, or the usage, on standard output and end.
        Version,
        Usage,
        // Say what is wrong on standard error and end.
        Mistake,
    };

    Request request() const { return m_request; }

    // What to print for a request other than the test, a line or more.
    QString text() const;

    // The exit code of a start that ends at once.
    int exitCode() const;

    // The display given with -display, empty where none was.
    QString displayName() const { return m_displayName; }

private:
    Request m_request = Request::Test;
    QString m_mistake;
    QString m_displayName;
};
