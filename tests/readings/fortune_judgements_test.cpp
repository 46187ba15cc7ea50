// SPDX-License-Identifier: GPL-3.0-or-later
// The five chart judgements of the fortune reading, on charts made by hand for each rule and
// on one real chart from the engine.
#include <gtest/gtest.h>

#include "engine/chart.h"
#include "readings/fortune_judgements.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

using test::branch;
using test::stem;
using test::utf8;

// Builds a pillar from the names of its stem, branch and hidden stem, looked up through the test
// helpers, so the hand-made charts below read as written in the handbook.
Pillar pillar(std::u16string_view stemName, std::u16string_view branchName, std::u16string_view hiddenName) {
    return {stem(stemName), branch(branchName), stem(hiddenName)};
}

// A chart whose four stages are given; −1 for an unknown hour.
PersonChart withStages(Stage year, Stage month, Stage day, Stage hour) {
    // Only the four stages are set; every other field of the chart keeps its default, so these
    // cases exercise the stage texts and nothing from the pillars.
    PersonChart chart;
    chart.yearStage = year;
    chart.monthStage = month;
    chart.dayStage = day;
    chart.hourStage = hour;
    return chart;
}

// Stage indices: 長生 0, 沐浴 1, 冠帯 2, 建禄 3, 帝旺 4, 衰 5, 病 6, 死 7, 墓 8, 絶 9, 胎 10, 養 11.
TEST(FormatStageStrengths, ClassifiesEveryStageAndDropsAnUnknownHour) {
    // Each case holds the expected text and the expected number of 強 items, so the two functions
    // are checked against the same chart.
    struct Case {
        const char* rule;
        PersonChart chart;
        const char* text;
        int strong;
    };
    // In these expectations 長生, 冠帯, 建禄 and 帝旺 are 強, 沐浴, 墓, 胎 and 養 are 中, and 衰, 病, 死 and 絶 are
    // 弱; items are joined by a comma and two spaces, and an hour stage of −1 leaves three items,
    // as in withStages(2, 3, 6, -1) giving 冠帯, 建禄, 病 with a count of 2.
    const Case cases[] = {
        {"the handbook's example", withStages(0, 1, 5, 4), "長生(強),  沐浴(中),  衰(弱),  帝旺(強)", 2},
        {"no hour: three items", withStages(2, 3, 6, -1), "冠帯(強),  建禄(強),  病(弱)", 2},
        {"weak and middle stages", withStages(7, 8, 9, 10), "死(弱),  墓(中),  絶(弱),  胎(中)", 0},
        {"養 is middle", withStages(11, 11, 4, -1), "養(中),  養(中),  帝旺(強)", 1},
        {"four strong stages", withStages(0, 2, 3, 4), "長生(強),  冠帯(強),  建禄(強),  帝旺(強)", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(FormatStageStrengths(c.chart)), c.text) << c.rule;
        EXPECT_EQ(CountStrongStages(c.chart), c.strong) << c.rule;
    }
}

// Fills the slots from the first on and leaves the rest as emptyStarList makes them; as the case
// below shows, the slot after the given ids is what ends the list.
StarList stars(std::initializer_list<SpecialStar> ids) {
    StarList list = emptyStarList();
    std::size_t slot = 0;
    for (SpecialStar id : ids) list[slot++] = id;
    return list;
}

PersonChart withStars(StarList year, StarList month, StarList day, StarList hour) {
    PersonChart chart;
    chart.stars = {year, month, day, hour};
    return chart;
}

