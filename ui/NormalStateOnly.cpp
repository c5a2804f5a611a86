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

// The window learns of the state once the desktop has put it in it, and asks
// back. On Wayland a maximised window must also be as large as the desktop
// says, or a desktop that holds to that (weston) ends the program's
// connection: the maximise button of the title bar that Qt draws asks the
// desktop before the window learns of it, so the window is also shown anew,
// before the desktop can answer, which drops the request with the window
// that made it. A full-screen window may stay smaller, centred, until the
// desktop turns it back; showing it anew would move the keyboard to the
// other window and back, and Qt asks the desktop to activate each window
// that gets the keyboard, which a desktop that has already handed it on
// (sway) shows as a window that needs attention.
void NormalStateOnly::turnBack(Qt::WindowStates states)
{
    const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(states & filling))
        return;
    m_window.windowHandle()->setWindowStates(states & ~filling);
    if (onWayland() && (states & Qt::WindowMaximized))
        QTimer::singleShot(0, &m_window, [this] {
            m_window.hide();
            m_window.show();
        });
}
