// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListBox.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr Qt::Alignment rowAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A row's font comes from the list as it is, so its layout is kept by the
// font alone and not by the resolution of a device.
constexpr int anyDevice = 0;

QTextOption rowOption()
{
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(rowAlignment);
    return option;
}

// Draws rows as usual, at least as high as the list's row height. A row of
// plain text that fits is measured and drawn from its kept layout, exactly
// where and as Qt's own drawing of the row puts it.
class RowDelegate : public QStyledItemDelegate
{
public:
    explicit RowDelegate(ListBox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
        , m_rows(rowOption())
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QTextLayout *text = rowLayout(row, index);
        QSize size = text ? textSize(row, text->lineAt(0)) : QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), m_list->rowHeightAt(option.font)));
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QTextLayout *text = rowLayout(row, index);
        const int margin = textMargin(row);
        const QRect textRect = row.rect.adjusted(margin, 0, -margin, 0);
        if (!text || text->lineAt(0).naturalTextWidth() > textRect.width()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        paintRow(painter, row, *text, textRect);
    }

    TextLayoutCache &rowLayouts() const { return m_rows; }

private:
    // The kept layout of a row that Qt draws as a line of text across the
    // whole row, or null for any other row.
    const QTextLayout *rowLayout(const QStyleOptionViewItem &row, const QModelIndex &index) const
    {
        const bool plainText = row.features == QStyleOptionViewItem::HasDisplay && row.showDecorationSelected
            && row.direction == Qt::LeftToRight && row.displayAlignment == rowAlignment
            && !(row.state & QStyle::State_Editing) && !index.data(Qt::SizeHintRole).isValid() && !row.font.underline()
            && !row.font.overline() && !row.font.strikeOut();
        return plainText ? m_rows.layout(row.text, row.font, anyDevice) : nullptr;
    }

    static QStyle *style(const QStyleOptionViewItem &row)
    {
        return row.widget ? row.widget->style() : QApplication::style();
    }

    static int textMargin(const QStyleOptionViewItem &row)
    {
        return style(row)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, row.widget) + 1;
    }

    static QSize textSize(const QStyleOptionViewItem &row, const QTextLine &line)
    {
        return {qCeil(line.naturalTextWidth()) + 2 * textMargin(row), qCeil(line.height())};
    }

    // The row's background and its selection, then its text, then its focus
    // frame, as Qt's style paints a row; the style paints the first part.
    static void
    paintRow(QPainter *painter, const QStyleOptionViewItem &row, const QTextLayout &text, const QRect &textRect)
    {
        QStyleOptionViewItem background = row;
        background.text.clear();
        background.state &= ~QStyle::State_HasFocus;
        style(row)->drawControl(QStyle::CE_ItemViewItem, &background, painter, row.widget);

        painter->save();
        painter->setClipRegion(painter->hasClipping() ? painter->clipRegion() & row.rect : QRegion(row.rect));
        QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->setPen(
            row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QSize size(textRect.width(), qCeil(text.lineAt(0).height()));
        const int top = QStyle::alignedRect(row.direction, row.displayAlignment, size, textRect).top();
        text.draw(painter, QPointF(textRect.x(), top));
        if (row.state & QStyle::State_HasFocus)
            paintFocusFrame(painter, row, background);
        painter->restore();
    }

    static void
    paintFocusFrame(QPainter *painter, const QStyleOptionViewItem &row, const QStyleOptionViewItem &background)
    {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(row);
        frame.rect = style(row)->subElementRect(QStyle::SE_ItemViewItemFocusRect, &background, row.widget);
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        frame.backgroundColor
            = row.palette.color(group, row.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style(row)->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, row.widget);
    }

    const ListBox *m_list;
    mutable TextLayoutCache m_rows;
};

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    auto *rows = new RowDelegate(this);
    m_rowLayouts = &rows->rowLayouts();
    setItemDelegate(rows);
}

void ListBox::layOutRowAhead(const QString &row, const QFont &font)
{
    m_rowLayouts->layOutAhead(row, font, anyDevice, devicePixelRatioF());
}

void ListBox::setRowHeight(int height)
{
    m_rowHeight = height;
    m_rowHeightPointSize = font().pointSizeF();
    doItemsLayout();
}

int ListBox::rowHeightAt(const QFont &font) const
{
    if (m_rowHeight <= 0 || m_rowHeightPointSize <= 0)
        return 0;
    return int(std::lround(m_rowHeight * font.pointSizeF() / m_rowHeightPointSize));
}

bool ListBox::event(QEvent *event)
{
    // The list's own paint events draw its frame; its rows area has its own.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        m_background.paint(painter);
    }
    const bool handled = QListWidget::event(event);
    m_background.handleEvent(event);
    return handled;
}

bool ListBox::viewportEvent(QEvent *event)
{
    // When the window becomes active or inactive, Qt repaints each widget
    // whose colours differ between the two, the rows area among them; an
    // item view repaints its rows once more besides, whatever their colours,
    // which is left out.
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return QListWidget::viewportEvent(event);
    bool handled = false;
    withoutRepaints([this, event, &handled] { handled = QListWidget::viewportEvent(event); });
    return handled;
}

void ListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    QPainter painter(viewport());
    // At a fractional scale the rows area, rounded out to whole pixels of the
    // screen, covers part of the list's frame; drawing the frame once more
    // over it puts back what it covered, and nothing else, since the rest of
    // the frame lies outside the rows area.
    painter.save();
    painter.translate(-viewport()->pos());
    drawFrame(&painter);
    painter.restore();
    if (!hasFocus() || count() > 0)
        return;

    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = emptyListFocusRect();
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

QRect ListBox::emptyListFocusRect() const
{
    return {0, 0, viewport()->width(), fontMetrics().height() + 2};
}

// Qt repaints the whole list, frame and rows, when it gains or loses the
// keyboard focus, and the program's style draws the list's frame alike
// either way. The focus shows only as the focus frame around the current
// row, or around the top of the list while it has no rows, which are all
// that is repainted.
void ListBox::focusInEvent(QFocusEvent *event)
{
    const QModelIndex formerCurrent = currentIndex();
    withoutRepaints([this, event] { QListWidget::focusInEvent(event); });
    updateFocusFrame(formerCurrent);
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    const QModelIndex formerCurrent = currentIndex();
    withoutRepaints([this, event] { QListWidget::focusOutEvent(event); });
    updateFocusFrame(formerCurrent);
}

void ListBox::withoutRepaints(const std::function<void()> &handle)
{
    QList<QWidget *> held;
    for (QWidget *widget : {static_cast<QWidget *>(this), viewport()}) {
        if (widget->updatesEnabled()) {
            widget->setAttribute(Qt::WA_UpdatesDisabled);
            held << widget;
        }
    }
    handle();
    for (QWidget *widget : held)
        widget->setAttribute(Qt::WA_UpdatesDisabled, false);
}

// A focus frame is smoothed, and at a fractional scale its edges reach a
// pixel of the screen beyond its place.
void ListBox::updateFocusFrame(const QModelIndex &formerCurrent)
{
    const QMargins edges(1, 1, 1, 1);
    if (count() == 0) {
        viewport()->update(emptyListFocusRect() + edges);
        return;
    }
    for (const QModelIndex &row : {formerCurrent, currentIndex()}) {
        if (row.isValid())
            viewport()->update(visualRect(row) + edges);
    }
}
