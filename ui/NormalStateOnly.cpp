// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NormalStateOnly.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

NormalStateOnly::NormalStateOnly(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
}

// The window's native window exists from the first time it is shown on.
bool NormalStateOnly::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Show && !m_watching) {
        m_watching = true;
        connect(m_window.windowHandle(), &QWindow::windowStateChanged, this, &NormalStateOnly::turnBack);
    }
    return QObject::eventFilter(watched, event);
}

// The window learns of the state the moment it is asked for, from its own
// title bar as from the desktop, and asks back before it draws itself at
// the new size: on Wayland both requests reach the desktop together, which
// then sees one that changes nothing.
void NormalStateOnly::turnBack(Qt::WindowStates states)
{
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (states & filling)
        m_window.windowHandle()->setWindowStates(states & ~filling);
}
