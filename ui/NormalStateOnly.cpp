// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NormalStateOnly.h"

#include "OnWayland.h"

#include <QEvent>
#include <QTimer>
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

// On X11 the window learns of the state once the window manager has put it
// in it, and asks back. On Wayland the maximise button of the title bar that
// Qt draws asks the desktop before the window learns of it, and a desktop
// that obeys (weston) would end the connection of a window that then stays
// smaller; the window asks for nothing back there, and is instead shown
// anew, before the desktop can answer, which drops the request with the
// window that made it.
void NormalStateOnly::turnBack(Qt::WindowStates states)
{
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(states & filling))
        return;
    m_window.windowHandle()->setWindowStates(states & ~filling);
    if (onWayland())
        QTimer::singleShot(0, &m_window, [this] {
            m_window.hide();
            m_window.show();
        });
}
