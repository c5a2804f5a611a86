// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OnScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint positionInside(const QRect &frame, const QRect &area)
{
    // The far edge is pulled in first, so that the near one wins where the
    // frame is larger than the area.
    const int x = std::max(std::min(frame.left(), area.left() + area.width() - frame.width()), area.left());
    const int y = std::max(std::min(frame.top(), area.top() + area.height() - frame.height()), area.top());
    return {x, y};
}

OnScreenPlacement::OnScreenPlacement(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
}

bool OnScreenPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show:
            m_position = m_window.pos();
            m_awaitingFrame = !hasFrame();
            if (!m_awaitingFrame)
                place();
            break;
        case QEvent::Move:
            if (m_awaitingFrame && hasFrame()) {
                m_awaitingFrame = false;
                place();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool OnScreenPlacement::hasFrame() const
{
    return m_window.frameGeometry().size() != m_window.size();
}

void OnScreenPlacement::place()
{
    // While the window manager frames the window, Qt may report it at a
    // passing position; the frame's size is right, so it goes where the
    // window was asked to be.
    const QRect frame(m_position, m_window.frameGeometry().size());
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = m_window.screen();
    const QPoint inside = positionInside(frame, screen->availableGeometry());
    if (inside != m_position)
        m_window.move(inside);
}
