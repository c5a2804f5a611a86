// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayKey.h"

#include <QDir>

namespace DisplayKey {

QString x11(const QString &name)
{
    // The last colon divides, since a host such as an IPv6 address may hold colons of its own.
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return name;
    const QString number = name.mid(colon + 1).section(QLatin1Char('.'), 0, 0);
    const QString before = name.left(colon);
    const qsizetype slash = before.indexOf(QLatin1Char('/'));
    const QString protocol = slash < 0 ? QString() : before.left(slash);
    // With no slash, `slash` is -1 and mid(0) takes it all: "unix:1" gives the host "unix",
    // "unix/:1" the protocol "unix" and an empty host.
    const QString host = before.mid(slash + 1);
    const bool local = (protocol.isEmpty() || protocol == QLatin1String("unix"))
        && (host.isEmpty() || host == QLatin1String("unix"));
    return (local ? QString() : before) + QLatin1Char(':') + number;
}

QString wayland(const QString &name, const QString &runtimeFolder)
{
    if (QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    // Cleaned, so that a folder ending in a slash makes no second key.
    return QDir::cleanPath(runtimeFolder + QLatin1Char('/') + name);
}

} // namespace DisplayKey
