// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One test per user and desktop session: the first start of the program in
// a session holds the session's lock and listens for later starts, each of
// which asks it to bring its windows to the front and then ends. Another
// user, or the same user on another display, has a lock of their own.
class OneTestPerSession : public QObject
{
    Q_OBJECT

public:
    OneTestPerSession();

    // Takes the session's test for this process, or, where another process
    // runs it, asks that one to come to the front and returns false.
    bool claim();

signals:
    // A later start of the program asked for the test to come to the front.
    void anotherStart();

private:
    bool askRunningTest();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
};
