// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the program's clicks through its real widgets: each click is sent to
// the control as a mouse press and release, and the time runs until the
// event loop has handled everything that the click set off, painting
// included, and finds nothing more to do. Each test starts after the
// question window has been shown and the event loop has run idle for a
// moment, as a user's first click comes, by when the result window has been
// made ready.
// Prints the median and the 99th percentile for each kind of click, with the
// last Ok, which opens the result window, apart from the other Oks: of the
// time that passes, and of the processor time the program's thread takes,
// which leaves out the waits for the display server and for the processor.
//
// Usage: click-latency RUNS
#include "Measures.h"
#include "ProgramStyle.h"
#include "ProgramWindows.h"
#include "QuestionBank.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Microseconds of each click of a kind.
struct Series {
    std::vector<double> passed;
    std::vector<double> processor;
};

struct Timings {
    Series questionButton;
    Series variant;
    Series ok;
    Series lastOk;
    Series click;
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

double threadProcessorMicroseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return (double(time.tv_sec) * 1e6) + (double(time.tv_nsec) / 1e3);
}

// Handles what the click set off, also what it left to the event loop's
// next turns, such as a list's delayed layout, until the event loop finds
// nothing more to do.
void handleWhatIsDue()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {}
}

void timedClick(QWidget *target, QPoint at, Series &kind, Timings &timings)
{
    const double processorStart = threadProcessorMicroseconds();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    handleWhatIsDue();
    const double passed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const double processor = threadProcessorMicroseconds() - processorStart;
    for (Series *series : {&kind, &timings.click}) {
        series->passed.push_back(passed);
        series->processor.push_back(processor);
    }
}

void timedClick(QWidget *target, Series &kind, Timings &timings)
{
    timedClick(target, target->rect().center(), kind, timings);
}

// One function for each kind of click, never inlined and each filling its own
// series (so the compiler cannot fold them into one), so that
// bench/count-instructions.sh can count each kind's instructions apart.
[[gnu::noinline]] void clickQuestionButton(QWidget *button, Timings &timings)
{
    timedClick(button, timings.questionButton, timings);
}

[[gnu::noinline]] void clickVariant(QWidget *variant, Timings &timings)
{
    timedClick(variant, QPoint(8, variant->height() / 2), timings.variant, timings);
}

[[gnu::noinline]] void clickOk(QWidget *ok, Timings &timings)
{
    timedClick(ok, timings.ok, timings);
}

[[gnu::noinline]] void clickLastOk(QWidget *ok, Timings &timings)
{
    timedClick(ok, timings.lastOk, timings);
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
        const unsigned right = quiz::QuestionBank::question(n).RightVariant;
        clickQuestionButton(control<QToolButton>(form1, QStringLiteral("SpeedButton%1").arg(n)), timings);
        clickVariant(control<QRadioButton>(form1, QStringLiteral("RB%1").arg(right)), timings);
        if (n < quiz::QuestionBank::Size)
            clickOk(ok, timings);
        else
            clickLastOk(ok, timings);
    }
}

void report(const char *what, const Series &series)
{
    std::printf("%-26s median %6.3f ms, 99th percentile %6.3f ms;   processor: median %6.3f ms, 99th %6.3f ms   "
                "(%zu timed)\n",
                what,
                percentile(series.passed, 0.5) / 1000,
                percentile(series.passed, 0.99) / 1000,
                percentile(series.processor, 0.5) / 1000,
                percentile(series.processor, 0.99) / 1000,
                series.passed.size());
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
