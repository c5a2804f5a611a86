// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window for its first paint; a child of the owner, so the work
// is dropped with it.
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
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterFirstPaint(QWidget &window, QObject &owner, std::function<void()> work)
{
    new FirstPaintWatcher(window, owner, std::move(work));
}
