// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupToken.h"

#include <QRegularExpression>

namespace {

// Carries a launcher's start-up identifier and activation token between the environment, the
// platform data of a D-Bus call and the program. Reading and writing share the two keys, so what
// platformData() writes fromPlatformData() reads back.
const QString StartupIdKey = QStringLiteral("desktop-startup-id");
const QString ActivationTokenKey = QStringLiteral("activation-token");

} // namespace

StartupToken StartupToken::fromEnvironment()
{
    return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

StartupToken StartupToken::fromPlatformData(const QVariantMap &platformData)
{
    return {platformData.value(StartupIdKey).toString(), platformData.value(ActivationTokenKey).toString()};
}

QVariantMap StartupToken::platformData() const
{
    QVariantMap data;
    // A missing key reads back as an empty string, so leaving out an empty value loses nothing.
    if (!desktopStartupId.isEmpty())
        data.insert(StartupIdKey, desktopStartupId);
    if (!activationToken.isEmpty())
        data.insert(ActivationTokenKey, activationToken);
    return data;
}

std::optional<std::uint32_t> StartupToken::timeOfClick() const
{
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]+)$"));
    const QRegularExpressionMatch match = time.match(desktopStartupId);
    bool valid = false;
    // "pc_TIME4200" gives 4200; above 4294967295 toUInt fails, and the result is none, not a
    // wrapped time.
    const std::uint32_t value = match.hasMatch() ? match.captured(1).toUInt(&valid) : 0;
    return valid ? std::optional(value) : std::nullopt;
}

QByteArray startupNotificationValue(const QString &value)
{
    QByteArray text = value.toUtf8();
    if (!text.contains(' ') && !text.contains('"') && !text.contains('\\'))
        return text;
    // Backslashes go first, or those put before quotes would be doubled too.
    text.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + text + '"';
}
