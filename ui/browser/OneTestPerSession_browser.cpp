// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneTestPerSession.h"

#include <QGuiApplication>

#include <emscripten.h>

// In a browser each page runs a program of its own, and a page opened again
// is a start of its own: the test is always this page's. The page outlives
// the program's windows, so it is told when the test ends: Qt's event loop
// never returns in a browser, and the program would go on with no window.
OneTestPerSession::OneTestPerSession(QString)
{
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, [] {
        emscripten_run_script("window.dispatchEvent(new Event('testended'))");
    });
}

bool OneTestPerSession::claim(const StartupToken &)
{
    return true;
}

void OneTestPerSession::Activate(const QVariantMap &platformData)
{
    emit anotherStart(StartupToken::fromPlatformData(platformData));
}
