// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NormalStateOnly.h"

#include "OnWayland.h"
#include "WindowHandle.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window as its child.
class NormalStateOnly : public QObject
{
public:
    explicit NormalStateOnly(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        whenWindowHandleExists(window, *this, [this](QWindow &handle) {
            connect(&handle, &QWindow::windowStateChanged, this, &NormalStateOnly::turnBack);
        });
    }

private:
    void turnBack(Qt::WindowStates states);

    QWidget &m_window;
};

// The window learns of the state once the desktop has put it in it, and asks
// back. On Wayland the window has agreed to the state by then: Qt's Wayland
// platform acknowledges the desktop's configure before it tells the window
// (6.4, Debian 12's; 6.8, Debian 13's, passes the same test), and a desktop
// that holds to the protocol (weston) ends the connection at the next frame
// that is not the size that the window agreed to. So a maximised window is
// also shown anew, on a surface of its own that has agreed to nothing. That
// needs no frame sent between here and the queued hide, which Qt does not
// order against other events: it holds because Qt sends a window's frame only
// when its contents change, which asking a window of fixed size to fill the
// screen does not do (the test passed with the hide delayed by 300 ms). The
// Wayland test under weston fails, with the protocol error in the program's
// output, once it does not hold. A full-screen window may stay smaller,
// centred, until the desktop turns it back; showing it anew would move the
// keyboard to the other window and back, and Qt asks the desktop to activate
// each window that gets the keyboard, which a desktop that has already handed
// it on (sway) shows as a window that needs attention.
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

} // namespace

void keepInNormalState(QWidget &window)
{
    new NormalStateOnly(window);
}
