// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnBackground.h"

#include "IdleTime.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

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
        forgetBeneath();
        break;
    default:
        break;
    }
}

void OwnBackground::paint(QPainter &painter)
{
    if (!paintsBeneath())
        return;
    updateBeneath();
    drawBeneath(painter);
}

void OwnBackground::paintWithPart(QPainter &painter,
                                  const PartLook &look,
                                  const std::function<void(QPainter &)> &drawPart)
{
    if (!paintsBeneath()) {
        drawPart(painter);
        return;
    }
    updateBeneath();
    drawBeneath(painter);
    // Where the control's corner falls within a pixel of the painter's device.
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = m_control.devicePixelRatioF();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != scale || toDevice.m22() != scale) {
        drawPart(painter);
        return;
    }
    const QPointF corner = toDevice.map(QPointF(0, 0));
    const QPointF phase(corner.x() - std::floor(corner.x()), corner.y() - std::floor(corner.y()));

    auto kept = std::find_if(m_parts.begin(), m_parts.end(), [&look, phase](const KeptPart &part) {
        return part.look == look && part.phase == phase;
    });
    if (kept == m_parts.end()) {
        // A control shows a few looks of a part, each again and again.
        constexpr qsizetype keptLooks = 8;
        if (m_parts.size() == keptLooks)
            m_parts.removeFirst();
        m_parts.append(partOverBeneath(look, phase, drawPart));
        kept = m_parts.end() - 1;
    }
    painter.drawPixmap(kept->at, kept->pixels);
}

// Whether the control paints what lies beneath it: until it has been
// prepared, Qt does, as for any control.
bool OwnBackground::paintsBeneath()
{
    if (!m_used)
        return false;
    if (!m_ready && !m_preparing) {
        m_preparing = true;
        QTimer::singleShot(idleTimeAfterFirstPaint, &m_control, [this] { prepare(); });
    }
    return m_ready;
}

void OwnBackground::updateBeneath()
{
    const qreal scale = m_control.devicePixelRatioF();
    if (m_parentsBeneath.isNull() || m_parentsBeneath.devicePixelRatio() != scale) {
        m_parentsBeneath = parentsBeneath();
        m_parts.clear();
    }
    // A null pixmap where no control lies under this one.
    if (!m_controlsBeneath || (!m_controlsBeneath->isNull() && m_controlsBeneath->devicePixelRatio() != scale)) {
        m_controlsBeneath = controlsBeneath();
        m_parts.clear();
    }
}

void OwnBackground::drawBeneath(QPainter &painter) const
{
    painter.drawPixmap(0, 0, m_parentsBeneath);
    if (!m_controlsBeneath->isNull())
        painter.drawPixmap(0, 0, *m_controlsBeneath);
}

// The part drawn over what lies beneath, in a picture of the part's place
// and a pixel around it. The picture takes whole pixels of the device
// painted on, where the control's corner lies `phase` into a pixel, so that
// the part's edges are smoothed exactly as when it is drawn in place.
OwnBackground::KeptPart OwnBackground::partOverBeneath(const PartLook &look,
                                                       QPointF phase,
                                                       const std::function<void(QPainter &)> &drawPart) const
{
    const qreal scale = m_control.devicePixelRatioF();
    const QRectF place = QRectF(look.rect.adjusted(-1, -1, 1, 1).intersected(m_control.rect()));
    const QRect pixelsPlace = QRectF(phase + place.topLeft() * scale, place.size() * scale).toAlignedRect();
    const QPointF at = (QPointF(pixelsPlace.topLeft()) - phase) / scale;

    QPixmap pixels(pixelsPlace.size());
    pixels.setDevicePixelRatio(scale);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.translate(-at);
    drawBeneath(painter);
    drawPart(painter);
    return {look, phase, at, pixels};
}

void OwnBackground::forgetBeneath()
{
    m_parentsBeneath = QPixmap();
    forgetControlsBeneath();
}

void OwnBackground::forgetControlsBeneath()
{
    m_controlsBeneath.reset();
    m_parts.clear();
}

// Works out what lies beneath in the time after the window's first paint,
// which Qt has painted in full anyway, and only then makes the control
// opaque.
void OwnBackground::prepare()
{
    m_parentsBeneath = parentsBeneath();
    m_controlsBeneath = controlsBeneath();
    m_parts.clear();
    m_ready = true;
    m_control.setAttribute(Qt::WA_OpaquePaintEvent, m_used);
}

void OwnBackground::setUsed(bool used)
{
    m_used = used;
    forgetBeneath();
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
            background->forgetControlsBeneath();
        above->update(above->geometry().intersected(m_control.geometry()).translated(-above->pos()));
    }
}
