// SPDX-License-Identifier: GPL-3.0-or-later
// Date pillars: the worked births, the month hidden stem across a month, the year boundary.
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "test_text.h"

namespace kazane {
namespace {

std::u16string classicalPillars(int year, int month, int day) {
    FourPillars p;
    computeDatePillars(year, month, day, p);
    return pillarText(p.year, true) + u" " + pillarText(p.month, true) + u" " + pillarText(p.day, true);
}

struct DateCase {
    const char* rule;
    int year, month, day;
    std::u16string_view expected;  // year, month and day pillar, each stem branch hidden
};

const DateCase WorkedBirths[] = {
    {"January takes the previous year", 2000, 1, 1, u"己卯乙 丙子癸 戊午丁"},
    {"after 寒露 in an 酉 month", 1949, 10, 1, u"己丑己 癸酉辛 甲子癸"},
    {"the day before 立春", 2024, 2, 3, u"癸卯乙 乙丑己 丁酉辛"},
    {"立春's own day, term at 17:28", 2024, 2, 4, u"甲辰乙 丙寅戊 戊戌戊"},
    {"立春 at 23:59 counts for the next day", 2021, 2, 3, u"庚子癸 己丑己 壬午丁"},
    {"the day after a late 立春", 2021, 2, 4, u"辛丑癸 庚寅戊 癸未己"},
    {"立春 at 23:43: the 5th is day 0", 1988, 2, 5, u"戊辰乙 甲寅戊 庚寅甲"},
    {"a late term shifts the month stem change: day 7 still 戊", 1988, 2, 12, u"戊辰乙 甲寅戊 丁酉辛"},
    {"a late term shifts the month stem change: day 8 is 丙", 1988, 2, 13, u"戊辰乙 甲寅丙 戊戌戊"},
    {"the first day the input offers (400 years before 2000-01-01)", 1600, 1, 1, u"己亥壬 丙子癸 辛酉辛"},
};

TEST(ComputeDatePillars, WorkedBirths) {
    for (const DateCase& c : WorkedBirths) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(test::utf8(classicalPillars(c.year, c.month, c.day)), test::utf8(c.expected));
    }
}

TEST(ComputeDatePillars, LastInputDay) {
    FourPillars p;
    computeDatePillars(2199, 12, 31, p);
    EXPECT_EQ(test::utf8(pillarText(p.year, true).substr(0, 2)), "己亥");
    EXPECT_EQ(test::utf8(pillarText(p.month, true).substr(0, 2)), "丙子");
}

TEST(ComputeDatePillars, MonthHiddenStemWalksThroughFebruary2024) {
    // 立春 on the 4th at 17:28: 戊 from the 4th to the 11th, 丙 to the 18th, 甲 from the 19th.
    for (int day = 4; day <= 29; ++day) {
        FourPillars p;
        computeDatePillars(2024, 2, day, p);
        const int expected = day <= 11 ? test::stem(u"戊") : day <= 18 ? test::stem(u"丙") : test::stem(u"甲");
        EXPECT_EQ(p.month.hidden, expected) << "day " << day;
    }
}

TEST(ComputeDatePillars, JanuaryAlwaysTakesThePreviousYear) {
    for (int year : {1600, 1901, 2000, 2024, 2199}) {
        for (int day = 1; day <= 31; ++day) {
            FourPillars p;
            computeDatePillars(year, 1, day, p);
            EXPECT_EQ(p.year.stem, (year - 1 + 6) % 10) << year << "-01-" << day;
            EXPECT_EQ(p.year.branch, (year - 1 + 8) % 12) << year << "-01-" << day;
            EXPECT_EQ(p.year.hidden, MainHiddenStem[static_cast<std::size_t>(p.year.branch)]);
        }
    }
}

TEST(ComputeDatePillars, EarlyMarchBeforeTheTermIsInThe寅Month) {
    // 啓蟄 2024 falls on the 5th at 11:23: the 4th still belongs to the 寅 month.
    FourPillars p;
    computeDatePillars(2024, 3, 4, p);
    EXPECT_EQ(p.month.branch, test::branch(u"寅"));
    EXPECT_EQ(p.month.hidden, test::stem(u"甲"));
    EXPECT_EQ(p.year.branch, test::branch(u"辰"));
}

TEST(ComputeDatePillars, DayCycleStepsOneADayAcrossTheWholeInputRange) {
    // Walk every real day 1600-01-01..2199-12-31: the day pillar advances by one in the sixty-day
    // cycle each day, also across month, year, leap-day and century boundaries.
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int previous = -1;
    long walked = 0;
    for (int year = 1600; year <= 2199; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        for (int month = 1; month <= 12; ++month) {
            const int length = days[month - 1] + (month == 2 && leap ? 1 : 0);
            for (int day = 1; day <= length; ++day) {
                FourPillars p;
                computeDatePillars(year, month, day, p);
                // Stem and branch share the parity of the cycle position; recover it.
                int position = -1;
                for (int n = 0; n < 60; ++n)
                    if (n % 10 == p.day.stem && n % 12 == p.day.branch) position = n;
                ASSERT_NE(position, -1);
                if (previous != -1) {
                    ASSERT_EQ(position, (previous + 1) % 60) << year << "-" << month << "-" << day;
                }
                previous = position;
                ++walked;
            }
        }
    }
    EXPECT_EQ(walked, 219146);
}

TEST(ComputeDatePillars, MonthPillarsRunThroughTheSixtyCycleWithoutABreak) {
    // The 20th of every month lies past its term (the 3rd to the 9th): from one month to the next
    // the month pillar steps one place in the sixty, across every year's 立春, whatever the year
    // stem the month stem was taken from. 1984-02-20 is 丙寅, the first month of a 甲子 year.
    FourPillars p;
    computeDatePillars(1984, 2, 20, p);
    EXPECT_EQ(sexagenaryIndex(p.month.stem, p.month.branch), sexagenaryIndex(test::stem(u"丙"), test::branch(u"寅")));
    int previous = -1;
    for (int year = 1600; year <= 2199; ++year)
        for (int month = 1; month <= 12; ++month) {
            computeDatePillars(year, month, 20, p);
            const int index = sexagenaryIndex(p.month.stem, p.month.branch);
            ASSERT_NE(index, -1);
            if (previous != -1) {
                ASSERT_EQ(index, stepSexagenary(previous, 1)) << year << "-" << month;
            }
            previous = index;
        }
}

TEST(ComputeDatePillars, FebruaryTwentyNinthOfACommonYearCountsAsMarchFirst) {
    FourPillars leapDay, marchFirst;
    computeDatePillars(2023, 2, 29, leapDay);
    computeDatePillars(2023, 3, 1, marchFirst);
    EXPECT_EQ(leapDay.day.stem, marchFirst.day.stem);
    EXPECT_EQ(leapDay.day.branch, marchFirst.day.branch);
}

}  // namespace
}  // namespace kazane
