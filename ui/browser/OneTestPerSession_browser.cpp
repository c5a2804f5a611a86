// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneTestPerSession.h"

// In a browser each page runs a program of its own, and a page opened again
// is a start of its own: the test is always this page's.
OneTestPerSession::OneTestPerSession(QString)
{
}

bool OneTestPerSession::claim(const StartupToken &)
{
    return true;
}

void OneTestPerSession::Activate(const QVariantMap &platformData)
{
    emit anotherStart(StartupToken::fromPlatformData(platformData));
}
