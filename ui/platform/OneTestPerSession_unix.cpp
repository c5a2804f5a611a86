// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneTestPerSession.h"

#include "DisplayKey.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMetaClassInfo>

#include <utility>

namespace {

// The desktop session within the user's, whose session bus one user's logins
// may share: the display that the windows open on, which Qt's X11 platform
// takes from -display where that is given.
QString displaySession(const QString &displayName)
{
    QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("wayland ")
            + DisplayKey::wayland(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")),
                                  qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (platform == QLatin1String("xcb"))
        return QStringLiteral("xcb ")
            + DisplayKey::x11(displayName.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayName);
    return platform;
}

// The bus name of the session's test: the same for every start of the program
// in it. A display's name may hold characters that a bus name may not.
QString serviceName(const QString &displayName)
{
    const QByteArray hash = QCryptographicHash::hash(displaySession(displayName).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("ru.pascalquiz.pascalquiz.Test_") + QString::fromLatin1(hash.toHex().left(16));
}

// Where a bus name's application object is, by the interface's convention.
QString objectPath(const QString &service)
{
    return QLatin1Char('/') + QString(service).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString testInterface()
{
    const QMetaObject &test = OneTestPerSession::staticMetaObject;
    return QString::fromLatin1(test.classInfo(test.indexOfClassInfo("D-Bus Interface")).value());
}

// A later start waits this long for the running test to answer, which it does
// from its event loop at once unless it is still starting.
constexpr int AnswerMilliseconds = 5000;

} // namespace

OneTestPerSession::OneTestPerSession(QString displayName)
    : m_displayName(std::move(displayName))
{
}

bool OneTestPerSession::claim(const StartupToken &startup)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus there is no session to share: the test is this
    // start's own.
    if (!bus.isConnected())
        return true;
    const QString service = serviceName(m_displayName);
    const QString path = objectPath(service);
    bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots);
    // The running test may end between a refused name and the call to it: then
    // the name is free again, and this start takes it.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    while (!deadline.hasExpired()) {
        if (bus.registerService(service))
            return true;
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, testInterface(), QStringLiteral("Activate"));
        call << startup.platformData();
        const QDBusMessage reply = bus.call(call, QDBus::Block, int(deadline.remainingTime()));
        if (reply.type() == QDBusMessage::ReplyMessage)
            return false;
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
            break;
    }
    // A test that holds the name but does not answer, hung, is no reason to
    // leave the student with none: this start runs a test of its own.
    bus.unregisterObject(path);
    return true;
}

void OneTestPerSession::Activate(const QVariantMap &platformData)
{
    emit anotherStart(StartupToken::fromPlatformData(platformData));
}
