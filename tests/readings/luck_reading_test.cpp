// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading's texts: the worked example (2000-01-01 11:30, man: 逆行, 25 days, 立運 8歳,
// 乙亥 first) as the dialog and the printed page show it, in both notations, and what a row
// without a sex or without a minute shows instead.
#include <gtest/gtest.h>

#include <algorithm>

#include "readings/catalogue.h"
#include "readings/luck_reading.h"
#include "readings/reading_sheet.h"
#include "tests/engine/test_text.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

using test::utf8;

using test::luckRows;

TEST(LuckReading, TheWorkedExampleInBothNotations) {
    LuckChoices choices = defaultLuckChoices(2026, 6, 15);
    const LuckPerson person = buildLuckPerson(luckRows(0, true), 0, choices);
    ASSERT_TRUE(person.shown);
    EXPECT_EQ(utf8(person.title), "上段");
    EXPECT_TRUE(person.problem.empty());
    EXPECT_EQ(utf8(person.direction), "逆行（陰年・男性）");
    EXPECT_EQ(utf8(person.startAge), "立運 8歳　大雪（1999-12-07 22:48）から生まれ（2000-01-01 11:30）まで25日");
    // Its 根拠: 25 days ÷ 3 = 8 remainder 1, dropped.
    EXPECT_NE(utf8(person.startAgeWhy).find("\n日数法: 25 ÷ 3 = 8 余り 1（余り1は切り捨て） → 立運 8歳"),
              std::string::npos)
        << utf8(person.startAgeWhy);
    ASSERT_EQ(person.pillars.size(), 11u);
    EXPECT_EQ(utf8(person.pillars[0].label), "月柱");
    EXPECT_EQ(utf8(person.pillars[0].ages), "0～7歳");
    EXPECT_EQ(utf8(person.pillars[0].columns.pillar), "丙子");
    EXPECT_EQ(utf8(person.pillars[1].ages), "8～17歳");
    EXPECT_EQ(utf8(person.pillars[1].years), "2008～2017");
    EXPECT_EQ(utf8(person.pillars[1].columns.pillar), "乙亥");
    EXPECT_EQ(utf8(person.pillars[1].columns.stemGod), "正官");
    EXPECT_EQ(utf8(luckRowSummary(person.pillars[2].columns)), "甲戌　偏官・比肩　墓　合 年");
    // Today (2026) lies in the second luck pillar and in the first 年運 row.
    std::vector<bool> current;
    for (const LuckTableRow& row : person.pillars) current.push_back(row.current);
    EXPECT_EQ(std::count(current.begin(), current.end(), true), 1);
    EXPECT_TRUE(person.pillars[2].current);
    ASSERT_EQ(person.years.size(), 10u);
    EXPECT_TRUE(person.years[0].current);
    EXPECT_EQ(utf8(person.years[0].years), "大運2 甲戌");
    EXPECT_EQ(utf8(person.years[0].ages), "26歳");
    ASSERT_EQ(person.months.size(), 12u);
    EXPECT_EQ(utf8(person.months[0].label), "立春");
    EXPECT_EQ(utf8(person.months[11].label), "小寒");
    EXPECT_EQ(person.months[11].ages.substr(0, 4), u"2027");
    // 2026-06-15 lies in the month of 芒種 (June 5), the fifth from 立春.
    for (std::size_t month = 0; month < 12; ++month) EXPECT_EQ(person.months[month].current, month == 4) << month;

    // The default notation: element marks and stars, 補運 for the stage.
    const LuckPerson plain = buildLuckPerson(luckRows(0), 0, choices);
    EXPECT_EQ(utf8(plain.pillars[1].columns.pillar), "㊍亥");
    EXPECT_EQ(utf8(plain.pillars[1].columns.stemGod), "F");
    EXPECT_EQ(utf8(luckColumnHeadings(false)[3]), "補運");
    EXPECT_EQ(utf8(luckColumnHeadings(true)[3]), "十二運");

    // By the minute: 8 years 2 months 3 days, the month pillar still before it.
    choices.method = LuckMethod::Minutes;
    const LuckPerson minutes = buildLuckPerson(luckRows(0), 0, choices);
    EXPECT_EQ(utf8(minutes.startAge),
              "立運 8歳2か月3日　大雪（1999-12-07 22:48）から生まれ（2000-01-01 11:30）まで35322分");
    EXPECT_NE(utf8(minutes.startAgeWhy).find("÷ 12 = 3日（6分は切り捨て） → 立運 8歳2か月3日"), std::string::npos);
}

