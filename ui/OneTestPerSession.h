// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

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
// programs there hold their single instance; on Windows a lock file and a
// named pipe of the user's; in a browser, the page.
class OneTestPerSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "ru.pascalquiz.pascalquiz.Test")

public:
    OneTestPerSession();

    // Takes the session's test for this process, or, where another process
    // runs it, asks that one to come to the front and returns false.
    bool claim();

public slots:
    // What a later start asks of the running test.
    Q_SCRIPTABLE void comeToFront();

signals:
    // A later start of the program asked for the test to come to the front.
    void anotherStart();

private:
#ifdef Q_OS_WIN
    bool askRunningTest();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
#endif
};
