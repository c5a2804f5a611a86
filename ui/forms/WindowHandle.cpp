// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowHandle.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// A top-level widget is sent WinIdChange when its native window is made,
// which windowHandle() then returns.
class WindowHandleWatcher : public QObject
{
public:
    WindowHandleWatcher(QWidget &window, QObject &context, std::function<void(QWindow &)> act)
        : QObject(&context)
        , m_act(std::move(act))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange) {
            if (QWindow *handle = static_cast<QWidget *>(watched)->windowHandle()) {
                watched->removeEventFilter(this);
                m_act(*handle);
                deleteLater();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWindow &)> m_act;
};

} // namespace

void whenWindowHandleExists(QWidget &window, QObject &context, std::function<void(QWindow &)> act)
{
    if (QWindow *handle = window.windowHandle())
        act(*handle);
    else
        new WindowHandleWatcher(window, context, std::move(act));
}
