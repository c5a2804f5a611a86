// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts two programs in turn on the X display, times each from launch to its
// first mapped top-level window, reads its peak resident memory, and prints
// the medians and the median of the pairwise ratios.
//
// Usage: startup-benchmark RUNS PROGRAM FLOOR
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
#include <string>
#include <thread>
#include <vector>

namespace {

struct Launch {
    double millisecondsToMap = 0;
    double peakMegabytes = 0;
};

using Clock = std::chrono::steady_clock;

// How long a started program runs on after its window maps, so that its
// first paint is in its peak memory.
constexpr auto settleTime = std::chrono::milliseconds(300);
constexpr int mapTimeoutMilliseconds = 30000;

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startup-benchmark: %s\n", message.c_str());
    std::exit(1);
}

void drainEvents(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
}

bool waitForTopLevelMap(xcb_connection_t *connection, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return true;
        }
        pollfd readable{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&readable, 1, int(std::max<long>(1, left.count())));
        if (xcb_connection_has_error(connection))
            fail("lost the X display");
    }
    return false;
}

Launch launch(xcb_connection_t *connection, const char *program)
{
    drainEvents(connection);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    const bool mapped = waitForTopLevelMap(connection, start + std::chrono::milliseconds(mapTimeoutMilliseconds));
    const Clock::time_point mappedAt = Clock::now();
    std::this_thread::sleep_for(settleTime);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!mapped)
        fail(std::string(program) + " showed no window");
    return {std::chrono::duration<double, std::milli>(mappedAt - start).count(), double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One measure of both programs, run by run, and its ratio in each run.
struct Series {
    std::vector<double> program;
    std::vector<double> floor;
    std::vector<double> ratio;

    void add(double programValue, double floorValue)
    {
        program.push_back(programValue);
        floor.push_back(floorValue);
        ratio.push_back(programValue / floorValue);
    }

    void report(const char *what, int runs, const char *unit) const
    {
        std::printf("%s (median of %d): program %.1f %s, floor %.1f %s, ratio %.3f\n",
                    what,
                    runs,
                    median(program),
                    unit,
                    median(floor),
                    unit,
                    median(ratio));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        fail("usage: startup-benchmark RUNS PROGRAM FLOOR");
    const int runs = std::atoi(argv[1]);
    const char *program = argv[2];
    const char *floor = argv[3];

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        fail("cannot open the X display");
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.get());

    Series times;
    Series memory;
    for (int run = 0; run < runs; ++run) {
        const Launch a = launch(connection.get(), program);
        const Launch b = launch(connection.get(), floor);
        std::printf("run %2d: program %6.1f ms %6.1f MiB   floor %6.1f ms %6.1f MiB\n",
                    run + 1,
                    a.millisecondsToMap,
                    a.peakMegabytes,
                    b.millisecondsToMap,
                    b.peakMegabytes);
        times.add(a.millisecondsToMap, b.millisecondsToMap);
        memory.add(a.peakMegabytes, b.peakMegabytes);
    }
    times.report("start-up to first window", runs, "ms");
    memory.report("peak resident memory", runs, "MiB");
    return 0;
}
