// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the program's clicks as a user sees them, from outside its process:
// starts each program in turn on the X display, waits for it to settle, then
// takes the whole test with the X server's own pointer (the XTest
// extension). Each click moves the pointer, presses and waits for the press
// to be drawn; the time runs from the release until the last pixels that it
// changes reach the window (as the X Damage extension reports them), or, for
// the last Ok, until the result window's first pixels. Prints each kind of
// click's median and 99th percentile for each program.
//
// The clicks go to the centres of the controls where the question window's
// form puts them (QuestionWindowLayout.h, written from it at build time), at
// the normal scale, on a display with no window manager.
//
// Usage: click-to-pixels LAUNCHES PROGRAM...
#include "Measures.h"
#include "QuestionBank.h"
#include "QuestionWindowLayout.h"
#include "WatchedDisplay.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

// How long the program is left alone after its first pixels, as a user
// takes a moment before the first click.
constexpr milliseconds settleTime{1000};
// Damage that follows the last by less than this belongs to the same click.
constexpr milliseconds quietTime{40};
constexpr milliseconds giveUpTime{5000};

// Where to click, as the question window's form lays its controls out.
Point questionButton(unsigned number)
{
    return questionButtonCentres.at(number - 1);
}

Point variant(unsigned k)
{
    return variantCentres.at(k - 1);
}

constexpr Point okButton = okButtonCentre;

} // namespace

void fail(const std::string &message)
{
    std::fprintf(stderr, "click-to-pixels: %s\n", message.c_str());
    std::exit(1);
}

namespace {

// Milliseconds of each click of a kind.
struct Timings {
    std::vector<double> questionButton;
    std::vector<double> variant;
    std::vector<double> ok;
    std::vector<double> lastOk;
};

class Display
{
public:
    Display()
    {
        const xcb_query_extension_reply_t *test = xcb_get_extension_data(connection(), &xcb_test_id);
        if (!test || !test->present)
            fail("the X display has no XTest extension");
    }

    // Starts the program, takes the whole test in it and stops it.
    void takeTheTest(const char *program, Timings &timings)
    {
        m_windows.clear();
        m_damaged.clear();
        m_questionWindow.reset();
        const pid_t pid = fork();
        if (pid < 0)
            fail("cannot fork");
        if (pid == 0) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }

        const Clock::time_point deadline = Clock::now() + giveUpTime;
        while (!m_questionWindow || !m_damaged.contains(*m_questionWindow)) {
            if (Clock::now() > deadline)
                fail(std::string(program) + " showed no window, or drew nothing on it");
            handleEvents(deadline);
        }
        handleEventsUntil(Clock::now() + settleTime);
        m_origin = originOf(*m_questionWindow);

        // Each question answered right, as the program's bank has it.
        for (unsigned n = 1; n <= quiz::QuestionBank::Size; ++n) {
            timings.questionButton.push_back(click(questionButton(n)));
            timings.variant.push_back(click(variant(quiz::QuestionBank::question(n).RightVariant)));
            if (n < quiz::QuestionBank::Size)
                timings.ok.push_back(click(okButton));
            else
                timings.lastOk.push_back(click(okButton, Until::AnotherWindowPainted));
        }

        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

private:
    enum class Until : std::uint8_t {
        QuietAgain,
        AnotherWindowPainted
    };

    xcb_connection_t *connection() const { return m_display.connection(); }

