// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// A list of text rows that marks the row where the keyboard is even while it
// has no rows, so that the focus is always seen, and that can be given a row
// height at its designed font.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rowHeight = 0;
    qreal m_rowHeightPointSize = 0;
};
