// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StartupToken.h"

#include <QObject>
#include <QVariantMap>

#ifdef Q_OS_WIN
#include <QLocalServer>
#include <QLockFile>
#endif

// One test per user and desktop session: the first start of the program in
// a session takes the session's test and listens for later starts, each of
// which asks it to bring its windows to the front and then ends. Another
// user, or the same user on another display, has a test of their own.
//
// On Linux the test is a name on the user's session bus, as desktop
// programs there hold their single instance, and a later start activates it
// through the interface that desktops' unique applications have; on Windows
// a lock file and a named pipe of the user's; in a browser, the page.
class OneTestPerSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // The display that the windows open on, as given with -display, or empty
    // where the environment says which.
    explicit OneTestPerSession(QString displayName);

    // Takes the session's test for this process, or, where another process
    // runs it, asks that one to come to the front, handing it this start's
    // token, and returns false.
    bool claim(const StartupToken &startup);

public slots:
    // What a later start asks of the running test, with its start-up
    // identifier or activation token.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

signals:
    // A later start of the program asked for the test to come to the front.
    void anotherStart(const StartupToken &startup);

private:
#ifdef Q_OS_WIN
    bool askRunningTest();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
#elif !defined(Q_OS_WASM)
    QString m_displayName;
#endif
};