    // Milliseconds from the release to the pixels it changes.
    double click(Point at, Until until = Until::QuietAgain)
    {
        xcb_test_fake_input(connection(),
                            XCB_MOTION_NOTIFY,
                            0,
                            XCB_CURRENT_TIME,
                            m_display.root(),
                            int16_t(m_origin.x + at.x),
                            int16_t(m_origin.y + at.y),
                            0);
        xcb_flush(connection());
        waitForQuiet(Clock::now());
        xcb_test_fake_input(connection(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection());
        waitForQuiet(Clock::now());

        m_damaged.clear();
        m_lastDamage.reset();
        const Clock::time_point released = Clock::now();
        xcb_test_fake_input(connection(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection());
        if (until == Until::AnotherWindowPainted) {
            const Clock::time_point deadline = released + giveUpTime;
            while (!anotherWindowPainted()) {
                if (Clock::now() > deadline)
                    fail("the last Ok showed no other window");
                handleEvents(deadline);
            }
            const double toPixels = millisecondsBetween(released, m_firstOtherDamage);
            waitForQuiet(Clock::now());
            return toPixels;
        }
        waitForQuiet(released);
        if (!m_lastDamage)
            fail("a click changed no pixels");
        return millisecondsBetween(released, *m_lastDamage);
    }

    bool anotherWindowPainted() const
    {
        return std::ranges::any_of(m_damaged, [this](xcb_window_t window) { return window != *m_questionWindow; });
    }

    // Handles events until none has come for quietTime since `from` or the
    // last damage, whichever is later.
    void waitForQuiet(Clock::time_point from)
    {
        m_lastDamage.reset();
        for (;;) {
            const Clock::time_point last = m_lastDamage ? std::max(from, *m_lastDamage) : from;
            if (Clock::now() >= last + quietTime)
                return;
            handleEvents(last + quietTime);
        }
    }

    void handleEventsUntil(Clock::time_point until)
    {
        while (Clock::now() < until)
            handleEvents(until);
    }

    void handleEvents(Clock::time_point deadline)
    {
        pollfd readable{xcb_get_file_descriptor(connection()), POLLIN, 0};
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        poll(&readable, 1, int(std::max<long>(0, left.count())));
        if (xcb_connection_has_error(connection()))
            fail("lost the X display");
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection())) {
            handle(*event, Clock::now());
            std::free(event);
        }
    }

    // Every top-level window is watched for damage from the moment it is
    // created; the first one mapped is the question window.
    void handle(const xcb_generic_event_t &event, Clock::time_point now)
    {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto &created = reinterpret_cast<const xcb_create_notify_event_t &>(event);
            if (!created.override_redirect) {
                xcb_damage_create(connection(),
                                  xcb_generate_id(connection()),
                                  created.window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                m_windows.insert(created.window);
                xcb_flush(connection());
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto &mapped = reinterpret_cast<const xcb_map_notify_event_t &>(event);
            if (!m_questionWindow && m_windows.contains(mapped.window))
                m_questionWindow = mapped.window;
        } else if (type == m_display.damageEvent()) {
            const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
            if (m_questionWindow && damage.drawable != *m_questionWindow && !anotherWindowPainted())
                m_firstOtherDamage = now;
            m_damaged.insert(damage.drawable);
            m_lastDamage = now;
        }
    }

    Point originOf(xcb_window_t window) const
    {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
            xcb_translate_coordinates_reply(
                connection(), xcb_translate_coordinates(connection(), window, m_display.root(), 0, 0), nullptr),
            &std::free);
        if (!origin)
            fail("cannot find the question window on the screen");
        return {origin->dst_x, origin->dst_y};
    }

    WatchedDisplay m_display;
    std::set<xcb_window_t> m_windows;
    std::set<xcb_window_t> m_damaged;
    std::optional<xcb_window_t> m_questionWindow;
    std::optional<Clock::time_point> m_lastDamage;
    Clock::time_point m_firstOtherDamage;
    Point m_origin{0, 0};
};

void report(const char *what, const std::vector<double> &values)
{
    std::printf("  %-50s median %6.2f ms, 99th percentile %6.2f ms  (%zu timed)\n",
                what,
                percentile(values, 0.5),
                percentile(values, 0.99),
                values.size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        fail("usage: click-to-pixels LAUNCHES PROGRAM...");
    const int launches = std::max(1, std::atoi(argv[1]));
    std::map<std::string, Timings> timings;
    Display display;
    for (int launch = 0; launch < launches; ++launch) {
        for (int i = 2; i < argc; ++i)
            display.takeTheTest(argv[i], timings[argv[i]]);
    }

    std::printf("release to pixels, %d whole tests each, the programs taking turns:\n", launches);
    for (int i = 2; i < argc; ++i) {
        const Timings &program = timings[argv[i]];
        std::printf("%s\n", argv[i]);
        report("question button (to its last pixels)", program.questionButton);
        report("variant (to its last pixels)", program.variant);
        report("Ok on questions 1 to 11 (to its last pixels)", program.ok);
        report("Ok on question 12 (to the result window's first)", program.lastOk);
    }
    return 0;
}
