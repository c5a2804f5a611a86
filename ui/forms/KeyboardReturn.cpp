// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardReturn.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window as its child; the one the keyboard goes back to may be
// gone first.
class HideWatcher : public QObject
{
public:
    HideWatcher(QWidget &window, QWidget &to)
        : QObject(&window)
        , m_window(window)
        , m_to(&to)
    {
        window.installEventFilter(this);
    }

protected:
    // Once the event is handled, for a window hidden only to be shown anew
    // keeps the keyboard.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [this] {
                if (!m_window.isVisible() && m_to && m_to->isVisible())
                    m_to->activateWindow();
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
    QPointer<QWidget> m_to;
};

} // namespace

void returnKeyboardOnHide(QWidget &window, QWidget &to)
{
    new HideWatcher(window, to);
}
