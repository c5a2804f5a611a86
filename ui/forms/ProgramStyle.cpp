// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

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
        geometry.label = QRect(box.rect.left() + titleIndent, box.rect.top(), textWidth + (2 * titleGap), textHeight);
        geometry.frame.setTop(box.rect.top() + (textHeight / 2));
        contentsTop = geometry.label.bottom() + 1;
    }
    geometry.contents = geometry.frame.adjusted(1, 0, -1, -1);
    geometry.contents.setTop(contentsTop);
    return geometry;
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A group box's frame in the palette's colours: a faint line of its shadow
// colour with its corners left out, a fainter one of its text colour inside
// it and a tint of that over the inside (in Fusion's own palette the shadow
// is a grey and the text black; a dark palette gets a frame that fits it),
// all as fills of whole pixels, so that at a fractional scale each line
// covers whole pixels of the screen instead of being smeared over two. The
// title's gap is cut from the top line.
void drawFrame(QPainter *painter, const QPalette &palette, const QRect &frame, const QRect &gap)
{
    const QColor line = withAlpha(palette.color(QPalette::Shadow), 50);
    const QColor innerLine = withAlpha(palette.color(QPalette::WindowText), 4);
    const QColor tint = withAlpha(palette.color(QPalette::WindowText), 3);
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

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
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
    drawFrame(painter, box->palette, geometry.frame, geometry.label);
    if (!box->text.isEmpty())
        drawTitle(painter, *box, geometry.label.adjusted(titleGap, 0, -titleGap, 0));
}

void ProgramStyle::drawTitle(QPainter *painter, const QStyleOptionGroupBox &box, const QRect &rect) const
{
    // The option's palette is in the colour group of the window's state:
    // active, in the back or disabled.
    painter->save();
    painter->setPen(box.palette.color(QPalette::WindowText));
    drawItemText(painter, rect, Qt::AlignLeft | Qt::AlignTop, box.palette, box.state & State_Enabled, box.text);
    painter->restore();
}

void useProgramStyle()
{
    // The windows' font, where the program carries it: the system may lack it.
    for (const QFileInfo &font : QDir(QStringLiteral(":/fonts")).entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());

    auto *style = new ProgramStyle;
    QApplication::setStyle(style);
    // Windows hands the application its system colours, in which a locked
    // button's caption is hardly lighter than an open one's; the windows
    // take Fusion's own colours there, as they have them elsewhere.
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QApplication::setPalette(style->standardPalette());
}
