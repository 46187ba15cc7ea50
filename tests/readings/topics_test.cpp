// SPDX-License-Identifier: GPL-3.0-or-later
// The six topic readings: captions, lines, labels and handbook pages.
#include <gtest/gtest.h>

#include <string>

#include "readings/topics.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

using test::utf8;

// 比肩 劫財 食神 傷官 偏財 正財 偏官 正官 偏印 印綬
enum : TenGod { Hiken, Gouzai, Shokujin, Shoukan, Henzai, Seizai, Henkan, Seikan, Henin, Inju };
// 長生 沐浴 冠帯 建禄 帝旺 衰 病 死 墓 絶 胎 養
enum : Stage { Chousei, Mokuyoku, Kantai, Kenroku, Teiou, Sui, Byou, Shi, Bo, Zetsu, Tai, You };

// These are entry indices in the reading list. Future (7) is an entry with no topic.
constexpr int Marriage = 3, Sexuality = 4, Profession = 5, Wealth = 6, Future = 7, Health = 8, Relationships = 9;

// Stars holds the six chart values the topic readings read. Each field defaults to value 0 (比肩,
// 長生), so a case sets only what its rule needs.
struct Stars {
    TenGod dayStar = Hiken;
    Stage dayStage = Chousei;
    TenGod monthStar = Hiken;
    TenGod monthStemStar = Hiken;
    TenGod yearStar = Hiken;
    Stage monthStage = Chousei;
};

// Only these six fields of a default PersonChart are filled in, which is enough for
// `topicReading`.
PersonChart chartWith(const Stars& stars) {
    PersonChart chart;
    chart.dayHiddenGod = stars.dayStar;
    chart.dayStage = stars.dayStage;
    chart.monthHiddenGod = stars.monthStar;
    chart.monthStemGod = stars.monthStemStar;
    chart.yearHiddenGod = stars.yearStar;
    chart.monthStage = stars.monthStage;
    return chart;
}

// Every star 0 to 9 of the five star-based chapters is checked against a page formula. A few fixed
// pages are then pinned by hand.
TEST(TopicPages, StarChaptersFollowTheirPageRules) {
    // The rules of each chapter on the alphabet position m = (t + 8) mod 10.
    const auto rule = [](Topic topic, int m) {
        // m reorders the stars so that 食神 (2) comes first at 0, while 比肩 (0) lands at 8 and 劫財 (1)
        // at 9. Each `(m >= k)` term adds one skipped page. For marriage, 比肩 with m = 8 gives 138
        // + 8 + 1 + 1 = 148, and 劫財 with m = 9 gives 150.
        switch (topic) {
            case TopicMarriage: return 138 + m + (m >= 3) + (m >= 6) + (m == 9);
            // 劫財 (m = 9) is fixed at 168. 比肩 gives 158 + 8 + 2 = 168, so the two share a page, as
            // the fixed cases below require.
            case TopicProfession: return m == 9 ? 168 : 158 + m + (m >= 3) + (m >= 6);
            // 劫財 is fixed at 181, and 比肩 gives 172 + 8 + 1 = 181 too. 正官 (7) has m = 5, giving 172
            // + 5 + 1 = 178.
            case TopicWealth: return m == 9 ? 181 : 172 + m + (m >= 5);
            // For health, 劫財 with m = 9 gives 198 + 9 + 2 = 209. In the default branch, 印綬 (9) has
            // m = 7 and gives 219.
            case TopicHealth: return 198 + m + (m >= 3) + (m >= 6);
            default: return 212 + m;
        }
    };
    for (Topic topic : {TopicMarriage, TopicProfession, TopicWealth, TopicHealth, TopicRelationships})
        for (TenGod star = 0; star < TenGodCount; ++star)
            EXPECT_EQ(topicStarPage(topic, star), rule(topic, (star + 8) % 10))
                << "topic " << topic << " star " << star;

    struct Case {
        Topic topic;
        TenGod star;
        int page;
    };
    // These fixed pages repeat values of the formula as plain numbers, so an error in the formula
    // itself cannot hide a wrong page.
    const Case cases[] = {
        {TopicMarriage, Gouzai, 150},   {TopicMarriage, Hiken, 148},     {TopicMarriage, Seizai, 142},
        {TopicMarriage, Shokujin, 138}, {TopicProfession, Hiken, 168},   {TopicProfession, Gouzai, 168},
        {TopicWealth, Hiken, 181},      {TopicWealth, Gouzai, 181},      {TopicWealth, Seikan, 178},
        {TopicHealth, Gouzai, 209},     {TopicRelationships, Inju, 219},
    };
    for (const Case& c : cases) EXPECT_EQ(topicStarPage(c.topic, c.star), c.page);
}

