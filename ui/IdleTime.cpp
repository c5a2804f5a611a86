// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IdleTime.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Starts the work's timer at the window's first paint; the timer is the
// watcher's own, so the work is dropped with its owner.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QWidget &window, QObject &owner, std::function<void()> work)
        : QObject(&owner)
        , m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(idleTimeAfterFirstPaint, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

void takeTurn(QObject *owner, int next, int turns, const std::shared_ptr<std::function<void(int)>> &turn)
{
    if (next == turns)
        return;
    QTimer::singleShot(0, owner, [owner, next, turns, turn] {
        (*turn)(next);
        takeTurn(owner, next + 1, turns, turn);
    });
}

} // namespace

void whenIdleAfterFirstPaint(QWidget &window, QObject &owner, std::function<void()> work)
{
    new FirstPaintWatcher(window, owner, std::move(work));
}

void inTurns(QObject &owner, int turns, std::function<void(int)> turn)
{
    takeTurn(&owner, 0, turns, std::make_shared<std::function<void(int)>>(std::move(turn)));
}
