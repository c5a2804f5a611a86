// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTextLayout>

namespace {

// Where a group box's title starts, from the left end of its frame, and the
// gap in the frame line on either side of the title.
constexpr int titleIndent = 6;
constexpr int titleGap = 2;

struct GroupBoxGeometry {
    QRect frame;
    QRect label;
    QRect contents;
};

GroupBoxGeometry groupBoxGeometry(const QStyleOptionGroupBox &box)
{
    GroupBoxGeometry geometry;
    geometry.frame = box.rect;
    int contentsTop = box.rect.top() + 1;
    if (!box.text.isEmpty()) {
        const int textHeight = box.fontMetrics.height();
        const int textWidth = box.fontMetrics.horizontalAdvance(box.text);
        geometry.label = QRect(box.rect.left() + titleIndent, box.rect.top(), textWidth + 2 * titleGap, textHeight);
        geometry.frame.setTop(box.rect.top() + textHeight / 2);
        contentsTop = geometry.label.bottom() + 1;
    }
    geometry.contents = geometry.frame.adjusted(1, 0, -1, -1);
    geometry.contents.setTop(contentsTop);
    return geometry;
}

// A group box's frame in Fusion's colours: a faint line with its corners
// left out, a fainter one inside it and a tint over the inside, all as
// fills of whole pixels, so that at a fractional scale each line covers whole
// pixels of the screen instead of being smeared over two. The title's gap is
// cut from the top line.
void drawFrame(QPainter *painter, const QRect &frame, const QRect &gap)
{
    const QColor line(117, 117, 117, 50);
    const QColor innerLine(0, 0, 0, 4);
    const QColor tint(0, 0, 0, 3);
    const QRect inside = frame.adjusted(1, 1, -1, -1);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->fillRect(inside, tint);
    painter->fillRect(QRect(inside.left(), inside.top(), inside.width(), 1), innerLine);
    painter->fillRect(QRect(inside.left(), inside.bottom(), inside.width(), 1), innerLine);
    painter->fillRect(QRect(inside.left(), inside.top() + 1, 1, inside.height() - 2), innerLine);
    painter->fillRect(QRect(inside.right(), inside.top() + 1, 1, inside.height() - 2), innerLine);

    const int top = frame.top();
    if (gap.isEmpty()) {
        painter->fillRect(QRect(inside.left(), top, inside.width(), 1), line);
    } else {
        painter->fillRect(QRect(QPoint(inside.left(), top), QPoint(gap.left() - 1, top)), line);
        painter->fillRect(QRect(QPoint(gap.right() + 1, top), QPoint(inside.right(), top)), line);
    }
    painter->fillRect(QRect(inside.left(), frame.bottom(), inside.width(), 1), line);
    painter->fillRect(QRect(frame.left(), inside.top(), 1, inside.height()), line);
    painter->fillRect(QRect(frame.right(), inside.top(), 1, inside.height()), line);
    painter->restore();
}

// The flags of a caption that Qt lays out in a single line with nothing
// more than its alignment: no wrapping, justifying or mnemonics.
bool isPlainCaption(int flags, const QString &text)
{
    constexpr int laidOutOtherwise = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced
        | Qt::AlignJustify | Qt::TextForceRightToLeft | Qt::TextDontPrint;
    return !(flags & laidOutOtherwise) && !text.contains(u'&');
}

QTextOption captionOption()
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    return option;
}

// Where Qt draws a caption of one line in a rectangle, and whether it clips
// it there because it does not fit.
struct CaptionPlace {
    QPointF position;
    bool clipped = false;
};

CaptionPlace captionPlace(const QTextLine &line, const QRectF &rect, int flags)
{
    const qreal height = line.ascent() + line.descent();
    const qreal width = line.naturalTextWidth();
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = (rect.height() - height) / 2;

    qreal boundsLeft = 0;
    qreal left = 0;
    if (flags & Qt::AlignRight) {
        boundsLeft = rect.width() - width;
        left = rect.width() - line.horizontalAdvance();
    } else if (flags & Qt::AlignHCenter) {
        boundsLeft = (rect.width() - width) / 2;
        left = (rect.width() - line.horizontalAdvance()) / 2;
    }
    const QRectF bounds(rect.x() + boundsLeft, rect.y() + top, width, height);
    return {QPointF(rect.x() + left, rect.y() + top), !(flags & Qt::TextDontClip) && !rect.contains(bounds)};
}

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_captions(captionOption())
{
}

QRect ProgramStyle::subControlRect(ComplexControl control,
                                   const QStyleOptionComplex *option,
                                   SubControl subControl,
                                   const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control == CC_GroupBox && box) {
        const GroupBoxGeometry geometry = groupBoxGeometry(*box);
        switch (subControl) {
        case SC_GroupBoxFrame:
            return geometry.frame;
        case SC_GroupBoxLabel:
            return geometry.label;
        case SC_GroupBoxContents:
            return geometry.contents;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control,
                                      const QStyleOptionComplex *option,
                                      QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    const GroupBoxGeometry geometry = groupBoxGeometry(*box);
    drawFrame(painter, geometry.frame, geometry.label);
    if (!box->text.isEmpty())
        drawTitle(painter, *box, geometry.label.adjusted(titleGap, 0, -titleGap, 0));
}

// A title is drawn as a caption, from its kept layout: a group box is painted
// again each time a control over it that paints its own background works out
// what lies beneath it.
void ProgramStyle::drawTitle(QPainter *painter, const QStyleOptionGroupBox &box, const QRect &rect) const
{
    const QPalette::ColorGroup group = box.state & State_Enabled ? QPalette::Active : QPalette::Disabled;
    painter->save();
    painter->setPen(box.palette.color(group, QPalette::WindowText));
    drawItemText(painter, rect, Qt::AlignLeft | Qt::AlignTop, box.palette, box.state & State_Enabled, box.text);
    painter->restore();
}

void ProgramStyle::drawItemText(QPainter *painter,
                                const QRect &rect,
                                int flags,
                                const QPalette &palette,
                                bool enabled,
                                const QString &text,
                                QPalette::ColorRole textRole) const
{
    const QTextLayout *layout = captionLayout(*painter, flags, text);
    if (!layout) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }

    const QTextLine line = layout->lineAt(0);
    const CaptionPlace place = captionPlace(line, QRectF(rect), flags);
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    if (place.clipped)
        painter->setClipRect(QRectF(rect), Qt::IntersectClip);
    line.draw(painter, place.position);
    painter->restore();
}

// Fusion draws a plain line of text as it is laid out once and kept.
const QTextLayout *ProgramStyle::captionLayout(const QPainter &painter, int flags, const QString &text) const
{
    const QFont &font = painter.font();
    if (!isPlainCaption(flags, text) || painter.layoutDirection() != Qt::LeftToRight || font.underline()
        || font.overline() || font.strikeOut())
        return nullptr;
    return m_captions.layout(text, font, painter.device()->logicalDpiY());
}

// A painter on the control starts with the control's font resolved for it.
void ProgramStyle::layOutCaptionAhead(const QWidget &control, const QString &caption)
{
    if (auto *style = qobject_cast<ProgramStyle *>(control.style()))
        style->m_captions.layOutAhead(
            caption, QFont(control.font(), &control), control.logicalDpiY(), control.devicePixelRatioF());
}

void useProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}