// The twelve day stages fall into four groups of three: 152, 153, 154, then 156 for 絶, 胎 and 養. No
// stage gets page 155.
TEST(TopicPages, SexualityGroupsTheDayStagesByThree) {
    const int expected[StageCount] = {152, 152, 152, 153, 153, 153, 154, 154, 154, 156, 156, 156};
    for (Stage stage = 0; stage < StageCount; ++stage)
        EXPECT_EQ(sexualityPage(stage), expected[stage]) << "stage " << stage;
}

// Both charts get the same stars, so both rows must read alike. The upper title is the entered
// name 山田, and the nameless lower row is titled 下段.
TEST(TopicReading, EachTopicsLinesLabelsAndPage) {
    struct Case {
        const char* rule;
        int entry;
        bool classical;
        Stars stars;
        const char* caption;
        // The first label is shown in every case. Only its text varies.
        const char* firstLabel;  // nullptr: hidden
        const char* firstLine;
        const char* page;
        const char* secondLabel;  // nullptr: hidden
        const char* secondLine;
    };
    // Page examples: 偏財 (4) has m = 2, so marriage is P.140; 偏官 (6) has m = 4, so wealth is P.176;
    // 正財 (5) has m = 3, so health is 198 + 3 + 1 = 202.
    const Case cases[] = {
        {"marriage: day star and day stage",
         Marriage,
         false,
         {.dayStar = Henzai, .dayStage = Teiou},
         "結婚…離婚の憂き目に遭わないか",
         "日柱右",
         "C星の結婚",
         "P.140",
         "日柱",
         "〔帝旺〕"},
        {"marriage in classical notation",
         Marriage,
         true,
         {.dayStar = Henzai, .dayStage = Teiou},
         "結婚…離婚の憂き目に遭わないか",
         "日柱右",
         "偏財の結婚",
         "P.140",
         "日柱",
         "〔帝旺〕"},
        {"sexuality: the day stage alone",
         Sexuality,
         true,
         {.dayStage = Chousei},
         "SEX…あなたの官能は何に反応するか",
         "日柱",
         "〔長生〕のSEX",
         "P.152",
         nullptr,
         ""},
        {"sexuality: 絶 skips page 155",
         Sexuality,
         false,
         {.dayStage = Zetsu},
         "SEX…あなたの官能は何に反応するか",
         "日柱",
         "〔絶〕のSEX",
         "P.156",
         nullptr,
         ""},
        {"profession",
         Profession,
         false,
         {.monthStar = Shokujin},
         "適業…能力は何に発揮できるか",
         "月柱右",
         "A星の適業",
         "P.158",
         nullptr,
         ""},
        {"profession in classical notation",
         Profession,
         true,
         {.monthStar = Shokujin},
         "適業…能力は何に発揮できるか",
         "月柱右",
         "食神の適業",
         "P.158",
         nullptr,
         ""},
        {"wealth: a month star other than 比肩 or 劫財 has no second line",
         Wealth,
         false,
         {.monthStar = Henkan},
         "財運…お金はいつ恵まれるか",
         "月柱右",
         "E星の財運",
         "P.176",
         nullptr,
         ""},
        {"wealth: 比肩 sends on to the month stem",
         Wealth,
         false,
         {.monthStar = Hiken, .monthStemStar = Seikan},
         "財運…お金はいつ恵まれるか",
         "月柱右",
         "R星の財運",
         "P.181",
         "月柱左",
         "F星"},
        {"wealth: 劫財 then 比肩 sends on to the year",
         Wealth,
         false,
         {.monthStar = Gouzai, .monthStemStar = Hiken, .yearStar = Inju},
         "財運…お金はいつ恵まれるか",
         "月柱右",
         "S星の財運",
         "P.181",
         "月柱左",
         "R星　年柱右 H星"},
        {"wealth: the same in classical notation",
         Wealth,
         true,
         {.monthStar = Gouzai, .monthStemStar = Hiken, .yearStar = Inju},
         "財運…お金はいつ恵まれるか",
         "月柱右",
         "劫財の財運",
         "P.181",
         "月柱左",
         "比肩　年柱右 印綬"},
        {"wealth: the month stem alone in classical notation",
         Wealth,
         true,
         {.monthStar = Hiken, .monthStemStar = Seikan},
         "財運…お金はいつ恵まれるか",
         "月柱右",
         "比肩の財運",
         "P.181",
         "月柱左",
         "正官"},
        {"health: month star and month stage",
         Health,
         false,
         {.monthStar = Seizai, .monthStage = Kenroku},
         "健康…いつ注意すればいいか",
         "月柱右",
         "D星の健康",
         "P.202",
         "月柱",
         "〔建禄〕"},
        {"relationships",
         Relationships,
         true,
         {.monthStar = Inju},
         "人間関係…あなたに幸運をもたらす相手は",
         "月柱右",
         "印綬の人間関係",
         "P.219",
         nullptr,
         ""},
    };
    for (const Case& c : cases) {
        ChartRows rows;
        rows.readingIndex = c.entry;
        rows.stemNotation = c.classical;
        rows.inputs[0].name = u"山田";
        // Both rows are filled so that the lower row is built too and not left empty.
        rows.charts[0] = chartWith(c.stars);
        rows.charts[1] = chartWith(c.stars);
        const TopicReading reading = topicReading(rows);
        EXPECT_EQ(utf8(reading.caption), c.caption) << c.rule;
        EXPECT_EQ(utf8(reading.upper.title), "山田") << c.rule;
        EXPECT_EQ(utf8(reading.lower.title), "下段") << c.rule;
        for (const TopicRow* row : {&reading.upper, &reading.lower}) {
            EXPECT_EQ(utf8(row->firstLine), c.firstLine) << c.rule;
            EXPECT_EQ(utf8(row->secondLine), c.secondLine) << c.rule;
            EXPECT_EQ(utf8(row->page), c.page) << c.rule;
            EXPECT_TRUE(row->firstLabelShown) << c.rule;
            EXPECT_EQ(utf8(row->firstLabel), c.firstLabel) << c.rule;
            // The second label is shown exactly when the case names one. The wealth cases name one
            // only when the month star is 比肩 or 劫財.
            EXPECT_EQ(row->secondLabelShown, c.secondLabel != nullptr) << c.rule;
            if (c.secondLabel) {
                EXPECT_EQ(utf8(row->secondLabel), c.secondLabel) << c.rule;
            }
        }
    }
}

