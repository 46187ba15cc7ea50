// SPDX-License-Identifier: GPL-3.0-or-later
// The solar-term table against the reference rows and an independent computation of every
// value, its value ranges and the fallback rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/solar_terms.h"

namespace kazane {
namespace {

constexpr int at(int day, int hour, int minute) { return day * 1440 + hour * 60 + minute; }

struct CheckpointRow {
    int year;
    int values[12];
};

// Reference instants (UTC+9) of the twelve month-opening terms.
const CheckpointRow Checkpoints[] = {
    {1600,
     {at(6, 7, 7), at(4, 19, 32), at(5, 15, 35), at(4, 23, 12), at(5, 19, 21), at(6, 1, 36), at(7, 12, 35),
      at(7, 21, 30), at(7, 22, 14), at(8, 11, 0), at(7, 11, 26), at(7, 2, 21)}},
    {1900,
     {at(6, 3, 3), at(4, 14, 51), at(6, 9, 21), at(5, 14, 52), at(6, 8, 55), at(6, 13, 38), at(8, 0, 10), at(8, 9, 50),
      at(8, 12, 16), at(9, 3, 13), at(8, 5, 39), at(7, 21, 55)}},
    {2000,
     {at(6, 10, 1), at(4, 21, 40), at(5, 15, 43), at(4, 20, 32), at(5, 13, 50), at(5, 17, 59), at(7, 4, 14),
      at(7, 14, 3), at(7, 16, 59), at(8, 8, 38), at(7, 11, 48), at(7, 4, 37)}},
    {2024,
     {at(6, 5, 50), at(4, 17, 28), at(5, 11, 23), at(4, 16, 3), at(5, 9, 11), at(5, 13, 11), at(6, 23, 21),
      at(7, 9, 10), at(7, 12, 12), at(8, 4, 1), at(7, 7, 21), at(7, 0, 18)}},
    {2100,
     {at(5, 16, 32), at(4, 4, 3), at(5, 21, 37), at(5, 1, 46), at(5, 18, 24), at(5, 22, 1), at(7, 8, 2), at(7, 17, 57),
      at(7, 21, 18), at(8, 13, 34), at(7, 17, 23), at(7, 10, 43)}},
    {2599,
     {at(5, 19, 33), at(4, 6, 43), at(5, 22, 17), at(4, 23, 14), at(5, 12, 15), at(5, 12, 52), at(6, 21, 21),
      at(7, 7, 42), at(7, 13, 17), at(8, 8, 57), at(7, 16, 21), at(7, 12, 31)}},
};

TEST(SolarTermTable, AgreesWithTheCheckpointRowsWithinOneMinute) {
    // One convention holds for the whole table (apparent longitude in Terrestrial Time + 9 h, cut
    // down to the minute). It reproduces the checkpoints but eight of the year 2000, which come
    // out one minute later; no model of ΔT matches the 2000 row together with the 2024 row, so
    // the table keeps its one convention instead of patching values.
    int largestDifference = 0;
    for (const CheckpointRow& row : Checkpoints) {
        for (int month = 1; month <= 12; ++month) {
            const int expected = row.values[month - 1];
            const int stored = termInstant(row.year, month);
            EXPECT_LE(std::abs(stored - expected), 1)
                << row.year << "-" << month << ": stored " << stored << ", reference " << expected;
            largestDifference = std::max(largestDifference, std::abs(stored - expected));
        }
    }
    std::cout << "largest difference from a checkpoint: " << largestDifference << " minute(s)\n";
}

// tests/engine/data/solar_term_reference.txt holds all 12 000 values as Astronomy Engine
// computes them (tools/termref), in the table's convention; this keeps the table checked where
// its own generator cannot run. The two theories and the cut to the minute part by up to two.
TEST(SolarTermTable, AgreesWithAnIndependentComputationWithinTwoMinutes) {
    std::ifstream file(KAZANE_TERM_REFERENCE);
    ASSERT_TRUE(file) << "cannot read " << KAZANE_TERM_REFERENCE;
    int years = 0;
    int largestDifference = -1;
    std::string largestAt;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int year = 0;
        ASSERT_TRUE(fields >> year) << line;
        ASSERT_TRUE(year >= SolarTermFirstYear && year <= SolarTermLastYear) << line;
        for (int month = 1; month <= 12; ++month) {
            int reference = 0;
            ASSERT_TRUE(fields >> reference) << line;
            const int difference = std::abs(termInstant(year, month) - reference);
            EXPECT_LE(difference, 2) << year << "-" << month << ": stored " << termInstant(year, month)
                                     << ", reference " << reference;
            if (difference > largestDifference) {
                largestDifference = difference;
                largestAt = std::to_string(year) + "-" + std::to_string(month);
            }
        }
        ++years;
    }
    EXPECT_EQ(years, SolarTermYears);
    std::cout << "largest difference from the independent computation: " << largestDifference << " minute(s), first at "
              << largestAt << "\n";
}

TEST(SolarTermTable, Stores2024AsEncoded) {
    const int stored2024[12] = {8990, 6808, 7883, 6723, 7751, 7991, 10041, 10630, 10812, 11761, 10521, 10098};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(termInstant(2024, month), stored2024[month - 1]) << month;
}

TEST(SolarTermTable, DaysLieBetweenThirdAndNinthAndTheLargestValueIs14201) {
    int largest = 0;
    for (const std::uint16_t value : SolarTermTable) {
        const int day = value / 1440;
        ASSERT_GE(day, 3);
        ASSERT_LE(day, 9);
        largest = std::max<int>(largest, value);
    }
    EXPECT_EQ(largest, 14201);
}

TEST(TermInstant, FallsBackToTheLeapOrCommonRowOutsideTheTable) {
    struct Case {
        int year;
        int row;  // 0 leap, 1 common
    };
    const Case cases[] = {{1599, 1}, {1596, 0}, {2600, 1}, {2800, 0}, {2700, 1}, {1200, 0}};
    for (const Case& c : cases)
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(termInstant(c.year, month),
                      FallbackTermRows[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(month - 1)])
                << c.year << "-" << month;
}

TEST(TermInstant, ClampsTheMonth) {
    EXPECT_EQ(termInstant(2024, 0), termInstant(2024, 1));
    EXPECT_EQ(termInstant(2024, 13), termInstant(2024, 12));
    EXPECT_EQ(termInstant(3000, -4), FallbackTermRows[1][0]);
}

}  // namespace
}  // namespace kazane
