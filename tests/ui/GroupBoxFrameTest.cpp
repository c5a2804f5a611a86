// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuizWindows.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// The outline of a group box's frame as the style draws it, in pixels of the
// screen: the group box is painted alone, without its controls or the window
// behind it, and the frame's line is every row and column that is painted
// along most of its length.
QImage paintedAlone(QGroupBox *box)
{
    const qreal scale = box->devicePixelRatioF();
    QImage image((QSizeF(box->size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QRect drawnFrame(QGroupBox *box)
{
    const QImage image = paintedAlone(box);

    // The frame's line is drawn at a fifth of full strength, its tint far
    // below that. `lines` are the rows (or, transposed, the columns) painted
    // along more than half their length.
    const auto painted = [&image](int x, int y) { return qAlpha(image.pixel(x, y)) >= 40; };
    const auto lines = [&painted](int count, int length, bool transposed) {
        QList<int> found;
        for (int line = 0; line < count; ++line) {
            int covered = 0;
            for (int along = 0; along < length; ++along)
                covered += transposed ? painted(line, along) : painted(along, line);
            if (covered > length / 2)
                found << line;
        }
        return found;
    };
    const QList<int> rows = lines(image.height(), image.width(), false);
    const QList<int> columns = lines(image.width(), image.height(), true);
    if (rows.isEmpty() || columns.isEmpty())
        return {};
    return {QPoint(columns.first(), rows.first()), QPoint(columns.last(), rows.last())};
}

// A control's rectangle in pixels of the screen, with every pixel that it
// touches.
QRect onScreen(const QWidget *control)
{
    const qreal scale = control->devicePixelRatioF();
    return QRectF(QPointF(control->pos()) * scale, QSizeF(control->size()) * scale).toAlignedRect();
}

} // namespace

// No control sticks out of or covers the frame of the group box it is in,
// with the frame as the program's style draws it, at each scale the test runs
// at.
class GroupBoxFrameTest : public QuizWindowsTest
{
    Q_OBJECT

private slots:
    void everyControlLiesInsideItsGroupBoxFrame_data();
    void everyControlLiesInsideItsGroupBoxFrame();
    void theFrameIsDrawnInThePalettesColours();
    void aTitleInAWindowInTheBackTakesItsColours();

private:
    QWidget &window(const QString &name) const
    {
        if (name == QLatin1String("result"))
            return form2();
        return form1();
    }
};

void GroupBoxFrameTest::everyControlLiesInsideItsGroupBoxFrame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<QString>("control");

    const QuizWindows windows;
    const QList<std::pair<QString, const QWidget *>> windowsByName{
        {QStringLiteral("question"), &windows.questionWindow()}, {QStringLiteral("result"), &windows.resultWindow()}};
    for (const auto &[name, window] : windowsByName) {
        for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
            for (const QWidget *control : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                const QByteArray row
                    = (name + QLatin1Char(':') + box->objectName() + QLatin1Char('/') + control->objectName())
                          .toLatin1();
                QTest::newRow(row.constData()) << name << box->objectName() << control->objectName();
            }
        }
    }
}

void GroupBoxFrameTest::everyControlLiesInsideItsGroupBoxFrame()
{
    QFETCH(QString, window);
    QFETCH(QString, groupBox);
    QFETCH(QString, control);

    auto *box = this->window(window).findChild<QGroupBox *>(groupBox);
    QVERIFY(box);
    const QRect frame = drawnFrame(box);
    QVERIFY2(frame.isValid(), "the group box draws no frame");
    const auto *controlWidget = box->findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(controlWidget);
    const QRect inside = onScreen(controlWidget);
    const QByteArray where = QStringLiteral("%1 at %2,%3 %4x%5 against the frame's line at %6,%7 %8x%9")
                                 .arg(control)
                                 .arg(inside.x())
                                 .arg(inside.y())
                                 .arg(inside.width())
                                 .arg(inside.height())
                                 .arg(frame.x())
                                 .arg(frame.y())
                                 .arg(frame.width())
                                 .arg(frame.height())
                                 .toUtf8();
    QVERIFY2(inside.left() > frame.left() && inside.top() > frame.top() && inside.right() < frame.right()
                 && inside.bottom() < frame.bottom(),
             where.constData());
}

// The frame's line is its palette's shadow colour, faint: grey in Fusion's
// own palette, and whatever the palette has instead, such as a dark one's.
void GroupBoxFrameTest::theFrameIsDrawnInThePalettesColours()
{
    auto *box = form1().findChild<QGroupBox *>();
    QVERIFY(box);
    const QRect frame = drawnFrame(box);
    QVERIFY(frame.isValid());
    const QPoint onTheLeftLine(frame.left(), frame.center().y());

    const QColor stock = paintedAlone(box).pixelColor(onTheLeftLine);
    QCOMPARE(stock.red(), stock.green());
    QCOMPARE(stock.green(), stock.blue());

    QPalette palette = box->palette();
    palette.setColor(QPalette::Shadow, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::green);
    box->setPalette(palette);
    const QColor red = paintedAlone(box).pixelColor(onTheLeftLine);
    QVERIFY2(red.alpha() >= 40 && red.red() > 0 && red.green() == 0 && red.blue() == 0,
             qPrintable(red.name(QColor::HexArgb)));
}

// A group box of a window in the back has its title drawn in the palette's
// colours for such a window, as the rest of the window is.
void GroupBoxFrameTest::aTitleInAWindowInTheBackTakesItsColours()
{
    auto *box = form1().findChild<QGroupBox *>(QStringLiteral("GroupBox2"));
    QVERIFY(box);
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.state &= ~QStyle::State_Active;
    option.palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    option.palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::red);
    option.palette.setCurrentColorGroup(QPalette::Inactive);

    QImage image(box->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    box->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, box);
    painter.end();

    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    int red = 0;
    int dark = 0;
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 128)
                continue;
            red += pixel.red() > 128 && pixel.green() < 64 ? 1 : 0;
            dark += pixel.red() < 64 ? 1 : 0;
        }
    }
    QVERIFY2(red > 0 && dark == 0, qPrintable(QStringLiteral("%1 red and %2 dark pixels").arg(red).arg(dark)));
}

QTEST_MAIN(GroupBoxFrameTest)
#include "GroupBoxFrameTest.moc"
