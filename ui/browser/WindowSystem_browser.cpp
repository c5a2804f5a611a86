// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include "KeepClear.h"
#include "PageAccessibility.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten.h>

#include <algorithm>

namespace {

// In a browser no window manager brings back a window dragged off the
// page: wherever a drag leaves it, as much of its title bar as the bar is
// high stays on the page, to drag it back by. Watches the window as its
// child.
class TitleBarOnPage : public QObject
{
public:
    explicit TitleBarOnPage(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Move && m_window.isVisible())
            QTimer::singleShot(0, this, &TitleBarOnPage::keepReachable);
        return QObject::eventFilter(watched, event);
    }

private:
    void keepReachable()
    {
        const QRect frame = m_window.frameGeometry();
        const QRect area = m_window.screen()->availableGeometry();
        const int titleBar = std::max(0, m_window.windowHandle()->frameMargins().top());
        const QPoint reachable(
            std::clamp(frame.left(), area.left() + titleBar - frame.width(), area.right() + 1 - titleBar),
            std::clamp(frame.top(), area.top(), area.bottom() + 1 - titleBar));
        if (reachable != frame.topLeft())
            m_window.move(reachable);
    }

    QWidget &m_window;
};

// Where the page turns (a phone turned on its side and back), Qt 6.4 keeps
// a window's pixels from before in the parts of it that nothing repaints:
// the windows shown are painted whole anew once the screen has its size.
void repaintWholeOnTurn(QWidget &window)
{
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, [&window] {
        QTimer::singleShot(0, &window, [&window] {
            if (window.isVisible())
                window.update();
        });
    });
}

} // namespace

// In a browser the native window costs no round trip, and one made before
// it is shown is exposed whenever the page changes size: Qt's widgets then
// forget that the window's place was given with its frame, and it opens a
// frame's width and height up and left of its place.
bool nativeWindowAheadOfShow()
{
    return false;
}

// A page may have no room for both windows side by side: the result window
// opens off Ok, which brings it back. The page outlives the windows, so it
// is told when the test ends: Qt's event loop never returns in a browser,
// and the program would go on with no window.
void settle(QWidget &questionWindow, QWidget &resultWindow, QWidget &okButton)
{
    keepClearOf(resultWindow, okButton);
    new TitleBarOnPage(questionWindow);
    new TitleBarOnPage(resultWindow);
    repaintWholeOnTurn(questionWindow);
    repaintWholeOnTurn(resultWindow);
    tellThePageWhatAScreenReaderReads();
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &questionWindow, [] {
        emscripten_run_script("window.dispatchEvent(new Event('testended'))");
    });
}
