// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ListBox.h"
#include "ProgramStyle.h"
#include "QuizWindows.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

ProgramStyle &programStyle()
{
    auto *style = qobject_cast<ProgramStyle *>(QApplication::style());
    if (!style)
        qFatal("the application is not in the program's style");
    return *style;
}

// A caption drawn by a style on white, at the screen's scale, from left to
// right as in the program's windows.
QImage caption(const QStyle &style, const QString &text, QSize size, int flags, const QFont &font, bool enabled)
{
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(font);
    QPalette palette = QApplication::palette();
    palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    style.drawItemText(
        &painter, QRect(QPoint(3, 2), size - QSize(5, 3)), flags, palette, enabled, text, QPalette::WindowText);
    return image;
}

} // namespace

// Captions and list rows drawn from their kept layouts look exactly as Qt
// draws them anew, and the rows take the same room.
class TextDrawingTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void captionsAsFusionDrawsThem_data();
    void captionsAsFusionDrawsThem();
    void windowsAsQtDrawsThem_data();
    void windowsAsQtDrawsThem();
    void takingTheTestLaysOutNoText();
    void cleanup();

private:
    void keepLayouts(bool kept) const;
    void waitForRehearsal() const;
};

void TextDrawingTest::keepLayouts(bool kept) const
{
    programStyle().captionLayouts().setUsed(kept);
    for (QWidget *window : {static_cast<QWidget *>(&form1()), static_cast<QWidget *>(&form2())}) {
        for (ListBox *list : window->findChildren<ListBox *>()) {
            list->rowLayouts().setUsed(kept);
            list->doItemsLayout();
        }
    }
}

// The windows lay out the texts they can show from a moment after the
// question window's first paint on.
void TextDrawingTest::waitForRehearsal() const
{
    QVERIFY(QTest::qWaitForWindowExposed(&form1()));
    QVERIFY(QTest::qWaitFor([this] { return form1().textsLaidOutAhead() && form2().textsLaidOutAhead(); }));
}

void TextDrawingTest::cleanup()
{
    programStyle().captionLayouts().setUsed(true);
    QuizWindowsTest::cleanup();
}

void TextDrawingTest::captionsAsFusionDrawsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("kept");

    const int centred = Qt::AlignCenter | Qt::TextShowMnemonic;
    const int leftMiddle = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    QTest::newRow("a question button") << "12" << QSize(27, 23) << centred << false << true << true;
    QTest::newRow("a locked question button") << "7" << QSize(27, 23) << centred << false << false << true;
    QTest::newRow("a variant") << "x:=2*a+b+c" << QSize(90, 21) << leftMiddle << true << true << true;
    QTest::newRow("an odd height") << "Ok" << QSize(70, 24) << centred << true << true << true;
    QTest::newRow("spaces at both ends") << " 19 " << QSize(60, 20) << leftMiddle << false << true << true;
    QTest::newRow("right and bottom") << "Вопросы" << QSize(90, 30) << int(Qt::AlignRight | Qt::AlignBottom) << false
                                      << true << true;
    QTest::newRow("too wide, so clipped") << "Чему будет равен x" << QSize(40, 20) << centred << false << true << true;
    QTest::newRow("too wide, not clipped")
        << "Чему будет равен x" << QSize(40, 20) << int(Qt::AlignCenter | Qt::TextDontClip) << false << true << true;
    QTest::newRow("a mnemonic") << "&Ok" << QSize(70, 24) << centred << false << true << false;
    QTest::newRow("two lines") << "a:=9;\nb:=8;" << QSize(70, 40) << leftMiddle << false << true << false;
    QTest::newRow("wrapped") << "if (a>b) and (b>c) then" << QSize(60, 40) << int(Qt::AlignLeft | Qt::TextWordWrap)
                             << false << true << false;
}