// Upper-only mode is checked for every topic entry, with no name entered, so the upper title falls
// back to 上段. The lower row must have empty texts and both labels hidden, even though its chart is
// filled.
TEST(TopicReading, UpperOnlyLeavesTheLowerHalfEmptyAndUnlabelled) {
    for (int entry : {Marriage, Sexuality, Profession, Wealth, Health, Relationships}) {
        ChartRows rows;
        rows.readingIndex = entry;
        rows.upperOnly = true;
        rows.charts[0] = chartWith({.monthStar = Shokujin});
        rows.charts[1] = chartWith({.monthStar = Shokujin});
        const TopicReading reading = topicReading(rows);
        EXPECT_EQ(utf8(reading.upper.title), "上段") << entry;
        EXPECT_FALSE(reading.upper.firstLine.empty()) << entry;
        EXPECT_FALSE(reading.upper.page.empty()) << entry;
        const TopicRow& lower = reading.lower;
        EXPECT_TRUE(lower.title.empty() && lower.firstLine.empty() && lower.secondLine.empty() && lower.page.empty())
            << entry;
        EXPECT_FALSE(lower.firstLabelShown) << entry;
        EXPECT_FALSE(lower.secondLabelShown) << entry;
    }
}

// Entries 3 to 6 and 8 to 9 map to their topics. Entries 0 to 2, Future (7) and the out-of-range
// values -1 and 10 give -1.
TEST(TopicReading, EntriesOfOtherReadingsHaveNoTopic) {
    struct Case {
        int entry;
        int topic;
    };
    const Case cases[] = {{0, -1},
                          {1, -1},
                          {2, -1},
                          {Marriage, TopicMarriage},
                          {Sexuality, TopicSexuality},
                          {Profession, TopicProfession},
                          {Wealth, TopicWealth},
                          {Future, -1},
                          {Health, TopicHealth},
                          {Relationships, TopicRelationships},
                          {-1, -1},
                          {10, -1}};
    for (const Case& c : cases) EXPECT_EQ(topicOfReading(c.entry), c.topic) << c.entry;

    // Opening the Future entry through `topicReading` gives an empty caption and an empty upper
    // row.
    ChartRows rows;
    rows.readingIndex = Future;
    const TopicReading reading = topicReading(rows);
    EXPECT_TRUE(reading.caption.empty());
    EXPECT_TRUE(reading.upper.title.empty() && reading.upper.firstLine.empty() && reading.upper.page.empty());
}

}  // namespace
}  // namespace kazane
