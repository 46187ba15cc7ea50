// SPDX-License-Identifier: GPL-3.0-or-later
// What kazane-chart calendar and find write, and the reader of a typed pillar. February 2021 is
// the worked month: 立春 on the 3rd at 23:59 (the stored table), the 1st a Monday, day pillars 庚辰
// on the 1st on through the cycle; the year and month pillars as the engine test works them out.
#include <gtest/gtest.h>

#include "chartfile/utf8.h"
#include "cli/calendar_output.h"
#include "engine/relations.h"
#include "output_lines.h"
#include "texts/pillar_search_text.h"

namespace kazane::cli {
namespace {

using test::lines;

TEST(ParsePillar, EitherNotationAndOnlyTheSixty) {
    struct Case {
        const char* typed;
        int expected;  // the place in the sixty, 甲子 = 0
    };
    const Case cases[] = {
        {"甲子", 0},  {"木子", 0},                                               // 甲 as its element
        {"乙丑", 1},  {"㊍丑", 1},                                               // 乙 as its circled element
        {"壬戌", 58}, {"水戌", 58}, {"癸亥", 59},   {"㊌亥", 59}, {"甲丑", -1},  // a yang stem with a yin branch
        {"㊍子", -1},                                                            // 乙 with 子
        {"子甲", -1}, {"甲", -1},   {"甲子丑", -1}, {"", -1},     {"AB", -1},   {"甲 子", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(parsePillar(c.typed), c.expected) << c.typed;
}

TEST(CalendarCsv, OneLineADayInEitherNotation) {
    const std::optional<AlmanacMonth> month = almanacMonth(2021, 2);
    ASSERT_TRUE(month);
    const std::string classical = calendarCsv(*month, true);
    const std::vector<std::string> got = lines(classical, "\r\n");
    ASSERT_EQ(got.size(), 28u);
    EXPECT_EQ(classical.size(), classical.rfind("\r\n") + 2);  // every line ends in CR LF
    EXPECT_EQ(classical.find('\n'), classical.find("\r\n") + 1);
    EXPECT_EQ(got[0], "2021-02-01,月,庚子,己丑,庚辰,,");
    EXPECT_EQ(got[2], "2021-02-03,水,庚子,己丑,壬午,立春,23:59");  // a late 立春: the old year all day
    EXPECT_EQ(got[3], "2021-02-04,木,辛丑,庚寅,癸未,,");
    EXPECT_EQ(got[27], "2021-02-28,日,辛丑,庚寅,丁未,,");

    const std::vector<std::string> symbols = lines(calendarCsv(*month, false), "\r\n");
    EXPECT_EQ(symbols[2], "2021-02-03,水,金子,㊏丑,水午,立春,23:59");
    EXPECT_EQ(symbols[3], "2021-02-04,木,㊎丑,金寅,㊌未,,");
}

TEST(CalendarText, SpansOfTheMonthThenWeeksFromSunday) {
    const std::optional<AlmanacMonth> month = almanacMonth(2021, 2);
    ASSERT_TRUE(month);
    const std::vector<std::string> got = lines(calendarText(*month, true), "\n");
    ASSERT_GE(got.size(), 8u);
    EXPECT_EQ(got[0], "2021年2月");
    EXPECT_EQ(got[1], " 1日～ 3日  庚子年 己丑月");
    EXPECT_EQ(got[2], " 4日～28日  辛丑年 庚寅月  立春 2月3日 23:59");
    EXPECT_EQ(got[3], "   日      月      火      水      木      金      土");
    // The 1st is a Monday; the 節 stands under the day it falls on.
    EXPECT_EQ(got[4], "           1       2       3       4       5       6");
    EXPECT_EQ(got[5], "          庚辰    辛巳    壬午    癸未    甲申    乙酉");
    EXPECT_EQ(got[6], "                          立春");
    EXPECT_EQ(got[7], "   7       8       9      10      11      12      13");
    // The 28th, a Sunday, alone in the last week; no term line where no 節 falls.
    EXPECT_EQ(got[got.size() - 2], "  28");
    EXPECT_EQ(got.back(), "  丁未");

    const std::vector<std::string> symbols = lines(calendarText(*month, false), "\n");
    EXPECT_EQ(symbols[2], " 4日～28日  ㊎丑年 金寅月  立春 2月3日 23:59");
    EXPECT_EQ(symbols[5], "          金辰    ㊎巳    水午    ㊌未    木申    ㊍酉");
}

TEST(FindOutput, DatesAndPeriodsAsLinesAndAsText) {
    const std::vector<PillarMatch> withHours = {{{2024, 3, 9}, 13}, {{2024, 3, 10}, 1}};
    EXPECT_EQ(findCsv(withHours), "2024-03-09,13\r\n2024-03-10,1\r\n");
    EXPECT_EQ(findText(withHours),
              "令和6年（2024年）3月9日\u3000午後11時～午前0時\n令和6年（2024年）3月10日\u3000午前0時～午前1時\n");
    const std::vector<PillarMatch> withoutHour = {{{1600, 1, 1}, 0}};
    EXPECT_EQ(findCsv(withoutHour), "1600-01-01,\r\n");
    EXPECT_EQ(findText(withoutHour), "1600年1月1日\n");
    EXPECT_EQ(findCsv({}), "");
}

// The date as the calendar window's search lists it and as a row shows it.
TEST(FindOutput, EraOfTheDateByItsYearAsTheEraListsOfferIt) {
    struct Case {
        CivilDate date;
        const char* expected;
    };
    const Case cases[] = {
        {{1867, 12, 31}, "1867年12月31日"},          // before 明治: the western year alone
        {{1868, 1, 1}, "明治元年（1868年）1月1日"},  // an era's first year is 元年
        {{1912, 7, 30}, "大正元年（1912年）7月30日"},
        {{1989, 1, 5}, "平成元年（1989年）1月5日"},  // 1989 is offered as 平成元年 only
        {{2019, 5, 1}, "令和元年（2019年）5月1日"},
        {{2117, 12, 31}, "令和99年（2117年）12月31日"},  // the last year 令和's list offers
        {{2118, 1, 1}, "2118年1月1日"},                  // past it, the western year, as a row holds it
    };
    for (const Case& c : cases) EXPECT_EQ(encodeUtf8(foundDateText(c.date)), c.expected);
}

}  // namespace
}  // namespace kazane::cli
