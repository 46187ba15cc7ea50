// SPDX-License-Identifier: GPL-3.0-or-later
// Hour pillar, ten gods and twelve stages.
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/derived.h"
#include "engine/notation.h"
#include "test_text.h"

namespace kazane {
namespace {

// Every ten god of every stem against every day stem, as letters: row = day stem, column = stem.
// Read as a table, each row is the classic relation of the ten stems to that day's self.
const char* const TenGodMatrix[StemCount] = {
    //  甲乙丙丁戊己庚辛壬癸
    "RSABCDEFGH",  // 甲
    "SRBADCFEHG",  // 乙
    "GHRSABCDEF",  // 丙
    "HGSRBADCFE",  // 丁
    "EFGHRSABCD",  // 戊
    "FEHGSRBADC",  // 己
    "CDEFGHRSAB",  // 庚
    "DCFEHGSRBA",  // 辛
    "ABCDEFGHRS",  // 壬
    "BADCFEHGSR",  // 癸
};

// All 100 stem and day pairs are compared as letters (`godText` with false). The matrix is indexed
// [day][stem], the reverse of `tenGod`'s argument order.
TEST(TenGod, WholeTableAgainstTheClassicRelation) {
    // For example, with day 丙 (2) and stem 甲 (0), `TenGodMatrix[2][0]` is 'G'.
    for (int day = 0; day < StemCount; ++day)
        for (int stem = 0; stem < StemCount; ++stem)
            EXPECT_EQ(test::utf8(godText(tenGod(stem, day), false)), std::string(1, TenGodMatrix[day][stem]))
                << "day " << day << " stem " << stem;
    // A negative stem gives −1 instead of a god.
    EXPECT_EQ(tenGod(-1, 3), -1);
}

TEST(TwelveStage, ForwardForYangBackwardForYin) {
    struct Case {
        const char* rule;
        std::u16string_view dayStem;
        std::u16string_view stagesFrom子;  // the stage at 子, 丑 … 亥
    };
    const Case cases[] = {
        {"甲 counts forward with 長生 at 亥", u"甲", u"沐浴冠帯建禄帝旺衰病死墓絶胎養長生"},
        {"乙 counts backward with 長生 at 午", u"乙", u"病衰帝旺建禄冠帯沐浴長生養胎絶墓死"},
        {"丙 and 戊 share 長生 at 寅", u"戊", u"胎養長生沐浴冠帯建禄帝旺衰病死墓絶"},
        {"辛 has 長生 at 子", u"辛", u"長生養胎絶墓死病衰帝旺建禄冠帯沐浴"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        std::u16string stages;
        // The stage texts of branches 0 to 11 are joined into one string. For 甲, branch 11 (亥)
        // gives 長生, which is the last two characters of the expected text.
        for (int branch = 0; branch < BranchCount; ++branch)
            stages += stageText(twelveStage(test::stem(c.dayStem), branch));
        EXPECT_EQ(test::utf8(stages), test::utf8(c.stagesFrom子));
    }
    // A negative branch gives −1.
    EXPECT_EQ(twelveStage(0, -1), -1);
}

// In the cases, hour index 1 is the early 子, 7 is 午, 12 is 亥 and 13 is the late 子. The pillar text
// holds the stem, the branch and the hidden stem.
TEST(ComputeHourPillar, FollowsTheDayStemAndTheLateRatPeriod) {
    struct Case {
        const char* rule;
        std::u16string_view dayStem;
        int hourIndex;
        std::u16string_view hourPillar;
    };
    const Case cases[] = {
        {"甲 day, early 子", u"甲", 1, u"甲子癸"},
        {"己 day, 亥", u"己", 12, u"乙亥壬"},
        {"甲 day, late 子 takes the next day's stem", u"甲", 13, u"丙子癸"},
        {"戊 day, early 子", u"戊", 1, u"壬子癸"},
        {"癸 day, late 子", u"癸", 13, u"甲子癸"},
        {"戊 day, 午", u"戊", 7, u"戊午丁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Only the day stem is set, since the hour pillar is computed from that stem alone.
        FourPillars p;
        p.day.stem = test::stem(c.dayStem);
        // A 癸 day's late 子 gives 甲子, the same pillar as a 甲 day's early 子.
        computeHourPillar(c.hourIndex, p);
        EXPECT_EQ(test::utf8(pillarText(p.hour, true)), test::utf8(c.hourPillar));
    }
}

TEST(ComputeDerivedValues, Born2000January1st) {
    FourPillars p;
    computeDatePillars(2000, 1, 1, p);
    computeHourPillar(7, p);
    PersonChart chart;
    computeDerivedValues(p, chart);
    // The lambda writes −1 as "-", so an unknown god still takes one place in the joined letters.
    const auto letters = [&](std::initializer_list<int> gods) {
        std::u16string text;
        for (int god : gods) text += god == -1 ? u"-" : godText(god, false);
        return test::utf8(text);
    };
    EXPECT_EQ(letters({chart.yearStemGod, chart.yearHiddenGod, chart.monthStemGod, chart.monthHiddenGod,
                       chart.dayHiddenGod, chart.hourStemGod, chart.hourHiddenGod}),
              "SFGDHRH");
    EXPECT_EQ(test::utf8(std::u16string(stageText(chart.yearStage)) + std::u16string(stageText(chart.monthStage)) +
                         std::u16string(stageText(chart.dayStage)) + std::u16string(stageText(chart.hourStage))),
              "沐浴胎帝旺帝旺");

    // The same birth with the hour unknown: only the hour values change, to −1.
    computeHourPillar(0, p);
    PersonChart unknownHour;
    computeDerivedValues(p, unknownHour);
    EXPECT_EQ(p.hour.stem, -1);
    EXPECT_EQ(p.hour.branch, -1);
    EXPECT_EQ(p.hour.hidden, -1);
    EXPECT_EQ(unknownHour.hourStemGod, -1);
    EXPECT_EQ(unknownHour.hourHiddenGod, -1);
    EXPECT_EQ(unknownHour.hourStage, -1);
    // The year, month and day values stay the same as in the chart with a known hour, so only the
    // hour part depends on the hour.
    EXPECT_EQ(unknownHour.yearStemGod, chart.yearStemGod);
    EXPECT_EQ(unknownHour.monthHiddenGod, chart.monthHiddenGod);
    EXPECT_EQ(unknownHour.dayStage, chart.dayStage);
}

TEST(ComputeDerivedValues, EarlyAndLateRatOf1949October1st) {
    // The early and late 子 of the same date share the branch 子, so the stage stays 沐浴. Only the
    // stem changes, from 甲 to 丙, which moves the god from 比肩 to 食神.
    for (const auto& [hourIndex, pillar, god] :
         {std::tuple{1, u"甲子癸", u"比肩"}, std::tuple{13, u"丙子癸", u"食神"}}) {
        // Fresh pillars for each hour keep the first run's hour from carrying into the second.
        FourPillars p;
        computeDatePillars(1949, 10, 1, p);
        computeHourPillar(hourIndex, p);
        PersonChart chart;
        computeDerivedValues(p, chart);
        EXPECT_EQ(test::utf8(pillarText(p.hour, true)), test::utf8(pillar));
        EXPECT_EQ(test::utf8(godText(chart.hourStemGod, true)), test::utf8(god));
        EXPECT_EQ(test::utf8(stageText(chart.hourStage)), "沐浴");
    }
}

}  // namespace
}  // namespace kazane
