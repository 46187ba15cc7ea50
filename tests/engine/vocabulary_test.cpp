// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary tables: what other layers and the chart files rely on.
#include <gtest/gtest.h>

#include "engine/records.h"
#include "test_text.h"

namespace kazane {
namespace {

// An era name and a year within it map to a Gregorian year. 西暦 passes the year through, 令和 99
// still resolves (2117), and an unlisted name such as 天保 or "20" gives nullopt.
TEST(Vocabulary, GregorianYearOfEraAndCentury) {
    struct Case {
        std::u16string_view era;
        int yearInEra;
        std::optional<int> year;
    };
    const Case cases[] = {{u"西暦", 2001, 2001}, {u"明治", 1, 1868},       {u"西暦", 2199, 2199},
                          {u"昭和", 63, 1988},   {u"平成", 1, 1989},       {u"令和", 99, 2117},
                          {u"西暦", 1600, 1600}, {u"20", 1, std::nullopt}, {u"天保", 1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(gregorianYear(EnteredEra{std::u16string(c.era), c.yearInEra}), c.year) << c.yearInEra;
    // A default-constructed BirthInput must resolve to a valid year, 2001.
    EXPECT_EQ(gregorianYear(BirthInput{}.birth.era), 2001);  // the initial row
    // The last year of an era is the first of the next: both stay reachable.
    EXPECT_EQ(EraTable[0].baseYear + EraTable[0].yearsOffered - 1, EraTable[1].baseYear);
}

// Every mark must be a single UTF-16 unit. Yang stems reuse the plain element name, while yin
// stems must use a code from the five-unit range 0x328B–0x328F.
TEST(Vocabulary, ElementMarksAreSingleCharactersAndYinMarksAreCircled) {
    for (int stem = 0; stem < StemCount; ++stem) {
        const auto mark = StemElementMarks[static_cast<std::size_t>(stem)];
        ASSERT_EQ(mark.size(), 1u) << stem;
        if (isYangStem(stem)) {
            EXPECT_EQ(mark, ElementNames[static_cast<std::size_t>(stemElement(stem))]);
        } else {
            EXPECT_TRUE(mark[0] >= 0x328B && mark[0] <= 0x328F) << stem;
        }
    }
}

// Index 0 is skipped in both lists. In HourChoices that entry begins with U+3000 instead of a
// range.
TEST(Vocabulary, HourTextsUseTheFullWidthTilde) {
    for (std::size_t i = 1; i < HourTexts.size(); ++i)
        EXPECT_NE(HourTexts[i].find(u'\uFF5E'), std::u16string_view::npos);
    for (std::size_t i = 1; i < HourChoices.size(); ++i)
        EXPECT_NE(HourChoices[i].find(u'\uFF5E'), std::u16string_view::npos);
    EXPECT_EQ(HourChoices[0][0], u'\u3000');
    // The late-rat text must have its tilde at index 5.
    EXPECT_EQ(LateRatHourText.find(u'\uFF5E'), 5u);
}

// This spot-checks three branches (0, 6, 11) before walking the full table.
TEST(Vocabulary, MainHiddenStemIsTheLastStemOfEachBranch) {
    EXPECT_EQ(test::utf8(std::u16string{StemNames[static_cast<std::size_t>(MainHiddenStem[0])][0],
                                        StemNames[static_cast<std::size_t>(MainHiddenStem[6])][0],
                                        StemNames[static_cast<std::size_t>(MainHiddenStem[11])][0]}),
              "癸丁壬");
    // The whole table, branch then its main hidden stem.
    constexpr std::u16string_view Table = u"子癸丑己寅甲卯乙辰戊巳丙午丁未己申庚酉辛戌戊亥壬";
    // Table alternates branch and stem, so it is stepped by two. The ASSERT stops a misspelt
    // branch from indexing MainHiddenStem with −1.
    for (std::size_t at = 0; at < Table.size(); at += 2) {
        const Branch branch = test::branch(Table.substr(at, 1));
        ASSERT_GE(branch, 0);
        EXPECT_EQ(MainHiddenStem[static_cast<std::size_t>(branch)], test::stem(Table.substr(at + 1, 1)))
            << test::utf8(Table.substr(at, 2));
    }
}

}  // namespace
}  // namespace kazane
