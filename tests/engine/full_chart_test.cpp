// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart worked by hand: hidden stems with their days, 納音, 胎元 命宮 身宮, the relations
// within a chart and between two, the five elements and the stage energies.
//
// The births, their pillars read off `kazane-chart --classical DATE HH:MM` (year, month, day, hour,
// each stem branch hidden stem):
//   A 1980-04-09 07:30  庚申己 庚辰乙 壬子癸 甲辰戊   (清明 1980-04-05 00:15: day 4 of the 辰 month)
//   B 1986-03-14        丙寅戊 辛卯甲 丁巳丙 (hour unknown)   (啓蟄 1986-03-06 05:20: day 8)
//   D 1984-01-19        癸亥壬 乙丑己 壬子癸 (hour unknown)
//   E 1990-11-20 15:00  庚午丁 丁亥甲 己丑己 壬申庚
//   F 2000-01-20 21:30  己卯乙 丁丑己 丁丑己 辛亥壬
#include <gtest/gtest.h>

#include <string>

#include "engine/chart.h"
#include "engine/full_chart.h"
#include "engine/hidden_stem_table.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "test_text.h"

namespace kazane {
namespace {

using test::utf8;

struct Birth {
    int year, month, day, hourIndex;
    std::u16string_view pillars;  // as kazane-chart printed them
};
constexpr Birth BirthA = {1980, 4, 9, 5, u"庚申己 庚辰乙 壬子癸 甲辰戊"};
constexpr Birth BirthB = {1986, 3, 14, 0, u"丙寅戊 辛卯甲 丁巳丙"};
constexpr Birth BirthD = {1984, 1, 19, 0, u"癸亥壬 乙丑己 壬子癸"};
constexpr Birth BirthE = {1990, 11, 20, 9, u"庚午丁 丁亥甲 己丑己 壬申庚"};
constexpr Birth BirthF = {2000, 1, 20, 12, u"己卯乙 丁丑己 丁丑己 辛亥壬"};

// The chart of a birth, after checking that its pillars are still the ones worked from.
PersonChart chartOf(const Birth& birth) {
    const PersonChart chart = computeChart(birth.year, birth.month, birth.day, birth.hourIndex);
    std::u16string pillars;
    for (int at = 0; at < (birth.hourIndex > 0 ? PillarCount : PillarCount - 1); ++at) {
        if (at > 0) pillars += u" ";
        pillars += pillarText(pillarAt(chart.pillars, at), true);
    }
    EXPECT_EQ(utf8(pillars), utf8(birth.pillars));
    return chart;
}

std::u16string ganzhi(const Pillar& pillar) {
    return std::u16string(stemText(pillar.stem, true)) + std::u16string(branchText(pillar.branch));
}

// One line a relation: kind, the pillars joined by +, the characters.
std::u16string relationLines(const FullChart& full) {
    std::u16string lines;
    for (const PillarRelation& relation : full.relations) {
        lines += RelationKindNames[static_cast<std::size_t>(relation.kind)];
        std::u16string names, chars;
        for (int i = 0; i < relation.count; ++i) {
            const int at = relation.pillars[static_cast<std::size_t>(i)];
            const Pillar& pillar = pillarAt(full.pillars, at);
            names += (i > 0 ? u"+" : u"") + std::u16string(PillarNames[static_cast<std::size_t>(at)]);
            chars += relation.kind == RelationKind::StemCombination ? stemText(pillar.stem, true)
                                                                    : branchText(pillar.branch);
        }
        lines += u" " + names + u" " + chars + u"\n";
    }
    return lines;
}

TEST(ChartDetail, RelationsBetweenTheNatalPillars) {
    struct Case {
        const char* rule;
        Birth birth;
        std::u16string_view expected;
    };
    const Case cases[] = {
        // A: branches 申 辰 子 辰. 申子辰 is whole twice (年月日, 年日時), 辰 twice is no group; each
        // pair with the centre 子 is a 半会 (申子, 辰子, 子辰), 申辰 without it is none; 辰辰 is 自刑.
        // No stem pair of 庚 庚 壬 甲 combines, and no branch pair is 六合, 冲, 刑, 害 or 破.
        {"三合 keeps its 半会; 辰 twice is 自刑", BirthA,
         u"三合 年柱+月柱+日柱 申辰子\n三合 年柱+日柱+時柱 申子辰\n半会 年柱+日柱 申子\n半会 月柱+日柱 辰子\n"
         u"半会 日柱+時柱 子辰\n自刑 月柱+時柱 辰辰\n"},
        // B: 丙辛 is 干合; 寅巳 is both 刑 and 害; 寅卯 巳 hold no other pair (卯 with 辰 would be 害).
        // The hour is unknown: nothing names 時柱.
        {"寅巳 is 刑 and 害; no hour", BirthB, u"干合 年柱+月柱 丙辛\n刑 年柱+日柱 寅巳\n害 年柱+日柱 寅巳\n"},
        // D: 亥丑子 is the north's 方合 and 丑子 its 六合; 亥子 and 子丑 are no 半会 (different 三合 groups).
        {"方合 in any order", BirthD, u"支合 月柱+日柱 丑子\n方合 年柱+月柱+日柱 亥丑子\n"},
        // E: 庚午 丁亥 己丑 壬申: 丁壬 干合 (月時); 午丑 害 (丑午); 亥申 害 (申亥); none else.
        {"two 害 and a 干合 with the hour", BirthE, u"干合 月柱+時柱 丁壬\n害 年柱+日柱 午丑\n害 月柱+時柱 亥申\n"},
        // F: 己卯 丁丑 丁丑 辛亥: 卯亥 半会 (亥卯未 with its centre 卯); 丑丑 is no 自刑; 丁丁 and 丁辛 and
        // 己辛 do not combine; 丑亥 and 卯丑 are nothing.
        {"a branch twice that does not punish itself", BirthF, u"半会 年柱+時柱 卯亥\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const FullChart full = computeFullChart(chartOf(c.birth));
        EXPECT_EQ(utf8(relationLines(full)), utf8(c.expected));
    }
}

TEST(ChartDetail, HiddenStemsWithTheirDaysAndGods) {
    struct Expected {
        int pillar;
        std::u16string_view stem;
        std::u16string_view god;
        int from, to;
        bool chosen;
    };
    // A, day stem 壬 (yang water): 壬 比肩 癸 劫財 甲 食神 乙 傷官 丙 偏財 丁 正財 戊 偏官 己 正官 庚 偏印
    // 辛 印綬. 申 hides four stems: 己 days 0-7, 戊 8-10, 壬 11-13, 庚 from 14; the year table chose 己
    // before 4 月 25 日. The month's 辰 on day 4 chose 乙 (0-9); the day and hour show their 本気.
    const Expected expected[] = {
        {0, u"己", u"正官", 0, 7, true},    {0, u"戊", u"偏官", 8, 10, false},  {0, u"壬", u"比肩", 11, 13, false},
        {0, u"庚", u"偏印", 14, -1, false}, {1, u"乙", u"傷官", 0, 9, true},    {1, u"癸", u"劫財", 10, 12, false},
        {1, u"戊", u"偏官", 13, -1, false}, {2, u"壬", u"比肩", 0, 10, false},  {2, u"癸", u"劫財", 11, -1, true},
        {3, u"乙", u"傷官", 0, 9, false},   {3, u"癸", u"劫財", 10, 12, false}, {3, u"戊", u"偏官", 13, -1, true},
    };
    const FullChart full = computeFullChart(chartOf(BirthA));
    std::size_t next = 0;
    for (int at = 0; at < PillarCount; ++at) {
        const PillarDetail& detail = full.details[static_cast<std::size_t>(at)];
        for (int h = 0; h < detail.hiddenCount; ++h, ++next) {
            ASSERT_LT(next, std::size(expected));
            const Expected& e = expected[next];
            const HiddenStemDetail& hidden = detail.hidden[static_cast<std::size_t>(h)];
            SCOPED_TRACE(utf8(PillarNames[static_cast<std::size_t>(at)]) + " " + utf8(e.stem));
            EXPECT_EQ(at, e.pillar);
            EXPECT_EQ(hidden.stem, test::stem(e.stem));
            EXPECT_EQ(hidden.god, test::god(e.god));
            EXPECT_EQ(hidden.fromDay, e.from);
            EXPECT_EQ(hidden.toDay, e.to);
            EXPECT_EQ(hidden.chosen, e.chosen);
        }
    }
    EXPECT_EQ(next, std::size(expected));
}

TEST(ChartDetail, TheMonthTableEndsInTheMainStemAndItsDaysFollowOn) {
    for (Branch branch = 0; branch < BranchCount; ++branch) {
        const HiddenStemRow& row = MonthHiddenStems[static_cast<std::size_t>(branch)];
        SCOPED_TRACE(utf8(BranchNames[static_cast<std::size_t>(branch)]));
        EXPECT_EQ(row.spans[static_cast<std::size_t>(row.count - 1)].stem,
                  MainHiddenStem[static_cast<std::size_t>(branch)]);
        Pillar pillar{0, branch, -1};
        pillar.stem = branch % 2 == 0 ? 0 : 1;
        const PillarDetail detail = computeFullChart(PersonChart{{pillar, pillar, pillar, Pillar{}}}).details[0];
        ASSERT_EQ(detail.hiddenCount, row.count);
        for (int h = 0; h < detail.hiddenCount; ++h) {
            const HiddenStemDetail& hidden = detail.hidden[static_cast<std::size_t>(h)];
            // The calendar's month rule gives this stem on the first and the last day of its span.
            EXPECT_EQ(monthHiddenStem(branch, hidden.fromDay), hidden.stem) << h;
            if (hidden.toDay >= 0) {
                EXPECT_EQ(monthHiddenStem(branch, hidden.toDay), hidden.stem) << h;
                EXPECT_EQ(detail.hidden[static_cast<std::size_t>(h + 1)].fromDay, hidden.toDay + 1) << h;
            } else {
                EXPECT_EQ(h, detail.hiddenCount - 1);
                EXPECT_EQ(monthHiddenStem(branch, 31), hidden.stem);
            }
        }
    }
    EXPECT_EQ(MonthHiddenStems[8].count, 4);  // 申: 己 戊 壬 庚
}

// The traditional verse of 納音, two pillars to a name, in the order of the sixty.
constexpr std::u16string_view NayinVerse[30] = {
    u"甲子乙丑海中金", u"丙寅丁卯炉中火", u"戊辰己巳大林木", u"庚午辛未路傍土", u"壬申癸酉剣鋒金", u"甲戌乙亥山頭火",
    u"丙子丁丑澗下水", u"戊寅己卯城頭土", u"庚辰辛巳白鑞金", u"壬午癸未楊柳木", u"甲申乙酉井泉水", u"丙戌丁亥屋上土",
    u"戊子己丑霹靂火", u"庚寅辛卯松柏木", u"壬辰癸巳長流水", u"甲午乙未砂中金", u"丙申丁酉山下火", u"戊戌己亥平地木",
    u"庚子辛丑壁上土", u"壬寅癸卯金箔金", u"甲辰乙巳覆燈火", u"丙午丁未天河水", u"戊申己酉大駅土", u"庚戌辛亥釵釧金",
    u"壬子癸丑桑柘木", u"甲寅乙卯大渓水", u"丙辰丁巳沙中土", u"戊午己未天上火", u"庚申辛酉石榴木", u"壬戌癸亥大海水",
};

TEST(ChartDetail, NayinOfEveryPillar) {
    for (const std::u16string_view line : NayinVerse)
        for (std::size_t i = 0; i < 2; ++i) {
            const Stem stem = test::stem(line.substr(2 * i, 1));
            const Branch branch = test::branch(line.substr(2 * i + 1, 1));
            EXPECT_EQ(NayinNames[static_cast<std::size_t>(nayinIndex(sexagenaryIndex(stem, branch)))], line.substr(4))
                << utf8(line) << i;
        }
    // A's pillars: 庚申 石榴木, 庚辰 白鑞金, 壬子 桑柘木, 甲辰 覆燈火.
    const FullChart full = computeFullChart(chartOf(BirthA));
    const std::u16string_view names[] = {u"石榴木", u"白鑞金", u"桑柘木", u"覆燈火"};
    for (std::size_t at = 0; at < PillarCount; ++at)
        EXPECT_EQ(utf8(NayinNames[static_cast<std::size_t>(full.details[at].nayin)]), utf8(names[at]));
}

TEST(ChartDetail, ConceptionAndThePalaces) {
    // 胎元: month stem + 1, month branch + 3. 命宮: month and hour numbered 寅 = 1 … 丑 = 12, s their
    // sum, the palace 14 − s (26 − s from 14 on). 身宮: month (寅 = 1) + hour (子 = 1), less 12 above
    // 12. Both stems by 五虎遁 from the year stem (乙・庚 years: 戊寅, 甲・己: 丙寅, 丙・辛: 庚寅 …).
    struct Case {
        const char* working;
        Birth birth;
        std::u16string_view conception, life, body;
    };
    const Case cases[] = {
        {"A 庚年 辰月 辰時: 胎元 辛未; s = 3 + 3 = 6 → 8 酉; 身 3 + 5 = 8 酉; 戊寅 … 乙酉", BirthA, u"辛未", u"乙酉",
         u"乙酉"},
        {"E 庚年 亥月 申時: 胎元 戊寅; s = 10 + 7 = 17 → 9 戌 丙戌; 身 10 + 9 = 19 → 7 申 甲申", BirthE, u"戊寅",
         u"丙戌", u"甲申"},
        {"F 己年 丑月 亥時: 胎元 戊辰; s = 12 + 10 = 22 → 4 巳 己巳; 身 12 + 12 = 24 → 12 丑, the twelfth "
         "month's 丁丑",
         BirthF, u"戊辰", u"己巳", u"丁丑"},
        {"B without an hour: 胎元 壬午 only", BirthB, u"壬午", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        const FullChart full = computeFullChart(chartOf(c.birth));
        EXPECT_EQ(utf8(ganzhi(full.conception)), utf8(c.conception));
        EXPECT_EQ(utf8(ganzhi(full.lifePalace)), utf8(c.life));
        EXPECT_EQ(utf8(ganzhi(full.bodyPalace)), utf8(c.body));
    }
}

TEST(ChartDetail, FiveElementsAndStageEnergies) {
    struct Case {
        const char* working;
        Birth birth;
        ElementCounts visible, withHidden;
        std::array<int, PillarCount> energies;
        int total;
        EnergyBand band;
    };
    const Case cases[] = {
        // A: stems 庚金 庚金 壬水 甲木, branches 申金 辰土 子水 辰土; hidden 申 己戊壬庚, 辰 乙癸戊, 子 壬癸,
        // 辰 乙癸戊. 壬 stages: 申 長生 9, 辰 墓 5, 子 帝旺 12, 辰 墓 5; 9 + 5 + 12 = 26 強.
        {"A", BirthA, {1, 0, 2, 3, 2}, {3, 0, 6, 4, 7}, {9, 5, 12, 5}, 26, EnergyBand::Strong},
        // B: stems 丙火 辛金 丁火, branches 寅木 卯木 巳火; hidden 寅 戊丙甲, 卯 甲乙, 巳 戊庚丙. 丁 stages
        // (backward from 長生 at 酉): 寅 死 2, 卯 病 4, 巳 帝旺 12; 18 中.
        {"B, six characters without the hour",
         BirthB,
         {2, 3, 0, 1, 0},
         {5, 5, 2, 2, 0},
         {2, 4, 12, -1},
         18,
         EnergyBand::Middle},
        // E: stems 庚金 丁火 己土 壬水, branches 午火 亥水 丑土 申金; hidden 午 丙己丁, 亥 戊甲壬, 丑 癸辛己,
        // 申 己戊壬庚. 己 stages (長生 at 酉, backward): 午 建禄 11, 亥 胎 3, 丑 墓 5, 申 沐浴 7; 19 中.
        {"E", BirthE, {0, 2, 2, 2, 2}, {1, 4, 7, 4, 5}, {11, 3, 5, 7}, 19, EnergyBand::Middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.working);
        const FullChart full = computeFullChart(chartOf(c.birth));
        EXPECT_EQ(full.visibleElements, c.visible);
        EXPECT_EQ(full.elementsWithHidden, c.withHidden);
        EXPECT_EQ(full.energies, c.energies);
        EXPECT_EQ(full.energyTotal, c.total);
        EXPECT_EQ(full.energyBand, c.band);
    }
    // The bands' edges: 20 and above 強, 10 and below 弱.
    EXPECT_EQ(energyBandOf(20), EnergyBand::Strong);
    EXPECT_EQ(energyBandOf(19), EnergyBand::Middle);
    EXPECT_EQ(energyBandOf(11), EnergyBand::Middle);
    EXPECT_EQ(energyBandOf(10), EnergyBand::Weak);
    // Every stage's energy, by name.
    const std::u16string_view energies[][2] = {{u"帝旺", u"12"}, {u"建禄", u"11"}, {u"冠帯", u"10"}, {u"長生", u"9"},
                                               {u"衰", u"8"},    {u"沐浴", u"7"},  {u"養", u"6"},    {u"墓", u"5"},
                                               {u"病", u"4"},    {u"胎", u"3"},    {u"死", u"2"},    {u"絶", u"1"}};
    for (const auto& row : energies) {
        Stage stage = -1;
        for (Stage s = 0; s < StageCount; ++s)
            if (StageNames[static_cast<std::size_t>(s)] == row[0]) stage = s;
        EXPECT_EQ(decimalText(stageEnergy(stage)), row[1]) << utf8(row[0]);
    }
}

TEST(ChartDetail, UnknownHourLeavesTheHourOut) {
    const FullChart full = computeFullChart(chartOf(BirthB));
    EXPECT_FALSE(full.hourKnown);
    EXPECT_EQ(full.details[3].hiddenCount, 0);
    EXPECT_EQ(full.details[3].nayin, -1);
    EXPECT_EQ(full.lifePalace.branch, -1);
    EXPECT_EQ(full.bodyPalace.branch, -1);
    for (const PillarRelation& relation : full.relations)
        for (int i = 0; i < relation.count; ++i) EXPECT_NE(relation.pillars[static_cast<std::size_t>(i)], 3);
    int characters = 0;
    for (const int count : full.visibleElements) characters += count;
    EXPECT_EQ(characters, 6);
}

// A against B: stems 庚 庚 壬 甲 / 丙 辛 丁, branches 申 辰 子 辰 / 寅 卯 巳.
// 干合 壬丁 (日日). 支合 申巳 (年日). 半会: no 三合 group holds a branch of each with its centre. 冲 申寅
// (年年). 刑 申寅 (年年), 申巳 (年日), 子卯 (日月). No branch in both, so no 自刑. 害 辰卯 (月月, 時月).
// 破 申巳 (年日). B's hour is unknown and takes no part.
TEST(ChartDetail, RelationsBetweenTwoPersons) {
    const FourPillars a = chartOf(BirthA).pillars;
    const FourPillars b = chartOf(BirthB).pillars;
    std::u16string lines;
    for (const MutualRelation& relation : mutualRelations(a, b)) {
        const Pillar& mine = pillarAt(a, relation.first);
        const Pillar& theirs = pillarAt(b, relation.second);
        const bool stems = relation.kind == RelationKind::StemCombination;
        lines += std::u16string(RelationKindNames[static_cast<std::size_t>(relation.kind)]) + u" " +
                 std::u16string(PillarNames[static_cast<std::size_t>(relation.first)]) + u" " +
                 std::u16string(PillarNames[static_cast<std::size_t>(relation.second)]) + u" " +
                 std::u16string(stems ? stemText(mine.stem, true) : branchText(mine.branch)) +
                 std::u16string(stems ? stemText(theirs.stem, true) : branchText(theirs.branch)) + u"\n";
    }
    EXPECT_EQ(
        utf8(lines),
        utf8(u"干合 日柱 日柱 壬丁\n支合 年柱 日柱 申巳\n冲 年柱 年柱 申寅\n刑 年柱 年柱 申寅\n刑 年柱 日柱 申巳\n"
             u"刑 日柱 月柱 子卯\n害 月柱 月柱 辰卯\n害 時柱 月柱 辰卯\n破 年柱 日柱 申巳\n"));

    // The other way round the same relations hold, each pair turned about.
    const std::vector<MutualRelation> forward = mutualRelations(a, b);
    const std::vector<MutualRelation> backward = mutualRelations(b, a);
    ASSERT_EQ(forward.size(), backward.size());
    for (const MutualRelation& relation : forward) {
        bool found = false;
        for (const MutualRelation& other : backward)
            found = found ||
                    (other.kind == relation.kind && other.first == relation.second && other.second == relation.first);
        EXPECT_TRUE(found) << static_cast<int>(relation.kind) << relation.first << relation.second;
    }
}

TEST(ChartDetail, SelfPunishmentBetweenTwoPersonsNeedsTheSameBranch) {
    // A against itself: its 辰 of 月柱 and 時柱 meet in four pairs (月月, 月時, 時月, 時時); its 子 meets 子
    // too, but 子 does not punish itself.
    const FourPillars a = chartOf(BirthA).pillars;
    int selfPunishments = 0;
    for (const MutualRelation& relation : mutualRelations(a, a))
        if (relation.kind == RelationKind::SelfPunishment) {
            ++selfPunishments;
            EXPECT_TRUE(relation.first == 1 || relation.first == 3);
            EXPECT_TRUE(relation.second == 1 || relation.second == 3);
        }
    EXPECT_EQ(selfPunishments, 4);
}

}  // namespace
}  // namespace kazane
