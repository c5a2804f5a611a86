// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListBox.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Draws rows as usual, at least as high as the list's row height.
class RowDelegate : public QStyledItemDelegate
{
public:
    explicit RowDelegate(ListBox *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), m_list->rowHeightAt(option.font)));
        return size;
    }

private:
    const ListBox *m_list;
};

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new RowDelegate(this));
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
    option.rect = QRect(0, 0, viewport()->width(), fontMetrics().height() + 2);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