// Each caption is drawn twice, as its layout is first made and then taken
// from what is kept.
void TextDrawingTest::captionsAsFusionDrawsThem()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, flags);
    QFETCH(bool, bold);
    QFETCH(bool, enabled);
    QFETCH(bool, kept);

    QFont font = QApplication::font();
    font.setBold(bold);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = caption(*fusion, text, size, flags, font, enabled);
    QVERIFY(expected != caption(*fusion, QString(), size, flags, font, enabled));
    for (int time = 1; time <= 2; ++time) {
        QCOMPARE(caption(programStyle(), text, size, flags, font, enabled), expected);
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&device);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setFont(font);
        QCOMPARE(programStyle().captionLayout(painter, flags, text) != nullptr, kept);
    }
}

void TextDrawingTest::windowsAsQtDrawsThem_data()
{
    QTest::addColumn<unsigned>("question");

    for (unsigned n = 1; n <= 12; ++n)
        QTest::addRow("question %u", n) << n;
    QTest::newRow("finished") << 13U;
}

// Every question with its right variant chosen, and the finished test,
// against the same windows measured and painted with no layout kept.
void TextDrawingTest::windowsAsQtDrawsThem()
{
    QFETCH(unsigned, question);

    waitForRehearsal();
    for (unsigned n = 1; n < question; ++n)
        windows->answer(n, QuizWindows::rightVariant(n));
    if (question <= 12) {
        windows->clickQuestionButton(question);
        windows->clickVariant(QuizWindows::rightVariant(question));
        windows->questionList()->setFocus();
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const QList<QWidget *> shown = shownWindows();
    const QList<QListWidget *> lists{windows->questionList(), windows->resultList()};
    QList<QImage> painted;
    for (QWidget *window : shown)
        painted << onScreen(*window);
    QList<QList<QRect>> rows;
    for (const QListWidget *list : lists) {
        QList<QRect> rects;
        for (int row = 0; row < list->count(); ++row)
            rects << list->visualItemRect(list->item(row));
        rows << rects;
    }
    QVERIFY(!rows.constFirst().isEmpty() || question == 13);

    keepLayouts(false);
    for (qsizetype i = 0; i < lists.size(); ++i) {
        for (int row = 0; row < lists.at(i)->count(); ++row)
            QCOMPARE(lists.at(i)->visualItemRect(lists.at(i)->item(row)), rows.at(i).at(row));
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        shown.at(i)->repaint();
        QCOMPARE(onScreen(*shown.at(i)), painted.at(i));
    }
}

// Once the windows have laid out the texts they can show, taking the test
// lays out none anew: each question's rows and captions, the verdicts and
// the grade are drawn from what is kept. Every other answer is wrong, so
// that the verdicts are of both kinds.
void TextDrawingTest::takingTheTestLaysOutNoText()
{
    waitForRehearsal();
    const TextLayoutCache &rows = qobject_cast<ListBox *>(windows->questionList())->rowLayouts();
    const TextLayoutCache &verdicts = qobject_cast<ListBox *>(windows->resultList())->rowLayouts();
    const TextLayoutCache &captions = programStyle().captionLayouts();
    const qsizetype verdictsBefore = verdicts.size();
    qsizetype captionsBefore = 0;
    for (unsigned n = 1; n <= 12; ++n) {
        const qsizetype rowsBefore = rows.size();
        captionsBefore = captions.size();
        windows->clickQuestionButton(n);
        QVERIFY(QTest::qWaitForWindowExposed(&form1()));
        form1().repaint();
        QCOMPARE(rows.size(), rowsBefore);
        QCOMPARE(captions.size(), captionsBefore);
        const unsigned right = QuizWindows::rightVariant(n);
        windows->clickVariant(n % 2 == 0 ? right : right % 4 + 1);
        windows->clickOk();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&form2()));
    form2().repaint();
    QCOMPARE(verdicts.size(), verdictsBefore);
    QCOMPARE(captions.size(), captionsBefore);
}

QTEST_MAIN(TextDrawingTest)
#include "TextDrawingTest.moc"
