// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts programs in turn on the X display, round after round, and times each
// from launch to its first mapped top-level window and to the first pixels
// drawn on that window (as the X Damage extension reports them), and reads its
// peak resident memory. Prints each program's medians and the median of its
// ratios against the floor, run by run.
//
// Usage: startup-benchmark RUNS FLOOR PROGRAM...
#include "Measures.h"
#include "WatchedDisplay.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Launch {
    double millisecondsToMap = 0;
    double millisecondsToPixels = 0;
    double peakMegabytes = 0;
};

// How long a started program runs on after its first pixels, so that the
// rest of its start-up is in its peak memory.
constexpr auto settleTime = std::chrono::milliseconds(300);
constexpr auto giveUpTime = std::chrono::seconds(30);

} // namespace

void fail(const std::string &message)
{
    std::fprintf(stderr, "startup-benchmark: %s\n", message.c_str());
    std::exit(1);
}

namespace {

class Display
{
public:
    xcb_connection_t *connection() const { return m_display.connection(); }

    void drainEvents() const
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection()))
            std::free(event);
    }

    // Starts the program and follows its windows: each top-level window is
    // watched for damage from the moment it is created, so that its first
    // pixels after it maps are seen whenever they come.
    Launch launch(const char *program) const
    {
        drainEvents();
        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid < 0)
            fail("cannot fork");
        if (pid == 0) {
            execl(program, program, static_cast<char *>(nullptr));
            _exit(127);
        }

        std::vector<xcb_damage_damage_t> damages;
        std::optional<xcb_window_t> mapped;
        std::optional<Clock::time_point> mappedAt;
        std::optional<Clock::time_point> paintedAt;
        const Clock::time_point deadline = start + giveUpTime;
        while (!paintedAt && Clock::now() < deadline) {
            waitForEvent(deadline);
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection())) {
                const Clock::time_point now = Clock::now();
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                    if (!created->override_redirect) {
                        const xcb_damage_damage_t damage = xcb_generate_id(connection());
                        xcb_damage_create(connection(), damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                        damages.push_back(damage);
                        xcb_flush(connection());
                    }
                } else if (type == XCB_MAP_NOTIFY && !mapped) {
                    const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                    if (!map->override_redirect) {
                        mapped = map->window;
                        mappedAt = now;
                    }
                } else if (type == m_display.damageEvent() && mapped && !paintedAt) {
                    const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                    if (damage->drawable == *mapped)
                        paintedAt = now;
                }
                std::free(event);
            }
        }
        if (paintedAt)
            std::this_thread::sleep_for(settleTime);
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        for (const xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(connection(), damage);
        xcb_flush(connection());
        if (!mappedAt || !paintedAt)
            fail(std::string(program) + " showed no window, or drew nothing on it");
        return {millisecondsBetween(start, *mappedAt),
                millisecondsBetween(start, *paintedAt),
                double(usage.ru_maxrss) / 1024.0};
    }

private:
    void waitForEvent(Clock::time_point deadline) const
    {
        pollfd readable{xcb_get_file_descriptor(connection()), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&readable, 1, int(std::max<long>(1, left.count())));
        if (xcb_connection_has_error(connection()))
            fail("lost the X display");
    }

    WatchedDisplay m_display;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[(n / 2) - 1] + values[n / 2]) / 2;
}

// One program's launches, run by run, beside the floor's of the same runs.
struct Program {
    const char *path;
    std::vector<Launch> launches;

    template<typename Measure>
    void report(const char *what, const char *unit, const Program &floor, Measure measure) const
    {
        std::vector<double> values;
        std::vector<double> ratios;
        for (std::size_t run = 0; run < launches.size(); ++run) {
            values.push_back(measure(launches[run]));
            ratios.push_back(measure(launches[run]) / measure(floor.launches[run]));
        }
        std::printf("  %-34s %8.1f %-4s ratio to the floor %.3f\n", what, median(values), unit, median(ratios));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4)
        fail("usage: startup-benchmark RUNS FLOOR PROGRAM...");
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i)
        programs.push_back({argv[i], {}});

    const Display display;
    for (int run = 0; run < runs; ++run) {
        for (Program &program : programs)
            program.launches.push_back(display.launch(program.path));
    }

    const Program &floor = programs.front();
    std::printf("medians of %d runs each, the programs taking turns:\n", runs);
    for (const Program &program : programs) {
        std::printf("%s\n", program.path);
        program.report(
            "launch to first mapped window", "ms", floor, [](const Launch &l) { return l.millisecondsToMap; });
        program.report(
            "launch to first pixels on it", "ms", floor, [](const Launch &l) { return l.millisecondsToPixels; });
        program.report("peak resident memory", "MiB", floor, [](const Launch &l) { return l.peakMegabytes; });
    }
    return 0;
}
