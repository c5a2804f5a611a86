// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QTextOption>

#include <memory>

QT_BEGIN_NAMESPACE
class QTextLayout;
QT_END_NAMESPACE

// Shaping a text is most of what drawing it costs, and the windows draw the
// same texts again and again: the captions at each click, and each list row
// once to measure it and once more to paint it. This keeps the layout of
// each text that fits in one line, laid out as Qt lays out such a text to
// draw it, so that the text is shaped only the first time.
class TextLayoutCache
{
public:
    explicit TextLayoutCache(const QTextOption &option);
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache &) = delete;
    TextLayoutCache &operator=(const TextLayoutCache &) = delete;

    // The text laid out in one line in the font, which is resolved for a
    // device of the given dots per inch. Null when the text is not a single
    // line, or while the cache is not used: then the caller draws the text
    // as Qt does.
    const QTextLayout *layout(const QString &text, const QFont &font, int dpi);

    // Lays the text out as layout() does and draws it once off the screen,
    // for a screen of the given scale, so that drawing it later on shapes
    // no text and makes no image of a glyph.
    void layOutAhead(const QString &text, const QFont &font, int dpi, qreal scale);

    // How many layouts are kept.
    qsizetype size() const { return m_layouts.size(); }

    // With false, no layout is kept and every text is drawn as Qt draws it:
    // what the pixels must look the same as.
    void setUsed(bool used);

private:
    struct Key {
        QString text;
        QFont font;
        int dpi;

        friend bool operator==(const Key &a, const Key &b)
        {
            return a.dpi == b.dpi && a.text == b.text && a.font == b.font;
        }
        friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font, key.dpi); }
    };

    QTextOption m_option;
    bool m_used = true;
    QHash<Key, std::shared_ptr<QTextLayout>> m_layouts;
};