TEST(FormatSpecialStars, CountsOverTheFourListsInHandbookOrder) {
    // Slot 0 holds 7 and slot 1 keeps the list's end marker, so the 8 written into slot 2 must not
    // appear: the expected text names a single star.
    StarList stopsAtFirstGap = stars({7});
    stopsAtFirstGap[2] = 8;  // after the −1 that ends the list: not a star of the chart
    // Sixteen zeros and a 2 in the 17th slot: with no end marker the whole list is read, giving
    // "暗禄x16" and one 天乙貴人.
    StarList full;
    full.fill(0);
    full[16] = 2;  // a list without a −1 is read through its 17th slot
    struct Case {
        const char* rule;
        PersonChart chart;
        const char* text;
    };
    // The same star in several lists, or twice in one, is counted once with "xN", as 3 in the year
    // and day lists gives 羊刃x2; each star carries its page in parentheses, and the order is fixed
    // by the star and not by the pillar it sits in, as 12 from the hour list comes first below.
    const Case cases[] = {
        {"no stars at all", withStars(stars({}), stars({}), stars({}), stars({})), "なし"},
        {"the handbook's example", withStars(stars({3, 13}), stars({1}), stars({3}), stars({})),
         "文昌貴人(23), 羊刃x2(23), 駅馬(25)"},
        {"禄馬貴人 comes before 魁罡", withStars(stars({14}), stars({}), stars({15}), stars({12})),
         "劫殺(25), 禄馬貴人(25), 魁罡(25)"},
        {"one page per group", withStars(stars({0, 8}), stars({9, 10, 11}), stars({4}), stars({5, 6})),
         "暗禄(23), 紅艶(23), 天徳貴人(23), 月徳貴人(23), 咸池(24), 隔角(24), 血刃(24), 囚獄(24)"},
        {"a list ends at its first −1", withStars(stopsAtFirstGap, stars({}), stars({}), stars({})), "華蓋(23)"},
        {"the hour list counts too", withStars(stars({}), stars({}), stars({}), stars({2, 2})), "天乙貴人x2(23)"},
        {"seventeen slots filled", withStars(full, stars({}), stars({}), stars({})), "暗禄x16(23), 天乙貴人(23)"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(FormatSpecialStars(c.chart)), c.text) << c.rule;
}

// The season rule compares the day stem with the month branch, so only those two and the stages
// are set.
PersonChart dayAndMonth(std::u16string_view dayStem, std::u16string_view monthBranch, Stage year, Stage month,
                        Stage day, Stage hour) {
    PersonChart chart = withStages(year, month, day, hour);
    chart.pillars.day.stem = stem(dayStem);
    chart.pillars.month.branch = branch(monthBranch);
    return chart;
}

TEST(JudgeChartStrength, InSeasonNamesTheMonthOtherwiseCountsStrongStages) {
    struct Case {
        const char* rule;
        PersonChart chart;
        bool classical;
        std::u16string_view rowWord;
        const char* text;
    };
    // In season the verdict is 身旺 with the element and birth month whatever the stages are: 甲 in 寅
    // with every stage 絶 is still 身旺. Out of season it is 身弱, followed by the count of strong
    // stages in the given row word only when that count is above zero. The plain notation writes
    // yang stems as bare elements (甲 木, 戊 土) and yin stems as circled ones (丁 ㊋, 辛 ㊎, 癸 ㊌).
    const Case cases[] = {
        {"the handbook's example", dayAndMonth(u"甲", u"寅", 9, 9, 9, 9), false, u"補運",
         "身旺  日柱左 木 ― 2月(寅月)生"},
        {"乙 in 辰, classical", dayAndMonth(u"乙", u"辰", 0, 0, 0, 0), true, u"十二運",
         "身旺  日柱左 乙 ― 4月(辰月)生"},
        {"丁 in 未", dayAndMonth(u"丁", u"未", 9, 9, 9, -1), false, u"補運", "身旺  日柱左 ㊋ ― 7月(未月)生"},
        {"戊 in 丑", dayAndMonth(u"戊", u"丑", 9, 9, 9, -1), false, u"補運", "身旺  日柱左 土 ― 1月(丑月)生"},
        {"己 in 戌", dayAndMonth(u"己", u"戌", 9, 9, 9, -1), true, u"十二運", "身旺  日柱左 己 ― 10月(戌月)生"},
        {"辛 in 申", dayAndMonth(u"辛", u"申", 9, 9, 9, -1), false, u"補運", "身旺  日柱左 ㊎ ― 8月(申月)生"},
        {"子 is the twelfth month", dayAndMonth(u"癸", u"子", 9, 9, 9, -1), false, u"補運",
         "身旺  日柱左 ㊌ ― 12月(子月)生"},
        {"壬 in 亥", dayAndMonth(u"壬", u"亥", 9, 9, 9, -1), true, u"十二運", "身旺  日柱左 壬 ― 11月(亥月)生"},
        {"out of season, no strong stage: no count", dayAndMonth(u"甲", u"申", 5, 6, 7, 9), false, u"補運", "身弱"},
        {"out of season, two strong stages, classical", dayAndMonth(u"戊", u"子", 1, 10, 4, 4), true, u"十二運",
         "身弱　2個の強い十二運あり"},
        {"戊 is out of season in 巳", dayAndMonth(u"戊", u"巳", 0, 9, 9, -1), false, u"補運",
         "身弱　1個の強い補運あり"},
        {"庚 is out of season in 亥", dayAndMonth(u"庚", u"亥", 0, 2, 3, 4), false, u"補運", "身弱　4個の強い補運あり"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(JudgeChartStrength(c.chart, c.classical, c.rowWord)), c.text) << c.rule;
}

PersonChart withPillars(Pillar year, Pillar month, Pillar day, Pillar hour) {
    PersonChart chart;
    chart.pillars = {year, month, day, hour};
    return chart;
}

// Given as the hour pillar in cases that have no hour.
const Pillar NoHour{};

TEST(FormatStemCombination, LooksForThePartnerOfTheMonthHiddenStem) {
    struct Case {
        const char* rule;
        PersonChart chart;
        bool classical;
        const char* text;
    };
    // The month's hidden stem looks for its 干合 partner among the other stems and hidden stems, but
    // not the day stem, and the pair is always written with the earlier stem of 甲乙丙丁戊 first: 乙
    // with 庚 gives "㊍ ― 金", 丁 with 壬 gives "丁 ― 壬".
    const Case cases[] = {
        {"己 finds 甲 as year stem",
         withPillars(pillar(u"甲", u"子", u"癸"), pillar(u"丙", u"未", u"己"), pillar(u"丙", u"子", u"癸"), NoHour),
         true, "あり 甲 ― 己"},
        {"甲 finds 己 as hour stem: 甲 still first",
         withPillars(pillar(u"丙", u"子", u"癸"), pillar(u"丙", u"寅", u"甲"), pillar(u"丙", u"子", u"癸"),
                     pillar(u"己", u"亥", u"壬")),
         true, "あり 甲 ― 己"},
        {"the same in element marks",
         withPillars(pillar(u"甲", u"子", u"癸"), pillar(u"丙", u"未", u"己"), pillar(u"丙", u"子", u"癸"), NoHour),
         false, "あり 木 ― ㊏"},
        {"己 whose only 甲 is the day stem",
         withPillars(pillar(u"丙", u"子", u"癸"), pillar(u"丙", u"未", u"己"), pillar(u"甲", u"子", u"癸"), NoHour),
         true, "なし"},
        {"庚 finds 乙 hidden in the year",
         withPillars(pillar(u"丁", u"卯", u"乙"), pillar(u"丙", u"申", u"庚"), pillar(u"丙", u"子", u"癸"), NoHour),
         false, "あり ㊍ ― 金"},
        {"丁 finds 壬 as month stem",
         withPillars(pillar(u"丙", u"子", u"癸"), pillar(u"壬", u"午", u"丁"), pillar(u"丙", u"子", u"癸"), NoHour),
         true, "あり 丁 ― 壬"},
        {"癸 finds 戊 hidden in the day",
         withPillars(pillar(u"丙", u"寅", u"甲"), pillar(u"丙", u"子", u"癸"), pillar(u"甲", u"戌", u"戊"), NoHour),
         true, "あり 戊 ― 癸"},
        {"辛 finds 丙 hidden in the hour",
         withPillars(pillar(u"甲", u"子", u"癸"), pillar(u"甲", u"酉", u"辛"), pillar(u"甲", u"子", u"癸"),
                     pillar(u"乙", u"巳", u"丙")),
         true, "あり 丙 ― 辛"},
        {"the month hidden stem itself is not its partner",
         withPillars(pillar(u"甲", u"子", u"癸"), pillar(u"甲", u"子", u"癸"), pillar(u"甲", u"子", u"癸"), NoHour),
         true, "なし"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(FormatStemCombination(c.chart, c.classical)), c.text) << c.rule;
}

TEST(FormatVoidBranches, NamesTheDecadesVoidPairAndThePillarsOnIt) {
    struct Case {
        const char* rule;
        PersonChart chart;
        const char* text;
    };
    // The day pillar's decade gives the two void branches, then a full-width space, then each of
    // the year, month and hour pillars whose branch is one of them. For example 癸亥 is the tenth
    // pillar from 甲寅, that decade leaves 子 and 丑 out, and only the month's 子 falls on them.
    const Case cases[] = {
        {"the handbook's example: 甲子 with year 戌 and hour 亥",
         withPillars(pillar(u"甲", u"戌", u"戊"), pillar(u"丙", u"寅", u"甲"), pillar(u"甲", u"子", u"癸"),
                     pillar(u"乙", u"亥", u"壬")),
         "戌  亥　年柱空亡,  時柱空亡"},
        {"nothing falls on the void pair",
         withPillars(pillar(u"甲", u"子", u"癸"), pillar(u"丙", u"寅", u"甲"), pillar(u"甲", u"子", u"癸"), NoHour),
         "戌  亥　"},
        {"癸亥 ends the 甲寅 decade: 子 丑, month void",
         withPillars(pillar(u"甲", u"辰", u"戊"), pillar(u"丙", u"子", u"癸"), pillar(u"癸", u"亥", u"壬"), NoHour),
         "子  丑　月柱空亡"},
        {"乙巳 of the 甲辰 decade: month and hour",
         withPillars(pillar(u"甲", u"子", u"癸"), pillar(u"丁", u"卯", u"乙"), pillar(u"乙", u"巳", u"丙"),
                     pillar(u"戊", u"寅", u"甲")),
         "寅  卯　月柱空亡,  時柱空亡"},
        {"己卯 of the 甲戌 decade: all three pillars",
         withPillars(pillar(u"甲", u"申", u"庚"), pillar(u"丁", u"酉", u"辛"), pillar(u"己", u"卯", u"乙"),
                     pillar(u"壬", u"申", u"庚")),
         "申  酉　年柱空亡,  月柱空亡,  時柱空亡"},
        {"丙午 of the 甲辰 decade: year and month",
         withPillars(pillar(u"甲", u"寅", u"甲"), pillar(u"丁", u"卯", u"乙"), pillar(u"丙", u"午", u"丁"), NoHour),
         "寅  卯　年柱空亡,  月柱空亡"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(FormatVoidBranches(c.chart)), c.text) << c.rule;
}

TEST(FormatVoidBranches, TheDayBranchIsNeverVoidInItsOwnDecade) {
    // Stem cycle % 10 and branch cycle % 12 walk the sixty pillars in order; the hidden stem is −1
    // and the other pillars keep their defaults.
    for (int cycle = 0; cycle < 60; ++cycle) {
        PersonChart chart;
        chart.pillars.day = {cycle % 10, cycle % 12, -1};
        const std::string text = utf8(FormatVoidBranches(chart));
        const std::string own = utf8(BranchNames[static_cast<std::size_t>(cycle % 12)]);
        EXPECT_EQ(text.find(own), std::string::npos) << text << " for day pillar " << cycle;
        // Compares byte lengths only: every branch name has the same UTF-8 length, so this checks
        // that no pillar names follow the pair, not which pair it is.
        EXPECT_EQ(text.size(), utf8(u"戌  亥　").size()) << "nothing else is void in an empty chart";
    }
}

// 2000-01-01, 11:00-12:59: 己卯 丙子 戊午 戊午; stages 沐浴 胎 帝旺 帝旺.
TEST(FortuneJudgements, RealChartOfJanuary1st2000) {
    // Hour index 7 is the 11:00–12:59 hour of the comment above; with index 0 below, the hour
    // pillar and its stage drop out.
    const PersonChart chart = computeChart(2000, 1, 1, 7);
    EXPECT_EQ(utf8(FormatStageStrengths(chart)), "沐浴(中),  胎(中),  帝旺(強),  帝旺(強)");
    EXPECT_EQ(utf8(FormatSpecialStars(chart)), "羊刃x2(23), 咸池x3(24), 囚獄(24)");
    // 戊 born in 子 is out of season; the two 帝旺 stages are its strong ones.
    EXPECT_EQ(utf8(JudgeChartStrength(chart, false, u"補運")), "身弱　2個の強い補運あり");
    EXPECT_EQ(utf8(FormatStemCombination(chart, false)), "あり 土 ― ㊌");  // 癸 meets the hour's 戊
    EXPECT_EQ(utf8(FormatVoidBranches(chart)), "子  丑　月柱空亡");
    // Without the hour the 戊 of the hour is gone and one 帝旺 with it.
    const PersonChart noHour = computeChart(2000, 1, 1, 0);
    EXPECT_EQ(utf8(FormatStageStrengths(noHour)), "沐浴(中),  胎(中),  帝旺(強)");
    EXPECT_EQ(utf8(FormatStemCombination(noHour, true)), "なし");
    // Out of season still, and only the day's 帝旺 remains strong once the hour is gone.
    EXPECT_EQ(utf8(JudgeChartStrength(noHour, true, u"十二運")), "身弱　1個の強い十二運あり");
}

}  // namespace
}  // namespace kazane
