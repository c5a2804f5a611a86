// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneTestPerSession.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The folder of the user's own that holds the lock: the runtime folder, which
// only the user may enter, on Linux; the user's temporary folder on Windows.
QString userFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// The desktop session within the user's: the display that the windows open
// on, or on Windows the logon session, since one user may be logged on at the
// console and remotely at once.
QString displaySession()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return QString::number(session);
#else
    QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return platform + qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (platform == QLatin1String("xcb"))
        return platform + qEnvironmentVariable("DISPLAY");
    return platform;
#endif
}

// The session's name: the same for every start of the program in it, and
// short enough for a socket's path.
QString sessionName()
{
    const QByteArray session = (userFolder() + displaySession()).toUtf8();
    return QStringLiteral("pascal-quiz-")
        + QString::fromLatin1(QCryptographicHash::hash(session, QCryptographicHash::Sha256).toHex().left(16));
}

// Where the running test listens: a named pipe of the user's on Windows, a
// socket in the user's folder on Linux.
QString serverName(const QString &name)
{
#ifdef Q_OS_WIN
    return name;
#else
    return userFolder() + QLatin1Char('/') + name;
#endif
}

// A later start waits this long for the running test to answer, which it does
// from its event loop at once unless it is still starting.
constexpr int AnswerMilliseconds = 5000;

} // namespace

OneTestPerSession::OneTestPerSession()
    : m_serverName(serverName(sessionName()))
    , m_lock(userFolder() + QLatin1Char('/') + sessionName() + QStringLiteral(".lock"))
{
    // The lock is the session's for as long as the test runs, however long
    // that is; it is stale only once its process is gone.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit anotherStart();
        }
    });
}

bool OneTestPerSession::claim()
{
    // A lock left by a program that ended without removing it is taken over
    // once its process is gone.
    // A test that holds the lock but does not answer, hung, is no reason to
    // leave the student with none: this start then runs a test of its own.
    if (!m_lock.tryLock(0))
        return !askRunningTest();
    // On Linux the socket is a file, which a test that ended abruptly leaves
    // behind; holding the lock, this process knows that no one listens on it.
    QLocalServer::removeServer(m_serverName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(m_serverName);
    return true;
}

// The running test may still be starting, between taking the lock and
// listening: the connection is tried until it answers.
bool OneTestPerSession::askRunningTest()
{
#ifdef Q_OS_WIN
    // Windows lets a process bring its window to the front only while the user
    // works in it or in the one that started it, as the user does this one.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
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
