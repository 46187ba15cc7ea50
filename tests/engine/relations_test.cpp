// SPDX-License-Identifier: GPL-3.0-or-later
// The relations of stems and branches against the tables of the manuals, written out in kanji.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/relations.h"
#include "test_text.h"

namespace kazane {
namespace {

using test::branch;
using test::stem;
using test::utf8;
using namespace std::string_view_literals;

// Takes one UTF-16 unit; every kanji in these tables is a single unit, so index k is the k-th
// character.
std::u16string_view at(std::u16string_view text, std::size_t index) { return text.substr(index, 1); }

// wrapIndex maps any integer into [0, n): -1 and -13 both give 11, and 12 gives 0. The year cases
// reach year 0 and year -1, so yearStem and yearBranch must also wrap below zero: 0 is 庚申 and -1,
// one step back, is 己未.
TEST(Relations, WrapAroundAndTheYearsOfTheCycles) {
    EXPECT_EQ(wrapIndex(-1, 12), 11);
    EXPECT_EQ(wrapIndex(-13, 12), 11);
    EXPECT_EQ(wrapIndex(12, 12), 0);
    EXPECT_EQ(stepStem(0, -1), 9);
    EXPECT_EQ(stepBranch(11, 1), 0);
    struct Case {
        int year;
        std::u16string_view pillar;
    };
    // 1600 and 2199 also appear in the luck tests as the edges of the term table's years.
    const Case cases[] = {{1984, u"甲子"}, {2024, u"甲辰"}, {1600, u"庚子"},
                          {2199, u"己亥"}, {0, u"庚申"},    {-1, u"己未"}};
    for (const Case& c : cases) {
        EXPECT_EQ(yearStem(c.year), stem(at(c.pillar, 0))) << c.year;
        EXPECT_EQ(yearBranch(c.year), branch(at(c.pillar, 1))) << c.year;
    }
}

// 六十干支 in order, ten to a line: each line is one decade (旬), followed by its void branches.
constexpr std::u16string_view Decades[6][2] = {
    {u"甲子乙丑丙寅丁卯戊辰己巳庚午辛未壬申癸酉", u"戌亥"}, {u"甲戌乙亥丙子丁丑戊寅己卯庚辰辛巳壬午癸未", u"申酉"},
    {u"甲申乙酉丙戌丁亥戊子己丑庚寅辛卯壬辰癸巳", u"午未"}, {u"甲午乙未丙申丁酉戊戌己亥庚子辛丑壬寅癸卯", u"辰巳"},
    {u"甲辰乙巳丙午丁未戊申己酉庚戌辛亥壬子癸丑", u"寅卯"}, {u"甲寅乙卯丙辰丁巳戊午己未庚申辛酉壬戌癸亥", u"子丑"},
};

TEST(Relations, SixtyPillarsTheirStepsAndTheirVoidBranches) {
    for (int index = 0; index < SexagenaryCount; ++index) {
        // index / 10 picks the decade and index % 10 * 2 the offset of the two-unit name. For
        // example, index 25 is decade 2 at offset 10, which is 己丑.
        const auto& decade = Decades[index / 10];
        const std::u16string_view name = decade[0].substr(static_cast<std::size_t>(index % 10) * 2, 2);
        SCOPED_TRACE(utf8(name));
        const Stem s = stem(at(name, 0));
        const Branch b = branch(at(name, 1));
        EXPECT_EQ(sexagenaryIndex(s, b), index);
        EXPECT_EQ(sexagenaryStem(index), s);
        EXPECT_EQ(sexagenaryBranch(index), b);
        // Stepping wraps both ways: from 59 forward gives 0, and from 0 back gives 59, computed
        // here as (0 + 59) % 60. A step of 120, two whole cycles, returns the same index.
        EXPECT_EQ(stepSexagenary(index, 1), (index + 1) % 60);
        EXPECT_EQ(stepSexagenary(index, -1), (index + 59) % 60);
        EXPECT_EQ(stepSexagenary(index, 120), index);
        // The void pair depends only on the decade, so every pillar of a line must yield that
        // line's two branches in the listed order.
        const VoidBranches empty = voidBranches(s, b);
        EXPECT_EQ(empty.first, branch(at(decade[1], 0)));
        EXPECT_EQ(empty.second, branch(at(decade[1], 1)));
    }
    // A stem and a branch of unlike parity never meet in the cycle, and -1 stands for the unknown
    // hour. Both give -1 instead of an index.
    EXPECT_EQ(sexagenaryIndex(0, 1), -1);   // 甲丑 is no pillar
    EXPECT_EQ(sexagenaryIndex(-1, 0), -1);  // an unknown hour
}

// 五虎遁 as the manuals tabulate it: the twelve months from 寅 to 丑 for each pair of year stems.
constexpr std::u16string_view MonthsOfYearStems[5][2] = {
    {u"甲己", u"丙寅丁卯戊辰己巳庚午辛未壬申癸酉甲戌乙亥丙子丁丑"},
    {u"乙庚", u"戊寅己卯庚辰辛巳壬午癸未甲申乙酉丙戌丁亥戊子己丑"},
    {u"丙辛", u"庚寅辛卯壬辰癸巳甲午乙未丙申丁酉戊戌己亥庚子辛丑"},
    {u"丁壬", u"壬寅癸卯甲辰乙巳丙午丁未戊申己酉庚戌辛亥壬子癸丑"},
    {u"戊癸", u"甲寅乙卯丙辰丁巳戊午己未庚申辛酉壬戌癸亥甲子乙丑"},
};

// The two stems of a row share all twelve months, so each month is checked under both. The
// pillar's second unit is the month branch passed in, and its first is the expected stem.
TEST(Relations, MonthStemsFollowTheYearStem) {
    for (const auto& row : MonthsOfYearStems) {
        for (std::size_t month = 0; month < 12; ++month) {
            const std::u16string_view pillar = row[1].substr(month * 2, 2);
            for (std::size_t year = 0; year < 2; ++year) {
                SCOPED_TRACE(utf8(at(row[0], year)) + " " + utf8(pillar));
                EXPECT_EQ(monthStemOfYear(stem(at(row[0], year)), branch(at(pillar, 1))), stem(at(pillar, 0)));
            }
        }
    }
}

// Order-free lookup: a pair matches whether it is written first-second or second-first.
bool listed(std::initializer_list<std::u16string_view> pairs, std::u16string_view first, std::u16string_view second) {
    for (std::u16string_view pair : pairs)
        if ((at(pair, 0) == first && at(pair, 1) == second) || (at(pair, 0) == second && at(pair, 1) == first))
            return true;
    return false;
}

// Every ordered pair of the ten stems is checked, so combiningStem and clashingStem must be
// symmetric. They must name exactly the listed partner and nothing else.
TEST(Relations, StemCombinationsAndClashes) {
    const auto combinations = {u"甲己"sv, u"乙庚"sv, u"丙辛"sv, u"丁壬"sv, u"戊癸"sv};
    const auto clashes = {u"甲庚"sv, u"乙辛"sv, u"丙壬"sv, u"丁癸"sv};
    for (Stem first = 0; first < StemCount; ++first) {
        const std::u16string_view a = StemNames[static_cast<std::size_t>(first)];
        for (Stem second = 0; second < StemCount; ++second) {
            const std::u16string_view b = StemNames[static_cast<std::size_t>(second)];
            EXPECT_EQ(combiningStem(first) == second, listed(combinations, a, b)) << utf8(a) << utf8(b);
            EXPECT_EQ(clashingStem(first) == second, listed(clashes, a, b)) << utf8(a) << utf8(b);
        }
    }
    // 戊 and 己 have no clashing stem and must return -1.
    EXPECT_EQ(clashingStem(stem(u"戊")), -1);
    EXPECT_EQ(clashingStem(stem(u"己")), -1);
}

// Each row is one branch followed by five partners. The punishment column is not symmetric: 子
// punishes 卯, while 卯 punishes 子.
TEST(Relations, TheBranchPartnersOfEachBranch) {
    // Branch, then its partner in 六合, 冲, 害, 破, and the branch it punishes (刑).
    constexpr std::u16string_view Table[BranchCount] = {
        u"子丑午未酉卯", u"丑子未午辰戌", u"寅亥申巳亥巳", u"卯戌酉辰午子", u"辰酉戌卯丑辰", u"巳申亥寅申申",
        u"午未子丑卯午", u"未午丑子戌丑", u"申巳寅亥巳寅", u"酉辰卯戌子酉", u"戌卯辰酉未未", u"亥寅巳申寅亥",
    };
    for (const std::u16string_view row : Table) {
        SCOPED_TRACE(utf8(row));
        const Branch b = branch(at(row, 0));
        EXPECT_EQ(combiningBranch(b), branch(at(row, 1)));
        EXPECT_EQ(clashingBranch(b), branch(at(row, 2)));
        EXPECT_EQ(harmingBranch(b), branch(at(row, 3)));
        EXPECT_EQ(destroyingBranch(b), branch(at(row, 4)));
        EXPECT_EQ(punishedBranch(b), branch(at(row, 5)));
        // Only 辰, 午, 酉 and 亥 punish themselves, and their rows list the branch itself in the last
        // column.
        EXPECT_EQ(isSelfPunishing(b), std::u16string_view(u"辰午酉亥").find(row[0]) != std::u16string_view::npos);
    }
    EXPECT_TRUE(isPunishment(branch(u"卯"), branch(u"子")));
    EXPECT_TRUE(isPunishment(branch(u"申"), branch(u"寅")));
    // 午 is self-punishing, so 午 with 午 counts. 子 with 子 does not, because 子's punished branch is
    // 卯.
    EXPECT_TRUE(isPunishment(branch(u"午"), branch(u"午")));
    EXPECT_FALSE(isPunishment(branch(u"子"), branch(u"子")));
    // 寅 and 亥 are partners in 六合 and 破 but not in 刑, whose partner for 寅 is 巳.
    EXPECT_FALSE(isPunishment(branch(u"寅"), branch(u"亥")));
    // An unknown branch, -1, is never a punishment.
    EXPECT_FALSE(isPunishment(-1, branch(u"卯")));
}

// Every set of three different branches, checked against the groups a manual lists.
TEST(Relations, GroupsOfThreeBranches) {
    struct Group {
        std::u16string_view branches;
        std::u16string_view element;
    };
    const Group threeHarmonies[] = {{u"申子辰", u"水"}, {u"亥卯未", u"木"}, {u"寅午戌", u"火"}, {u"巳酉丑", u"金"}};
    const Group directions[] = {{u"寅卯辰", u"木"}, {u"巳午未", u"火"}, {u"申酉戌", u"金"}, {u"亥子丑", u"水"}};
    const std::u16string_view threePunishments[] = {u"寅巳申", u"丑戌未"};
    // Matches a branch by the first unit of its name within the group's text.
    auto member = [](std::u16string_view group, Branch b) {
        return group.find(BranchNames[static_cast<std::size_t>(b)][0]) != std::u16string_view::npos;
    };
    auto whole = [&member](std::u16string_view group, Branch a, Branch b, Branch c) {
        return member(group, a) && member(group, b) && member(group, c);
    };
    // All 12 × 11 × 10 ordered triples of distinct branches are checked, so each group test must
    // ignore the order of its arguments.
    for (Branch a = 0; a < BranchCount; ++a)
        for (Branch b = 0; b < BranchCount; ++b)
            for (Branch c = 0; c < BranchCount; ++c) {
                if (a == b || b == c || a == c) continue;
                bool harmony = false, direction = false, punishment = false;
                // The expected answer is true if the triple fills any one listed group entirely.
                for (const Group& g : threeHarmonies) harmony = harmony || whole(g.branches, a, b, c);
                for (const Group& g : directions) direction = direction || whole(g.branches, a, b, c);
                for (std::u16string_view g : threePunishments) punishment = punishment || whole(g, a, b, c);
                EXPECT_EQ(isThreeHarmony(a, b, c), harmony) << a << b << c;
                EXPECT_EQ(isDirectionalHarmony(a, b, c), direction) << a << b << c;
                EXPECT_EQ(isThreePunishment(a, b, c), punishment) << a << b << c;
            }
    // 子, 子 and 辰 would pass the member check against 申子辰, so the function itself must reject a
    // repeated branch.
    EXPECT_FALSE(isThreeHarmony(0, 0, 4));  // one branch twice is no group
    for (const Group& g : threeHarmonies)
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(ElementNames[static_cast<std::size_t>(threeHarmonyElement(branch(at(g.branches, i))))],
                      g.element);
            // The centre is the middle branch as listed: 子, 卯, 午 or 酉.
            EXPECT_EQ(isThreeHarmonyCentre(branch(at(g.branches, i))), i == 1) << utf8(g.branches) << i;
        }
    for (const Group& g : directions)
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(ElementNames[static_cast<std::size_t>(directionElement(branch(at(g.branches, i))))], g.element);
}

// Each listed half pairs a group's centre with one other member. Pairs of the two outer members,
// such as 申 and 辰, must be false, and both argument orders are checked.
TEST(Relations, HalfHarmoniesHoldTheCentreOfTheirGroup) {
    const auto halves = {u"申子"sv, u"子辰"sv, u"亥卯"sv, u"卯未"sv, u"寅午"sv, u"午戌"sv, u"巳酉"sv, u"酉丑"sv};
    for (Branch a = 0; a < BranchCount; ++a)
        for (Branch b = 0; b < BranchCount; ++b)
            EXPECT_EQ(isHalfHarmony(a, b), listed(halves, BranchNames[static_cast<std::size_t>(a)],
                                                  BranchNames[static_cast<std::size_t>(b)]))
                << a << "," << b;
}

TEST(Relations, MonthStemsOfAYearByTheFiveTigers) {
    // 五虎遁: 甲己之年丙作首, 乙庚之歳戊為頭, 丙辛必定尋庚起, 丁壬壬位順行流, 戊癸何方覓, 甲寅之上好追求.
    // Each year stem with its 寅 month's stem and its 丑 month's, the twelfth month, eleven stems on.
    constexpr std::u16string_view Table[] = {u"甲丙丁", u"乙戊己", u"丙庚辛", u"丁壬癸", u"戊甲乙",
                                             u"己丙丁", u"庚戊己", u"辛庚辛", u"壬壬癸", u"癸甲乙"};
    for (const std::u16string_view row : Table) {
        SCOPED_TRACE(utf8(row));
        EXPECT_EQ(monthStemOfYear(stem(at(row, 0)), branch(u"寅")), stem(at(row, 1)));
        EXPECT_EQ(monthStemOfYear(stem(at(row, 0)), branch(u"丑")), stem(at(row, 2)));
        // The 子 month is the eleventh, so its stem is one step before that of the 丑 month. For 甲,
        // 丁 minus one step gives 丙.
        EXPECT_EQ(monthStemOfYear(stem(at(row, 0)), branch(u"子")), stepStem(stem(at(row, 2)), -1));
    }
}

TEST(Relations, HandbookOrderStartsAt食神) {
    constexpr std::u16string_view Order = u"食神傷官偏財正財偏官正官偏印印綬比肩劫財";
    // handbookOrder gives each god's position in Order. Each name takes two units, so the position
    // times 2 is the offset of the name.
    for (TenGod god = 0; god < TenGodCount; ++god)
        EXPECT_EQ(Order.substr(static_cast<std::size_t>(handbookOrder(god)) * 2, 2),
                  TenGodNames[static_cast<std::size_t>(god)])
            << god;
}

}  // namespace
}  // namespace kazane
