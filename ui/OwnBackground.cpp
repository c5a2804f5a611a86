// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnBackground.h"

#include "IdleTime.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

// Every control that paints its own background, so that one that changes can
// tell those lying over it.
QHash<const QWidget *, OwnBackground *> &ownBackgrounds()
{
    static QHash<const QWidget *, OwnBackground *> backgrounds;
    return backgrounds;
}

// The shown widgets that share a parent with `widget` and lie before it, so
// under it, and overlap `area`, given in the parent's coordinates.
QList<QWidget *> widgetsUnder(const QWidget *widget, const QRect &area)
{
    QList<QWidget *> under;
    for (QObject *child : widget->parentWidget()->children()) {
        if (child == widget)
            break;
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && !sibling->isWindow() && !sibling->isHidden() && sibling->geometry().intersects(area))
            under << sibling;
    }
    return under;
}

// A clear pixmap of the control's size, in pixels of its screen.
QPixmap clearPixmapFor(const QWidget &control)
{
    const qreal scale = control.devicePixelRatioF();
    QPixmap pixels((QSizeF(control.size()) * scale).toSize());
    pixels.setDevicePixelRatio(scale);
    pixels.fill(Qt::transparent);
    return pixels;
}

} // namespace

OwnBackground::OwnBackground(QWidget &control)
    : m_control(control)
{
    ownBackgrounds().insert(&control, this);
}

OwnBackground::~OwnBackground()
{
    ownBackgrounds().remove(&m_control);
}

void OwnBackground::handleEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Polish:
        m_control.setAttribute(Qt::WA_OpaquePaintEvent, m_used && m_ready);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
        m_parentsBeneath = QPixmap();
        m_controlsBeneath.reset();
        break;
    default:
        break;
    }
}

void OwnBackground::paint(QPainter &painter)
{
    if (!m_used)
        return;
    if (!m_ready) {
        // Until then Qt paints what lies beneath, as for any control.
        if (!m_preparing) {
            m_preparing = true;
            QTimer::singleShot(idleTimeAfterFirstPaint, &m_control, [this] { prepare(); });
        }
        return;
    }
    const qreal scale = m_control.devicePixelRatioF();
    if (m_parentsBeneath.isNull() || m_parentsBeneath.devicePixelRatio() != scale)
        m_parentsBeneath = parentsBeneath();
    painter.drawPixmap(0, 0, m_parentsBeneath);
    // A null pixmap where no control lies under this one.
    if (!m_controlsBeneath || (!m_controlsBeneath->isNull() && m_controlsBeneath->devicePixelRatio() != scale))
        m_controlsBeneath = controlsBeneath();
    if (!m_controlsBeneath->isNull())
        painter.drawPixmap(0, 0, *m_controlsBeneath);
}

// Works out what lies beneath in the time after the window's first paint,
// which Qt has painted in full anyway, and only then makes the control
// opaque.
void OwnBackground::prepare()
{
    m_parentsBeneath = parentsBeneath();
    m_controlsBeneath = controlsBeneath();
    m_ready = true;
    m_control.setAttribute(Qt::WA_OpaquePaintEvent, m_used);
}

void OwnBackground::setUsed(bool used)
{
    m_used = used;
    m_parentsBeneath = QPixmap();
    m_controlsBeneath.reset();
    m_control.setAttribute(Qt::WA_OpaquePaintEvent, used && m_ready);
}

// Paints, as Qt would, what the control's parents paint under it: from the
// window down, each parent alone, and the other controls of each parent
// that lie under the next one down.
QPixmap OwnBackground::parentsBeneath() const
{
    QPixmap pixels = clearPixmapFor(m_control);
    QPainter painter(&pixels);

    QList<QWidget *> parents;
    for (QWidget *parent = m_control.parentWidget(); parent;
         parent = parent->isWindow() ? nullptr : parent->parentWidget())
        parents.prepend(parent);
    for (qsizetype level = 0; level < parents.size(); ++level) {
        QWidget *parent = parents.at(level);
        const QRect area(m_control.mapTo(parent, QPoint(0, 0)), m_control.size());
        // Only the window fills a background of its own; the others paint
        // over what lies under them.
        parent->render(
            &painter, QPoint(), area, parent->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        if (level + 1 < parents.size()) {
            for (QWidget *under : widgetsUnder(parents.at(level + 1), area))
                under->render(
                    &painter, under->mapTo(parent, QPoint(0, 0)) - area.topLeft(), QRegion(), QWidget::DrawChildren);
        }
    }
    return pixels;
}

// The controls of the same parent that lie partly under this one, where they
// overlap it, or a null pixmap where none does.
QPixmap OwnBackground::controlsBeneath() const
{
    const QList<QWidget *> under = widgetsUnder(&m_control, m_control.geometry());
    if (under.isEmpty())
        return {};
    QPixmap pixels = clearPixmapFor(m_control);
    for (QWidget *widget : under) {
        const QRect overlap = widget->geometry().intersected(m_control.geometry());
        // Qt puts the region's top left corner at the offset given.
        widget->render(&pixels,
                       overlap.topLeft() - m_control.pos(),
                       QRegion(overlap.translated(-widget->pos())),
                       QWidget::DrawChildren);
    }
    return pixels;
}

// Qt takes a control that paints every pixel of its own as hiding what lies
// under it, and so would not repaint one lying over this control when this
// one changes; but this control shows through the other's see-through
// corners.
void OwnBackground::lookChanged() const
{
    const QObjectList &siblings = m_control.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&m_control) + 1; i < siblings.size(); ++i) {
        auto *above = qobject_cast<QWidget *>(siblings.at(i));
        if (!above || above->isWindow() || above->isHidden() || !above->geometry().intersects(m_control.geometry()))
            continue;
        if (OwnBackground *background = ownBackgrounds().value(above))
            background->m_controlsBeneath.reset();
        above->update(above->geometry().intersected(m_control.geometry()).translated(-above->pos()));
    }
}
