// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupToken.h"

namespace {

const QString StartupIdKey = QStringLiteral("desktop-startup-id");
const QString ActivationTokenKey = QStringLiteral("activation-token");

} // namespace

StartupToken StartupToken::fromEnvironment()
{
    return {qEnvironmentVariable("DESKTOP_STARTUP_ID"), qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

StartupToken StartupToken::fromPlatformData(const QVariantMap &platformData)
{
    // A missing key gives an invalid QVariant, whose string is empty, so an absent token reads the
    // same here as an unset variable does in fromEnvironment().
    return {platformData.value(StartupIdKey).toString(), platformData.value(ActivationTokenKey).toString()};
}

QVariantMap StartupToken::platformData() const
{
    // An empty token gets no entry; fromPlatformData() turns the missing key back into an empty
    // string.
    QVariantMap data;
    if (!desktopStartupId.isEmpty())
        data.insert(StartupIdKey, desktopStartupId);
    if (!activationToken.isEmpty())
        data.insert(ActivationTokenKey, activationToken);
    return data;
}
