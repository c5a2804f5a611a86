// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneTestPerSession.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include <windows.h>

namespace {

// The logon session within the user's, since one user may be logged on at
// the console and remotely at once.
QString logonSession()
{
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QString::number(session);
}

// The session's name, of the named pipe and of the lock in the user's own
// temporary folder: the same for every start of the program in it.
QString sessionName()
{
    const QByteArray session = (QDir::tempPath() + logonSession()).toUtf8();
    return QStringLiteral("pascal-quiz-")
        + QString::fromLatin1(QCryptographicHash::hash(session, QCryptographicHash::Sha256).toHex().left(16));
}

// A later start waits this long for the running test to answer, which it does
// from its event loop at once unless it is still starting.
constexpr int AnswerMilliseconds = 5000;

} // namespace

OneTestPerSession::OneTestPerSession(QString)
    : m_serverName(sessionName())
    , m_lock(QDir::tempPath() + QLatin1Char('/') + m_serverName + QStringLiteral(".lock"))
{
    // The lock is the session's for as long as the test runs, however long
    // that is; it is stale only once its process is gone.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            Activate({});
        }
    });
}

bool OneTestPerSession::claim(const StartupToken &)
{
    // A lock left by a program that ended without removing it is taken over
    // once its process is gone.
    // A test that holds the lock but does not answer, hung, is no reason to
    // leave the student with none: this start then runs a test of its own.
    if (!m_lock.tryLock(0))
        return !askRunningTest();
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_serverName);
    return true;
}

// The running test may still be starting, between taking the lock and
// listening: the connection is tried until it answers.
bool OneTestPerSession::askRunningTest()
{
    // Windows lets a process bring its window to the front only while the user
    // works in it or in the one that started it, as the user does this one.
    AllowSetForegroundWindow(ASFW_ANY);
    QDeadlineTimer deadline(AnswerMilliseconds);
    QLocalSocket socket;
    while (!deadline.hasExpired()) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.waitForDisconnected(int(deadline.remainingTime()));
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

void OneTestPerSession::Activate(const QVariantMap &platformData)
{
    emit anotherStart(StartupToken::fromPlatformData(platformData));
}
