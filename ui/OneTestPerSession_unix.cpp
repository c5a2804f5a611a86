// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneTestPerSession.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMetaClassInfo>

namespace {

// The desktop session within the user's, whose session bus one user's logins
// may share: the display that the windows open on.
QString displaySession()
{
    QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return platform + qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (platform == QLatin1String("xcb"))
        return platform + qEnvironmentVariable("DISPLAY");
    return platform;
}

// The bus name of the session's test: the same for every start of the program
// in it. A display's name may hold characters that a bus name may not.
QString serviceName()
{
    const QByteArray hash = QCryptographicHash::hash(displaySession().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("ru.pascalquiz.pascalquiz.Test_") + QString::fromLatin1(hash.toHex().left(16));
}

const QString TestPath = QStringLiteral("/Test");

QString testInterface()
{
    const QMetaObject &test = OneTestPerSession::staticMetaObject;
    return QString::fromLatin1(test.classInfo(test.indexOfClassInfo("D-Bus Interface")).value());
}

// A later start waits this long for the running test to answer, which it does
// from its event loop at once unless it is still starting.
constexpr int AnswerMilliseconds = 5000;

} // namespace

OneTestPerSession::OneTestPerSession() = default;

bool OneTestPerSession::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus there is no session to share: the test is this
    // start's own.
    if (!bus.isConnected())
        return true;
    const QString service = serviceName();
    bus.registerObject(TestPath, this, QDBusConnection::ExportScriptableSlots);
    // The running test may end between a refused name and the call to it: then
    // the name is free again, and this start takes it.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    while (!deadline.hasExpired()) {
        if (bus.registerService(service))
            return true;
        const QDBusMessage call
            = QDBusMessage::createMethodCall(service, TestPath, testInterface(), QStringLiteral("comeToFront"));
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(deadline.remainingTime()));
        if (reply.type() == QDBusMessage::ReplyMessage)
            return false;
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            break;
    }
    // A test that holds the name but does not answer, hung, is no reason to
    // leave the student with none: this start runs a test of its own.
    bus.unregisterObject(TestPath);
    return true;
}

void OneTestPerSession::comeToFront()
{
    emit anotherStart();
}
