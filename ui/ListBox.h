// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OwnBackground.h"
#include "TextLayoutCache.h"

#include <QListWidget>

#include <functional>

// A list of text rows that marks the row where the keyboard is even while it
// has no rows, so that the focus is always seen, and that can be given a row
// height at its designed font. It paints what lies beneath its frame itself,
// so that a new font or focus repaints the list alone.
class ListBox : public QListWidget
{
    Q_OBJECT
    // The height of a row at the list's font as it is when this is set; at
    // another size of the font rows keep the same proportion, but never get
    // lower than the font needs. 0, the default, leaves rows as the font needs.
    Q_PROPERTY(int rowHeight READ rowHeight WRITE setRowHeight)

public:
    explicit ListBox(QWidget *parent = nullptr);

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    // The height of a row at the given font, before what the font needs.
    int rowHeightAt(const QFont &font) const;

    OwnBackground &ownBackground() { return m_background; }
    TextLayoutCache &rowLayouts() { return *m_rowLayouts; }
    // Lays out and draws off the screen a row that the list will show in
    // the given font, so that showing it shapes no text.
    void layOutRowAhead(const QString &row, const QFont &font);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect emptyListFocusRect() const;
    // Runs `handle` with every repaint of the list or its rows area that it
    // asks for left out.
    void withoutRepaints(const std::function<void()> &handle);
    void updateFocusFrame(const QModelIndex &formerCurrent);

    int m_rowHeight = 0;
    qreal m_rowHeightPointSize = 0;
    OwnBackground m_background{*this};
    TextLayoutCache *m_rowLayouts = nullptr;
};
