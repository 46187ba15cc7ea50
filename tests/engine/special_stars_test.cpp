// SPDX-License-Identifier: GPL-3.0-or-later
// Special stars: the worked charts, their order, and the list limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/chart.h"
#include "engine/notation.h"
#include "engine/special_stars.h"
#include "test_text.h"

namespace kazane {
namespace {

std::string starNames(const StarList& list) {
    std::u16string text;
    for (int i = 0; i < starCount(list); ++i) {
        if (i > 0) text += u",";
        text += specialStarText(list[static_cast<std::size_t>(i)]);
    }
    return test::utf8(text);
}

struct ChartCase {
    const char* rule;
    int year, month, day, hourIndex;
    const char* lists[4];  // year, month, day, hour
};

const ChartCase WorkedCharts[] = {
    {"1974-07-30: the 未 month names 甲 in both columns, met by stem and hidden stem",
     1974,
     7,
     30,
     0,
     {"暗禄,文昌貴人,天徳貴人,天徳貴人,月徳貴人,月徳貴人,血刃,駅馬", "華蓋", "血刃,駅馬", ""}},
    {"2024-02-04 at early 子: the day list ends with 魁罡",
     2024,
     2,
     4,
     1,
     {"紅艶", "月徳貴人,駅馬", "華蓋,魁罡", "血刃,囚獄"}},
    {"2000-01-01 at 午: steps 3 and 4 and the seasonal 咸池",
     2000,
     1,
     1,
     7,
     {"咸池", "咸池,囚獄", "羊刃,咸池", "羊刃"}},
};

TEST(AssignSpecialStars, WorkedCharts) {
    for (const ChartCase& c : WorkedCharts) {
        SCOPED_TRACE(c.rule);
        const PersonChart chart = computeChart(c.year, c.month, c.day, c.hourIndex);
        for (int pillar = 0; pillar < 4; ++pillar)
            EXPECT_EQ(starNames(chart.stars[static_cast<std::size_t>(pillar)]), c.lists[pillar]) << "pillar " << pillar;
    }
}

// A hand-made chart; hidden stems are the main ones unless given.
FourPillars pillars(const char16_t* year, const char16_t* month, const char16_t* day, const char16_t* hour) {
    auto make = [](const char16_t* text) {
        Pillar p;
        if (!text) return p;
        const std::u16string_view s(text);
        p.stem = test::stem(s.substr(0, 1));
        p.branch = test::branch(s.substr(1, 1));
        p.hidden = MainHiddenStem[static_cast<std::size_t>(p.branch)];
        return p;
    };
    return {make(year), make(month), make(day), make(hour)};
}

std::array<StarList, 4> starsOf(const FourPillars& p) {
    std::array<StarList, 4> stars = {emptyStarList(), emptyStarList(), emptyStarList(), emptyStarList()};
    assignSpecialStars(p, stars);
    return stars;
}

// The whole table of the day stem's stars: per day stem the branch of each column. The stars
// 暗禄 … 紅艶 come from step 1 alone, so a pillar's list, cut to them, is exactly the columns
// whose branch it holds.
TEST(AssignSpecialStars, TheWholeDayStemTable) {
    constexpr std::u16string_view ColumnStars[6] = {u"暗禄", u"文昌貴人", u"天乙貴人", u"天乙貴人", u"羊刃", u"紅艶"};
    //                                             day stem, then 暗禄 文昌 天乙 天乙 羊刃 紅艶
    constexpr std::u16string_view Table[StemCount] = {
        u"甲亥巳未丑卯午", u"乙戌午申子辰申", u"丙申申酉亥午寅", u"丁未酉酉亥未未", u"戊申申丑未午辰",
        u"己未酉子申未辰", u"庚巳亥丑未酉戌", u"辛辰子寅午戌酉", u"壬寅寅卯巳子子", u"癸丑卯卯巳丑申"};
    for (const std::u16string_view row : Table) {
        for (Branch b = 0; b < BranchCount; ++b) {
            std::u16string expected;
            for (std::size_t column = 0; column < 6; ++column) {
                if (test::branch(row.substr(column + 1, 1)) != b) continue;
                if (!expected.empty()) expected += u",";
                expected += ColumnStars[column];
            }
            FourPillars p = pillars(u"甲子", u"甲子", u"甲子", u"甲子");
            p.day.stem = test::stem(row.substr(0, 1));
            p.hour.branch = b;
            const StarList hourList = starsOf(p)[3];
            StarList dayStemStars = emptyStarList();
            std::size_t kept = 0;
            for (int slot = 0; slot < starCount(hourList); ++slot)
                if (hourList[static_cast<std::size_t>(slot)] <= 4)
                    dayStemStars[kept++] = hourList[static_cast<std::size_t>(slot)];
            EXPECT_EQ(starNames(dayStemStars), test::utf8(expected))
                << test::utf8(row.substr(0, 1)) << " day, hour branch "
                << test::utf8(BranchNames[static_cast<std::size_t>(b)]);
        }
    }
}

TEST(AssignSpecialStars, DayStemStarsComeInColumnOrder) {
    // A 丁 day meeting 未 in the hour: 暗禄, 羊刃, 紅艶 from step 1, before anything else.
    const auto stars = starsOf(pillars(u"甲子", u"甲子", u"丁卯", u"丁未"));
    EXPECT_EQ(starNames(stars[3]).rfind("暗禄,羊刃,紅艶", 0), 0u) << starNames(stars[3]);
}

TEST(AssignSpecialStars, DayPillarStarsEndTheDayList) {
    const struct {
        const char16_t* day;
        const char* last;  // nullptr: neither 魁罡 nor 禄馬貴人
    } cases[] = {{u"壬辰", "魁罡"}, {u"癸巳", "禄馬貴人"}, {u"庚戌", "魁罡"}, {u"甲子", nullptr}};
    for (const auto& c : cases) {
        const std::string list = starNames(starsOf(pillars(u"甲子", u"丙寅", c.day, nullptr))[2]);
        if (c.last) {
            EXPECT_TRUE(list.size() >= std::strlen(c.last) && list.ends_with(c.last)) << list;
        } else {
            EXPECT_EQ(list.find("魁罡"), std::string::npos) << list;
            EXPECT_EQ(list.find("禄馬貴人"), std::string::npos) << list;
        }
    }
}

TEST(AssignSpecialStars, UnknownHourStaysEmptyAnd隔角NeverAppears) {
    // Walk a year of births with the hour unknown and with every hour known.
    for (int day = 1; day <= 365; day += 3) {
        for (int hourIndex = 0; hourIndex <= 13; ++hourIndex) {
            const PersonChart chart = computeChart(1990, 1 + (day - 1) / 31 % 12, 1 + (day - 1) % 28, hourIndex);
            if (hourIndex == 0) {
                EXPECT_EQ(starCount(chart.stars[3]), 0);
            }
            for (const StarList& list : chart.stars) {
                EXPECT_EQ(list[16], -1);
                for (SpecialStar star : list) EXPECT_NE(star, 9);
            }
        }
    }
}

TEST(AssignSpecialStars, YearPillarMeetsItsOwnBranchOnlyThrough血刃Of巳And亥) {
    // Day pillar 甲子: step 4 (day branch 子) gives 咸池 at 酉, 血刃 at 戌, 劫殺 at 巳 and 駅馬 at
    // 寅; anything else in these columns of the year list would be the year meeting its own branch.
    for (int branch = 0; branch < BranchCount; ++branch) {
        FourPillars p = pillars(u"甲子", u"甲子", u"甲子", nullptr);
        p.year.branch = branch;
        p.year.hidden = MainHiddenStem[static_cast<std::size_t>(branch)];
        const std::string list = starNames(starsOf(p)[0]);
        auto has = [&list](const char* name) { return list.find(name) != std::string::npos; };
        SCOPED_TRACE(list);
        EXPECT_EQ(has("咸池"), branch == test::branch(u"酉")) << branch;
        EXPECT_EQ(has("劫殺"), branch == test::branch(u"巳")) << branch;
        EXPECT_EQ(has("駅馬"), branch == test::branch(u"寅")) << branch;
        EXPECT_EQ(has("血刃"),
                  branch == test::branch(u"巳") || branch == test::branch(u"亥") || branch == test::branch(u"戌"))
            << branch;
    }
}

TEST(AssignSpecialStars, AFullListKeepsSixteenAndNeverWritesTheLastSlot) {
    // The 1974-07-30 chart gives its year list eight stars, 暗禄 first.
    const FourPillars p = pillars(u"甲寅", u"辛未", u"壬申", nullptr);
    struct Case {
        int prefilled;
        int expectedCount;
    };
    for (const Case c : {Case{15, 16}, Case{16, 16}, Case{8, 16}, Case{7, 15}}) {
        std::array<StarList, 4> stars = {emptyStarList(), emptyStarList(), emptyStarList(), emptyStarList()};
        for (int i = 0; i < c.prefilled; ++i) stars[0][static_cast<std::size_t>(i)] = 4;
        assignSpecialStars(p, stars);
        EXPECT_EQ(starCount(stars[0]), c.expectedCount) << c.prefilled;
        EXPECT_EQ(stars[0][16], -1) << c.prefilled;
        const auto firstAdded = static_cast<std::size_t>(std::min(c.prefilled, 15));
        EXPECT_EQ(stars[0][firstAdded], c.prefilled < 16 ? 0 : 4) << c.prefilled;  // 暗禄 comes first
    }
}

}  // namespace
}  // namespace kazane
