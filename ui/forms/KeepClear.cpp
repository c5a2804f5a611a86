// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeepClear.h"

#include "OnScreenPlacement.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// Between the window and the control, so that the control's edge shows.
constexpr int gap = 4;

} // namespace

// Empty both when the frame is already clear and when no place beside the control works; either
// way moveOff() leaves the window alone.
std::optional<QPoint> placeClearOf(const QRect &frame, const QRect &control, const QRect &area)
{
    const QRect kept = control.adjusted(-gap, -gap, gap, gap);
    if (!frame.intersects(kept))
        return std::nullopt;
    // QRect's right() and bottom() are the last pixels inside, hence the + 1. A 200 by 150 frame
    // at (100, 100) over a kept area from (246, 196) to (333, 233) gets (46, 100), (334, 100),
    // (100, 46) and (100, 234).
    const std::array beside{
        QPoint(kept.left() - frame.width(), frame.top()),
        QPoint(kept.right() + 1, frame.top()),
        QPoint(frame.left(), kept.top() - frame.height()),
        QPoint(frame.left(), kept.bottom() + 1),
    };
    std::optional<QPoint> nearest;
    for (const QPoint &place : beside) {
        const QPoint inside = positionInside(QRect(place, frame.size()), area);
        // Bringing a place inside the area can push it back over the control, so it is tested
        // again.
        if (QRect(inside, frame.size()).intersects(kept))
            continue;
        const QPoint move = inside - frame.topLeft();
        // The strict comparison lets the earlier place win a tie: left and above, both 54 pixels
        // away in that example, give left.
        if (!nearest || move.manhattanLength() < (*nearest - frame.topLeft()).manhattanLength())
            nearest = inside;
    }
    return nearest;
}

namespace {

// Watches the window as its child.
class KeepClear : public QObject
{
public:
    KeepClear(QWidget &window, QWidget &control)
        : QObject(&window)
        , m_window(window)
        , m_control(control)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the window is placed on the screen, as the screen lets it be.
        if (watched == &m_window && event->type() == QEvent::Show) {
            QTimer::singleShot(0, this, &KeepClear::moveOff);
            QScreen *screen = m_window.screen();
            // A later show may find the window on another screen; without this, connections would
            // pile up and the old screen would still trigger moves.
            disconnect(m_screenSize);
            m_screenSize = connect(screen, &QScreen::availableGeometryChanged, this, [this] {
                QTimer::singleShot(0, this, &KeepClear::moveOff);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void moveOff()
    {
        if (!m_window.isVisible() || !m_control.isVisible())
            return;
        // In screen coordinates, to compare with the window's frame.
        const QRect control(m_control.mapToGlobal(QPoint(0, 0)), m_control.size());
        const std::optional<QPoint> clear
            = placeClearOf(m_window.frameGeometry(), control, m_window.screen()->availableGeometry());
        if (clear)
            m_window.move(*clear);
    }

    QWidget &m_window;
    QWidget &m_control;
    QMetaObject::Connection m_screenSize;
};

} // namespace

void keepClearOf(QWidget &window, QWidget &control)
{
    new KeepClear(window, control);
}
