// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the program's clicks through its real widgets: each click is sent to
// the control as a mouse press and release, and the time runs until the
// event loop has handled everything that the click set off, painting
// included. Prints the median and the 99th percentile per click, per
// question (show it, choose a variant, Ok) and per whole test of twelve.
//
// Usage: click-latency RUNS
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "QuestionBank.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Timings {
    std::vector<double> questionButton, variant, ok, click, question, wholeTest;
};

template<typename Widget>
Widget *control(const QWidget &window, const QString &name)
{
    auto *widget = window.findChild<Widget *>(name);
    if (!widget)
        qFatal("no %s", qPrintable(name));
    return widget;
}

double timedClick(QWidget *target, QPoint at)
{
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double timedClick(QWidget *target)
{
    return timedClick(target, target->rect().center());
}

void takeTheTest(Timings &timings)
{
    ProgramWindows windows;
    TForm1 &form1 = windows.Form1;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        qFatal("the question window was never shown");

    double wholeTest = 0;
    for (unsigned n = 1; n <= 12; ++n) {
        auto *variant
            = control<QRadioButton>(form1, QStringLiteral("RB%1").arg(quiz::QuestionBank::question(n).RightVariant));
        const std::array clicks{
            timedClick(control<QToolButton>(form1, QStringLiteral("SpeedButton%1").arg(n))),
            timedClick(variant, QPoint(8, variant->height() / 2)),
            timedClick(control<QToolButton>(form1, QStringLiteral("SpeedButton16"))),
        };
        timings.questionButton.push_back(clicks[0]);
        timings.variant.push_back(clicks[1]);
        timings.ok.push_back(clicks[2]);
        double question = 0;
        for (double click : clicks) {
            timings.click.push_back(click);
            question += click;
        }
        timings.question.push_back(question);
        wholeTest += question;
    }
    timings.wholeTest.push_back(wholeTest);
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(std::lround(fraction * double(values.size() - 1)));
    return values[index];
}

void report(const char *what, const std::vector<double> &microseconds)
{
    std::printf("%-28s median %8.3f ms   99th percentile %8.3f ms   (%zu timed)\n",
                what,
                percentile(microseconds, 0.5) / 1000,
                percentile(microseconds, 0.99) / 1000,
                microseconds.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    useProgramStyle();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    Timings timings;
    for (int run = 0; run < runs; ++run)
        takeTheTest(timings);

    report("question button click:", timings.questionButton);
    report("variant click:", timings.variant);
    report("Ok click:", timings.ok);
    report("per click:", timings.click);
    report("per question (3 clicks):", timings.question);
    report("per whole test (36 clicks):", timings.wholeTest);
    return 0;
}
