// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

// The benchmarks' clock: it never jumps, as the time of day may.
using Clock = std::chrono::steady_clock;

inline double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The value that the given fraction of the values lie at or below, the
// nearest of them: 0.5 the median, 0.99 the 99th percentile.
inline double percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    const auto index = std::size_t(std::lround(fraction * double(values.size() - 1)));
    return values.at(index);
}
