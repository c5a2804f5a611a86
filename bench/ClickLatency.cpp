// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the program's clicks through its real widgets: each click is sent to
// the control as a mouse press and release, and the time runs until the
// event loop has handled everything that the click set off, painting
// included. Each test starts after the question window has been shown and
// the event loop has run idle for a moment, as a user's first click comes.
// Prints the median and the 99th percentile for each kind of click, with the
// last Ok, which opens the result window, apart from the other Oks.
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
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Timings {
    std::vector<double> questionButton;
    std::vector<double> variant;
    std::vector<double> ok;
    std::vector<double> lastOk;
    std::vector<double> click;
};

// How long the event loop runs before the first click of a test.
constexpr int idleMilliseconds = 300;

template<typename Widget>
Widget *control(const QWidget &window, const QString &name)
{
    auto *widget = window.findChild<Widget *>(name);
    if (!widget)
        qFatal("no %s", qPrintable(name));
    return widget;
}

void timedClick(QWidget *target, QPoint at, std::vector<double> &kind, Timings &timings)
{
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    const double microseconds = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    kind.push_back(microseconds);
    timings.click.push_back(microseconds);
}

void timedClick(QWidget *target, std::vector<double> &kind, Timings &timings)
{
    timedClick(target, target->rect().center(), kind, timings);
}

void takeTheTest(Timings &timings)
{
    ProgramWindows windows;
    TForm1 &form1 = windows.Form1;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        qFatal("the question window was never shown");
    QTest::qWait(idleMilliseconds);

    auto *ok = control<QToolButton>(form1, QStringLiteral("SpeedButton16"));
    for (unsigned n = 1; n <= quiz::QuestionBank::Size; ++n) {
        auto *variant
            = control<QRadioButton>(form1, QStringLiteral("RB%1").arg(quiz::QuestionBank::question(n).RightVariant));
        timedClick(
            control<QToolButton>(form1, QStringLiteral("SpeedButton%1").arg(n)), timings.questionButton, timings);
        timedClick(variant, QPoint(8, variant->height() / 2), timings.variant, timings);
        timedClick(ok, n < quiz::QuestionBank::Size ? timings.ok : timings.lastOk, timings);
    }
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

    report("question button:", timings.questionButton);
    report("variant:", timings.variant);
    report("Ok on questions 1 to 11:", timings.ok);
    report("Ok on question 12:", timings.lastOk);
    report("any click:", timings.click);
    return 0;
}
