// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OnScreenPlacement.h"

#include "WindowHandle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

QPoint positionInside(const QRect &frame, const QRect &area)
{
    // The far edge is pulled in first, so that the near one wins where the
    // frame is larger than the area.
    const int x = std::max(std::min(frame.left(), area.left() + area.width() - frame.width()), area.left());
    const int y = std::max(std::min(frame.top(), area.top() + area.height() - frame.height()), area.top());
    return {x, y};
}

namespace {

// Watches the window as its child.
class OnScreenPlacement : public QObject
{
public:
    explicit OnScreenPlacement(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    bool hasFrame() const;
    void place();
    void watchScreen(QScreen *screen);
    void placeOnChangedScreen();

    QWidget &m_window;
    // Where the window was when it was shown.
    QPoint m_position;
    bool m_awaitingFrame = false;
    bool m_painted = false;
    QMetaObject::Connection m_screenSize;
};

OnScreenPlacement::OnScreenPlacement(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
    whenWindowHandleExists(window, *this, [this](QWindow &handle) {
        connect(&handle, &QWindow::screenChanged, this, [this](QScreen *screen) {
            watchScreen(screen);
            placeOnChangedScreen();
        });
        watchScreen(handle.screen());
    });
}

bool OnScreenPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        // With no window manager, or one that tells of no frame, the window
        // is its own frame.
        m_position = m_window.pos();
        m_awaitingFrame = !hasFrame();
        m_painted = false;
        place();
        return QObject::eventFilter(watched, event);
    }
    // A frame that comes later places the window again, once the window is
    // on the screen: a window manager that has not yet taken the window in
    // may put it back where it was first asked to be. One that frames it
    // where it is neither moves it nor repaints it, so the frame is looked
    // for at every event from the first paint on. The window is moved once
    // the event is handled.
    m_painted = m_painted || event->type() == QEvent::Paint;
    if (m_awaitingFrame && m_painted && hasFrame()) {
        m_awaitingFrame = false;
        QTimer::singleShot(0, this, &OnScreenPlacement::place);
    }
    return QObject::eventFilter(watched, event);
}

// The frame's margins as the window system tells them now, for Qt's widgets
// learn of a new frame only when the window moves or changes size; none
// while the window manager, taking the window in, tells of margins that are
// no frame yet.
QMargins OnScreenPlacement::frameMargins() const
{
    const QWindow *window = m_window.windowHandle();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    const bool aFrame = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return aFrame ? margins : QMargins();
}

bool OnScreenPlacement::hasFrame() const
{
    return !frameMargins().isNull();
}

void OnScreenPlacement::place()
{
    // While the window manager frames the window, Qt may report it at a
    // passing position; the frame's size is right, so it goes where the
    // window was asked to be.
    QRect frame(m_position, m_window.size().grownBy(frameMargins()));
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window.screen();
    // At a fractional scale the frame's size, the screen's and the window's
    // place are each rounded to whole pixels of the layout, and together
    // they may put the frame's far edge a pixel of the screen beyond its
    // place; a pixel more of frame keeps it inside.
    const qreal scale = screen->devicePixelRatio();
    if (scale != std::floor(scale))
        frame.setSize(frame.size() + QSize(1, 1));
    const QPoint inside = positionInside(frame, screen->availableGeometry());
    if (inside != m_window.pos())
        m_window.move(inside);
}

void OnScreenPlacement::watchScreen(QScreen *screen)
{
    disconnect(m_screenSize);
    if (screen)
        m_screenSize
            = connect(screen, &QScreen::availableGeometryChanged, this, &OnScreenPlacement::placeOnChangedScreen);
}

// From where the window is now, which the user may have chosen.
void OnScreenPlacement::placeOnChangedScreen()
{
    if (!m_window.isVisible())
        return;
    m_position = m_window.pos();
    place();
}

} // namespace

void keepOnScreen(QWidget &window)
{
    new OnScreenPlacement(window);
}
