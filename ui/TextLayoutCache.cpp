// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextLayoutCache.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// The line width that Qt gives a line of text that is not wrapped.
constexpr qreal unboundedLineWidth = 0x01000000;

// The windows draw a few hundred texts in all; the bound only keeps the cache
// from growing without end should that ever change.
constexpr qsizetype maximumLayouts = 1024;

bool isSingleLine(const QString &text)
{
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == u'\x9c';
    });
}

} // namespace

TextLayoutCache::TextLayoutCache(const QTextOption &option)
    : m_option(option)
{
}

TextLayoutCache::~TextLayoutCache() = default;

const QTextLayout *TextLayoutCache::layout(const QString &text, const QFont &font, int dpi)
{
    if (!m_used || !isSingleLine(text))
        return nullptr;

    const Key key{text, font, dpi};
    auto found = m_layouts.constFind(key);
    if (found != m_layouts.cend())
        return found->get();

    if (m_layouts.size() >= maximumLayouts)
        m_layouts.clear();
    const auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setTextOption(m_option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(unboundedLineWidth);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    m_layouts.insert(key, layout);
    return layout.get();
}

// Qt draws each glyph from an image of it made for the quarter of a pixel
// where the glyph falls; drawing the text once at each quarter across has
// Qt make those images now.
void TextLayoutCache::layOutAhead(const QString &text, const QFont &font, int dpi, qreal scale)
{
    const QTextLayout *laidOut = layout(text, font, dpi);
    if (!laidOut)
        return;
    const QRectF line = laidOut->lineAt(0).naturalTextRect();
    QImage scratch((line.size() * scale).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::transparent);
    QPainter painter(&scratch);
    for (int quarter = 0; quarter < 4; ++quarter)
        laidOut->draw(&painter, QPointF(quarter / (4 * scale), 0));
}

void TextLayoutCache::setUsed(bool used)
{
    m_used = used;
    if (!used)
        m_layouts.clear();
}
