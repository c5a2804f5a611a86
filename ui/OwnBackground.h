// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QStyle>

#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QEvent;
class QPainter;
class QWidget;
QT_END_NAMESPACE

// Lets a control be opaque, from the time after its first paint on, so that
// repainting it repaints nothing beneath it: the control paints, as its own background, exactly the pixels that its
// parents and the controls under it would have painted there. What its
// parents paint is worked out once and kept until the control moves or is
// restyled or the screen's scale changes; what the controls of the same
// parent that lie partly under it paint there is kept until one of them
// changes.
class OwnBackground
{
public:
    explicit OwnBackground(QWidget &control);
    ~OwnBackground();
    OwnBackground(const OwnBackground &) = delete;
    OwnBackground &operator=(const OwnBackground &) = delete;

    // Call from the control's event(), after its base class has handled the
    // event, since polishing takes the control's opaqueness away.
    void handleEvent(const QEvent *event);
    // Call first in the control's paint event.
    void paint(QPainter &painter);

    // A part of the control as the style draws it in one look.
    struct PartLook {
        QStyle::PrimitiveElement element;
        QStyle::State state;
        QRect rect;
        qint64 palette;
        bool operator==(const PartLook &) const = default;
    };
    // Call first in the control's paint event, in place of paint(), for a
    // control that the style draws with `drawPart` first: paints what lies
    // beneath with the part drawn over it, from a picture of the two
    // together that is kept for each look the part takes, so that the style
    // draws the part once for each look.
    void paintWithPart(QPainter &painter, const PartLook &look, const std::function<void(QPainter &)> &drawPart);
    // Call when the control's look changes, before it is repainted, so that
    // the controls lying over it repaint where they show it.
    void lookChanged() const;

    // With false, the control is painted as any other, over what its parents
    // paint beneath it: what the pixels must look the same as.
    void setUsed(bool used);

private:
    // A look of the part, with its picture, the place within a pixel that
    // it was drawn for, and where it goes.
    struct KeptPart {
        PartLook look;
        QPointF phase;
        QPointF at;
        QPixmap pixels;
    };

    bool paintsBeneath();
    void updateBeneath();
    void drawBeneath(QPainter &painter) const;
    KeptPart
    partOverBeneath(const PartLook &look, QPointF phase, const std::function<void(QPainter &)> &drawPart) const;
    void forgetBeneath();
    void forgetControlsBeneath();
    void prepare();
    QPixmap parentsBeneath() const;
    QPixmap controlsBeneath() const;

    QWidget &m_control;
    bool m_used = true;
    bool m_ready = false;
    bool m_preparing = false;
    QPixmap m_parentsBeneath;
    // Unknown until worked out; a null pixmap if no control lies under this one.
    std::optional<QPixmap> m_controlsBeneath;
    // The last looks of the part, newest last.
    QList<KeptPart> m_parts;
};
