// SPDX-License-Identifier: GPL-3.0-or-later
// The program's clock: KAZANE_TODAY fixes the day when it holds a date; anything else leaves
// the system clock in charge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "birth/birth_parse.h"
#include "readings/today.h"

namespace kazane {
namespace {

// Only the exact form YYYY-MM-DD with two-digit month and day is read, and it must name a real
// calendar day. 2024-02-29 is accepted for the leap year, while 2023-02-29, 2025-04-31, month 13,
// month 00, single digits, a trailing space, no dashes, an empty string and full-width digits are
// all refused.
TEST(Today, IsoDatesAreReadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        bool valid;
        int year, month, day;
    };
    const Case cases[] = {
        {"2025-06-15", true, 2025, 6, 15},
        {"1600-01-01", true, 1600, 1, 1},
        {"2024-02-29", true, 2024, 2, 29},
        {"2023-02-29", false, 0, 0, 0},
        {"2025-04-31", false, 0, 0, 0},
        {"2025-13-01", false, 0, 0, 0},
        {"2025-00-10", false, 0, 0, 0},
        {"2025-6-15", false, 0, 0, 0},
        {"2025-06-15 ", false, 0, 0, 0},
        {"20250615", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"２０２５-06-15", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<CivilDate> date = parseDate(std::string_view(c.text));
        // A validity mismatch stops the test here, so the fields of a date that should exist are
        // never read from an empty optional.
        ASSERT_EQ(date.has_value(), c.valid) << c.text;
        if (!date) continue;
        EXPECT_EQ(date->year, c.year) << c.text;
        EXPECT_EQ(date->month, c.month) << c.text;
        EXPECT_EQ(date->day, c.day) << c.text;
    }
}

// Changes the process environment between calls to `today()`, so each call has to read
// `KAZANE_TODAY` anew for these expectations to hold.
TEST(Today, KazaneTodayFixesTheDayAndAnythingElseReadsTheClock) {
    setenv("KAZANE_TODAY", "2031-05-05", 1);
    EXPECT_EQ(today().year, 2031);
    EXPECT_EQ(today().month, 5);
    EXPECT_EQ(today().day, 5);

    // The local date is read once as the reference for every fallback check below.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // "tomorrow" is not a date and 2031-02-30 does not exist, so both fall back to the clock. Only
    // the year is compared.
    for (const char* unusable : {"tomorrow", "2031-02-30"}) {
        setenv("KAZANE_TODAY", unusable, 1);
        EXPECT_EQ(today().year, local.tm_year + 1900) << unusable;
    }
    // Removing the variable leaves the clock in charge for any test that runs later in the
    // process.
    unsetenv("KAZANE_TODAY");
    EXPECT_EQ(today().year, local.tm_year + 1900);
    EXPECT_EQ(today().month, local.tm_mon + 1);
}

}  // namespace
}  // namespace kazane
