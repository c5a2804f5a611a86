// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageAccessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

namespace {

// The role, in the page's words (ARIA), of a control of the program's.
QString pageRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    default:
        return QString();
    }
}

QJsonObject describe(QAccessibleInterface &control, const QPoint &screenOrigin)
{
    const QAccessible::State state = control.state();
    const QRect place = control.rect().translated(-screenOrigin);
    QJsonObject node{
        {QStringLiteral("id"), qint64(QAccessible::uniqueId(&control))},
        {QStringLiteral("role"), pageRole(control.role())},
        {QStringLiteral("name"), control.text(QAccessible::Name)},
        {QStringLiteral("place"), QJsonArray{place.x(), place.y(), place.width(), place.height()}},
    };
    const auto mark = [&node](const char *name, bool set) {
        if (set)
            node.insert(QLatin1String(name), true);
    };
    mark("disabled", state.disabled);
    mark("focusable", state.focusable);
    mark("focused", state.focused);
    mark("checkable", state.checkable);
    mark("checked", state.checked);
    mark("selected", state.selected);
    QJsonArray children;
    for (int i = 0; i < control.childCount(); ++i) {
        QAccessibleInterface *child = control.child(i);
        if (child && !child->state().invisible)
            children.append(describe(*child, screenOrigin));
    }
    if (!children.isEmpty())
        node.insert(QStringLiteral("children"), children);
    return node;
}

// The windows on the screen, in the order of their forms' names: the
// question window first.
QJsonArray visibleWindows()
{
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QWidgetList topLevel = QApplication::topLevelWidgets();
    std::sort(topLevel.begin(), topLevel.end(), [](const QWidget *a, const QWidget *b) {
        return a->objectName() < b->objectName();
    });
    QJsonArray windows;
    for (QWidget *window : topLevel) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(window);
        if (!window->isVisible() || !control)
            continue;
        // A window is a dialog to the page: a region that holds its own
        // controls under its title.
        QJsonObject node = describe(*control, screenOrigin);
        node.insert(QStringLiteral("role"), QStringLiteral("dialog"));
        windows.append(node);
    }
    return windows;
}

// What a screen reader's activation of a control does: a button is
// pressed, a variant chosen, anything else given the keyboard.
void activateControl(unsigned id)
{
    QAccessibleInterface *control = QAccessible::accessibleInterface(id);
    if (!control)
        return;
    QAccessibleActionInterface *actions = control->actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    for (const QString &action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
        if (names.contains(action)) {
            actions->doAction(action);
            return;
        }
    }
    if (names.contains(QAccessibleActionInterface::setFocusAction()))
        actions->doAction(QAccessibleActionInterface::setFocusAction());
}

// Qt 6.4 has no accessibility of its own in a browser, so it announces no
// change, and a list's accessible rows, which Qt keeps, would go on naming
// the rows of the list as it first read them: a list whose rows change is
// told so, as Qt's accessibility would tell it. The tree is told anew after
// every repaint, show, hide, move and change of focus, once the events of
// the moment are handled, and only where it differs from the last one told.
class PageAccessibility : public QObject
{
public:
    PageAccessibility()
        : QObject(qApp)
    {
        m_telling.setSingleShot(true);
        m_telling.setInterval(0);
        connect(&m_telling, &QTimer::timeout, this, &PageAccessibility::tell);
        connect(qApp, &QApplication::focusChanged, &m_telling, qOverload<>(&QTimer::start));
        qApp->installEventFilter(this);
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *list = qobject_cast<QAbstractItemView *>(widget))
                forgetRowsOnChange(*list);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (watched->isWidgetType())
                m_telling.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void forgetRowsOnChange(QAbstractItemView &list)
    {
        const auto forget = [&list] {
            QAccessibleTableModelChangeEvent change(&list, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(&list);
            if (control && control->tableInterface())
                control->tableInterface()->modelChange(&change);
        };
        QAbstractItemModel *rows = list.model();
        connect(rows, &QAbstractItemModel::modelReset, &list, forget);
        connect(rows, &QAbstractItemModel::rowsInserted, &list, forget);
        connect(rows, &QAbstractItemModel::rowsRemoved, &list, forget);
        connect(rows, &QAbstractItemModel::dataChanged, &list, forget);
    }

    void tell()
    {
        const QByteArray tree = QJsonDocument(visibleWindows()).toJson(QJsonDocument::Compact);
        if (tree == m_told)
            return;
        m_told = tree;
        using emscripten::val;
        val init = val::object();
        init.set("detail", val(tree.toStdString()));
        val::global("window").call<bool>("dispatchEvent",
                                         val::global("CustomEvent").new_(std::string("programtree"), init));
    }

    QTimer m_telling;
    QByteArray m_told;
};

} // namespace

EMSCRIPTEN_BINDINGS(page_accessibility)
{
    emscripten::function("activateControl", &activateControl);
}

void tellThePageWhatAScreenReaderReads()
{
    new PageAccessibility;
}
