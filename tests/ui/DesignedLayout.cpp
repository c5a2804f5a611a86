// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignedLayout.h"

#include "Exam.h"

#include <QTest>
#include <QWidget>

#include <array>

namespace DesignedLayout {

// Holds the designed figures as constants and checks a live window against them. The question
// window's control list is put together once by questionControls(), and the result window's is
// written out in place. A test walks these lists for its rows, or passes a window and its Window
// entry to verifyWindow(). The constants are filled in before main() starts, so they are ready for
// any test function.
const Window questionWindow{QString::fromStdString(Exam::title("question-window")), QRect(394, 285, 463, 326), true};
const Window resultWindow{QString::fromStdString(Exam::title("result-window")), QRect(447, 207, 443, 258), false};

namespace {

QList<Control> questionControls()
{
    // Each rectangle is relative to the parent named beside it. RB1 at 18,24 in GroupBox2 at 8,184
    // in GB_BASE at 4,1 thus lies at 30,209 in the window.
    QList<Control> controls{
        {QStringLiteral("GB_BASE"), QStringLiteral("TForm1"), QRect(4, 1, 457, 320)},
        {QStringLiteral("ListBox1"), QStringLiteral("GB_BASE"), QRect(8, 16, 441, 161)},
        {QStringLiteral("GroupBox1"), QStringLiteral("GB_BASE"), QRect(8, 264, 441, 49)},
        {QStringLiteral("GroupBox2"), QStringLiteral("GB_BASE"), QRect(8, 184, 441, 57)},
        {QStringLiteral("RB1"), QStringLiteral("GroupBox2"), QRect(18, 24, 65, 17)},
        {QStringLiteral("RB2"), QStringLiteral("GroupBox2"), QRect(98, 24, 79, 17)},
        {QStringLiteral("RB3"), QStringLiteral("GroupBox2"), QRect(178, 24, 65, 17)},
        {QStringLiteral("RB4"), QStringLiteral("GroupBox2"), QRect(260, 24, 65, 17)},
        {QStringLiteral("GroupBox3"), QStringLiteral("GroupBox2"), QRect(344, 9, 89, 41)},
        {QStringLiteral("SpeedButton16"), QStringLiteral("GroupBox3"), QRect(11, 13, 70, 22)},
    };
    // The first step is 26, the buttons' width, so buttons 1 and 2 just touch; the later steps are
    // 24, so those neighbours overlap by 2 pixels.
    const std::array<int, 12> lefts = {64, 90, 114, 138, 162, 186, 210, 234, 258, 282, 306, 330};
    for (std::size_t i = 0; i < lefts.size(); ++i)
        controls.append(
            {QStringLiteral("SpeedButton%1").arg(i + 1), QStringLiteral("GroupBox1"), QRect(lefts.at(i), 16, 26, 25)});
    return controls;
}

} // namespace

const QList<Control> questionWindowControls = questionControls();
const QList<Control> resultWindowControls{
    {QStringLiteral("ListBox1"), QStringLiteral("TForm2"), QRect(8, 8, 425, 201)},
    {QStringLiteral("Label1"), QStringLiteral("TForm2"), QRect(152, 216, 125, 37)},
};

// By default a failed QCOMPARE or QVERIFY returns from this function only, so the calling test
// goes on after it.
void verifyWindow(const QWidget &window, const Window &designed)
{
    COMPARE_TEXT(window.windowTitle(), designed.title);
    QCOMPARE(window.size(), designed.geometry.size());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
    // For a window, pos() is the corner of its frame, while size() leaves the frame out.
    QCOMPARE(window.pos(), designed.geometry.topLeft());

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // Compared rather than verified, so a minimise button that the design lacks fails too.
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), designed.minimiseButton);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

} // namespace DesignedLayout
