// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <optional>

// What a launcher gives a start of the program so that its window may come
// to the front and the launcher's busy cursor end: on X11 a start-up
// identifier (DESKTOP_STARTUP_ID, which carries the time of the user's
// click), on Wayland an activation token (XDG_ACTIVATION_TOKEN). A later
// start hands them to the running test in the platform data of
// org.freedesktop.Application's Activate, under the names that interface
// gives them.
struct StartupToken {
    QString desktopStartupId;
    QString activationToken;

    static StartupToken fromEnvironment();
    static StartupToken fromPlatformData(const QVariantMap &platformData);
    QVariantMap platformData() const;

    // The X server's time of the user's click, which a start-up identifier
    // carries at its end as "_TIME" and the time; none where it carries none
    // that fits the server's 32 bits.
    std::optional<std::uint32_t> timeOfClick() const;
};

// A value of the start-up notification protocol's messages, which tell the
// launchers that a start is over: quoted, with its quotes and backslashes
// escaped, where it holds what would end it.
QByteArray startupNotificationValue(const QString &value);
