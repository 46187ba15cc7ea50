// SPDX-License-Identifier: GPL-3.0-or-later
// The equation of time against Swiss Ephemeris's swe_time_equ at dates spread over 1600-2199
// (built only where the library is found, like the term-table generator).
#include <gtest/gtest.h>

#include <swephexp.h>
#include <cmath>

#include "engine/solar_time.h"

namespace kazane {
namespace {

TEST(EquationOfTime, WithinThirtySecondsOfSwissEphemeris) {
    double worst = 0;
    int dates = 0;
    // Every 37 days and 5 hours from 1600 to 2199: 5 900 instants at every season and hour.
    for (double jd = 2305447.5; jd < 2524593.5; jd += 37.21) {
        double days = 0;
        char error[256] = "";
        ASSERT_EQ(swe_time_equ(jd, &days, error), 0) << error;
        const double difference = std::abs(equationOfTimeSeconds(jd) - days * 86400);
        worst = std::max(worst, difference);
        ASSERT_LT(difference, 30.0) << "JD " << jd;
        ++dates;
    }
    swe_close();
    EXPECT_GT(dates, 5000);
    RecordProperty("worst_seconds", std::to_string(worst));
    std::printf("largest difference %.2f s over %d dates\n", worst, dates);
}

}  // namespace
}  // namespace kazane
