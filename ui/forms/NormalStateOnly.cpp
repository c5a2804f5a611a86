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
// back. On Wayland it has agreed to a maximised state by then, and a desktop
// that holds to the protocol ends the connection at the next frame of
// another size, so a maximised window is also shown anew, on a surface that
// has agreed to nothing; a full-screen one is not (docs/behaviour.md).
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