// The settings' rounding of 日数法's remainder (25 days, remainder 1): the start age, the method
// and the 根拠 say what was done with it; the luck pillars start at the whole years, the month
// pillar before them. In China standard time the term is named with its clock.
TEST(LuckReading, TheRoundingAndTheTermClockOfTheSettings) {
    const LuckChoices choices = defaultLuckChoices(2026, 6, 15);
    struct Case {
        LuckRounding rounding;
        const char* startAge;
        const char* method;
        const char* why;
    };
    const Case cases[] = {
        {LuckRounding::Round, "立運 8歳　大雪（1999-12-07 22:48）から生まれ（2000-01-01 11:30）まで25日",
         "日数法（節入り日までの日数を3日で1年、余り2日は切り上げ）", "（余り1は切り捨て） → 立運 8歳"},
        {LuckRounding::Floor, "立運 8歳　大雪（1999-12-07 22:48）から生まれ（2000-01-01 11:30）まで25日",
         "日数法（節入り日までの日数を3日で1年、余りは切り捨て）", "（余り1は切り捨て） → 立運 8歳"},
        {LuckRounding::Months, "立運 8歳4か月　大雪（1999-12-07 22:48）から生まれ（2000-01-01 11:30）まで25日",
         "日数法（節入り日までの日数を3日で1年、余りは1日を4か月）", "（余り1日 × 4か月 = 4か月） → 立運 8歳4か月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ChartRows rows = luckRows(0, true);
        rows.settings.luckRounding = c.rounding;
        const LuckPerson person = buildLuckPerson(rows, 0, choices);
        EXPECT_EQ(utf8(person.startAge), c.startAge);
        EXPECT_EQ(utf8(person.method), c.method);
        EXPECT_NE(utf8(person.startAgeWhy).find(c.why), std::string::npos) << utf8(person.startAgeWhy);
        ASSERT_EQ(person.pillars.size(), 11u);
        EXPECT_EQ(utf8(person.pillars[0].ages), "0～7歳");
        EXPECT_EQ(utf8(person.pillars[1].ages), "8～17歳");
        // The rows' rounding does not reach 分単位.
        LuckChoices byMinute = choices;
        byMinute.method = LuckMethod::Minutes;
        EXPECT_EQ(utf8(startAgeText(buildLuckPerson(rows, 0, byMinute).course)), "8歳2か月3日");
    }
    ChartRows china = luckRows(0, true);
    china.settings.termClock = TermClock::Cst;
    EXPECT_EQ(utf8(buildLuckPerson(china, 0, choices).startAge),
              "立運 8歳　大雪（中国標準時 1999-12-07 21:48）から生まれ（2000-01-01 11:30）まで25日");
}

TEST(LuckReading, WhatTheRowCannotTellIsAskedForNotGuessed) {
    const LuckChoices choices = defaultLuckChoices(2026, 6, 15);
    const LuckPerson noSex = buildLuckPerson(luckRows(-1), 0, choices);
    EXPECT_TRUE(noSex.shown);
    EXPECT_TRUE(noSex.needsSex);
    EXPECT_FALSE(noSex.problem.empty());
    EXPECT_TRUE(noSex.direction.empty());
    EXPECT_TRUE(noSex.pillars.empty());
    // The 年運 and 月運 do not depend on the sex; the luck pillar in force does.
    ASSERT_EQ(noSex.years.size(), 10u);
    EXPECT_EQ(utf8(noSex.years[0].columns.pillar), "火午");
    EXPECT_EQ(utf8(noSex.years[0].years), "―");
    EXPECT_EQ(noSex.months.size(), 12u);

    LuckChoices byMinute = choices;
    byMinute.method = LuckMethod::Minutes;
    const LuckPerson noMinute = buildLuckPerson(luckRows(0), 1, byMinute);  // the lower row has no clock time
    EXPECT_FALSE(noMinute.needsSex);
    EXPECT_NE(noMinute.problem.find(u"日数法"), std::u16string::npos);
    EXPECT_TRUE(noMinute.pillars.empty());
    EXPECT_EQ(noMinute.years.size(), 10u);

    EXPECT_FALSE(buildLuckPerson(luckRows(0, false, true), 1, choices).shown);
    EXPECT_TRUE(buildLuckPerson(luckRows(0), 1, choices).shown);
}

TEST(LuckReading, ThePrintedPageCarriesBothPersons) {
    const ChartRows rows = luckRows(0, true);
    const auto sheet = readingSheet(rows, 2026);
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(utf8(sheet->title), "大運…人生の十年ごとの流れ");
    ASSERT_EQ(sheet->blocks.size(), 2u);
    const SheetBlock& upper = sheet->blocks[0];
    EXPECT_EQ(utf8(upper.heading), "上段");
    ASSERT_EQ(upper.lines.size(), 3u + 11u + 10u + 12u);
    EXPECT_EQ(utf8(upper.lines[0].text), "逆行（陰年・男性）");
    EXPECT_EQ(utf8(upper.lines[2].label), "方法");
    EXPECT_EQ(utf8(upper.lines[3].label), "月柱 0～7歳");
    EXPECT_EQ(utf8(upper.lines[4].label), "大運1 8～17歳");
    EXPECT_EQ(utf8(upper.lines[4].text), "乙亥　正官・偏財　絶");
    EXPECT_EQ(utf8(upper.lines[14].label), "年運 2026 26歳");
    EXPECT_EQ(utf8(upper.lines[14].text), "丙午　偏印・印綬　帝旺　冲 月　（大運2 甲戌）");
    EXPECT_EQ(utf8(upper.lines[24].label), "月運 立春 2026-02-04 05:03");
    EXPECT_EQ(utf8(sheet->blocks[1].heading), "鈴木");
    // A row without a sex says so on its page.
    const auto asked = readingSheet(luckRows(-1), 2026);
    EXPECT_NE(asked->blocks[0].lines[0].text.find(u"性別"), std::u16string::npos);
}

}  // namespace
}  // namespace kazane
