// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartFailure.h"

#include <QtGlobal>

namespace {

#ifdef Q_OS_LINUX
QString displaySetting(const char *name)
{
    // A variable that is unset and one set to nothing both come back empty, and are reported
    // alike.
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QStringLiteral("%1 не задан").arg(QLatin1String(name))
                           : QStringLiteral("%1=%2").arg(QLatin1String(name), value);
}
#endif

} // namespace

QString startFailureText()
{
    QString text = QStringLiteral("pascal-quiz: для теста нужен графический сеанс, а окно открыть не удалось");
#ifdef Q_OS_LINUX
    // Both settings go in with one arg() call, so that a "%2" within the first is left as it
    // stands.
    text += QStringLiteral(" (%1, %2)").arg(displaySetting("DISPLAY"), displaySetting("WAYLAND_DISPLAY"));
#endif
    return text + QStringLiteral(".\n");
}
