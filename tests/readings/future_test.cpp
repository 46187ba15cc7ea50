// SPDX-License-Identifier: GPL-3.0-or-later
// The future reading's builders: yearly symbol codes and pictures, column labels, and the
// texts of the two persons.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/calendar.h"
#include "readings/future.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

using test::stem;
using test::utf8;

// 比肩 劫財 食神 偏官 偏印 印綬
constexpr TenGod Hiken = 0, Gouzai = 1, Shokujin = 2, Henkan = 6, Henin = 8, Inju = 9;

// The symbols of one picture in drawing order: stars, diamond, heart.
std::string pictureText(YearSymbolCode code) {
    // The symbols are appended in drawing order, so a picture with stars, a diamond and a heart
    // reads as those symbols in that order.
    std::u16string text;
    for (const PlacedSymbol& symbol : yearSymbolPicture(code)) text += symbol.symbol;
    return utf8(text);
}

// Only the day stems and month hidden-stem stars are set; every other field keeps its default.
// These are the inputs that yearSymbolCodes receives in the tests below.
ChartRows rowsWith(Stem upperDay, TenGod upperStar, Stem lowerDay, TenGod lowerStar) {
    ChartRows rows;
    rows.charts[0].pillars.day.stem = upperDay;
    rows.charts[0].monthHiddenGod = upperStar;
    rows.charts[1].pillars.day.stem = lowerDay;
    rows.charts[1].monthHiddenGod = lowerStar;
    return rows;
}

// The columns run from 2024 to 2029, with year stems 甲 to 己. For a 甲 day these are 比肩 to 正財, so
// the expected pictures are the first six cells of the 食神 row in the whole table below.
TEST(YearlySymbols, SixYearsOfOnePersonFromTheRightmostColumn) {
    // 甲 day, 食神 month star, 2024: the years 甲 … 己 are the stars 比肩 … 正財.
    const auto codes = yearSymbolCodes(2024, stem(u"甲"), Shokujin);
    const char* expected[] = {"☆☆☆♢", "☆☆", "☆", "★♥", "☆☆☆♢", "☆☆☆♢"};
    // The expected array holds one picture per column, starting at 2024.
    for (int k = 0; k < FutureYearCount; ++k)
        EXPECT_EQ(pictureText(codes[static_cast<std::size_t>(k)]), expected[k]) << "column " << k + 1;
}

TEST(YearlySymbols, YinDayStemCountsTheYearStarFromItsOwnPolarity) {
    // A 甲 year is 劫財 for an 乙 day and 比肩 for a 甲 day; a 乙 year the other way round.
    struct Case {
        int year;
        const char16_t* dayStem;
        TenGod yearStar;
    };
    // A yin day counts from its own polarity. For an 乙 day, 2033 (a 癸 year) is 偏印. For a 庚 day,
    // 2026 (a 丙 year) is 偏官. For a 癸 day, 2022 (a 壬 year) is 劫財.
    const Case cases[] = {
        {2024, u"乙", Gouzai}, {2025, u"乙", Hiken},  {2024, u"甲", Hiken},  {2025, u"甲", Gouzai},
        {2033, u"乙", Henin},  {2026, u"庚", Henkan}, {2022, u"癸", Gouzai},
    };
    // For every month star, the first column must equal the table cell at that month star and the
    // listed year star. The year star therefore alone decides which cell of the row is used.
    for (const Case& c : cases)
        for (TenGod monthStar = 0; monthStar < TenGodCount; ++monthStar)
            EXPECT_EQ(yearSymbolCodes(c.year, stem(c.dayStem), monthStar)[0],
                      YearlySymbolTable[static_cast<std::size_t>(monthStar)][static_cast<std::size_t>(c.yearStar)])
                << c.year << " day " << utf8(c.dayStem) << " month star " << monthStar;
}

TEST(YearlySymbols, YearStemIsTheYearPillarsStemAfterRisingSpring) {
    // The calendar's year pillar on 1 June, well after 立春, names the same stem every year.
    for (int year = 1600; year <= 2599; ++year) {
        FourPillars pillars;
        computeDatePillars(year, 6, 1, pillars);
        // ASSERT stops at the first year that differs instead of reporting every later one.
        ASSERT_EQ(yearStem(year), pillars.year.stem) << year;
    }
    EXPECT_EQ(yearStem(0), stem(u"庚"));  // the start year of an unreadable clock
}

TEST(YearlySymbols, PicturePlacesStarsInARightColumnAndTheOthersInTheFirstRow) {
    struct Case {
        YearSymbolCode code;
        // Each symbol is its text followed by its x and y. Stars stand at x 51, with y stepping by
        // 22 from −4. The diamond is at x 29 and the heart at x 7, both on the first row at y −4.
        std::vector<std::tuple<std::u16string, int, int>> symbols;
    };
    const Case cases[] = {
        {0x000, {{u"★", 51, -4}, {u"★", 51, 18}, {u"★", 51, 40}}},
        {0x522, {{u"☆", 51, -4}, {u"☆", 51, 18}, {u"☆", 51, 40}, {u"♢", 29, -4}, {u"♡", 7, -4}}},
        {0x111, {{u"★", 51, -4}, {u"★", 51, 18}, {u"♦", 29, -4}, {u"♥", 7, -4}}},
        // Without a diamond the heart takes the diamond's place.
        {0x301, {{u"☆", 51, -4}, {u"♥", 29, -4}}},
        {0x202, {{u"★", 51, -4}, {u"♡", 29, -4}}},
        {0x410, {{u"☆", 51, -4}, {u"☆", 51, 18}, {u"♦", 29, -4}}},
    };
    for (const Case& c : cases) {
        const auto picture = yearSymbolPicture(c.code);
        // The size is asserted first, so the loop below never indexes past either list.
        ASSERT_EQ(picture.size(), c.symbols.size()) << std::hex << c.code;
        for (std::size_t i = 0; i < picture.size(); ++i) {
            const auto& [symbol, x, y] = c.symbols[i];
            EXPECT_EQ(utf8(picture[i].symbol), utf8(symbol)) << std::hex << c.code << " #" << i;
            EXPECT_EQ(picture[i].x, x) << std::hex << c.code << " #" << i;
            EXPECT_EQ(picture[i].y, y) << std::hex << c.code << " #" << i;
        }
    }
}

// The whole table as the handbook draws it: rows by the month star, columns by the year star,
// both 比肩 … 印綬.
TEST(YearlySymbols, TheWholeTableAsItsPictures) {
    struct Row {
        std::u16string_view monthStar;
        // The pictures are in year-star order 比肩 … 印綬, so the index equals the TenGod value.
        std::u16string_view pictures[TenGodCount];
    };
    const Row rows[] = {
        {u"比肩", {u"☆", u"★", u"☆☆☆♢♡", u"★", u"★★", u"☆☆☆♢", u"★★", u"☆☆☆♡", u"★♥", u"☆☆☆♢♡"}},
        {u"劫財", {u"★♦♥", u"★★", u"☆☆☆♢♡", u"★♦", u"☆♢", u"★★♦", u"☆♡", u"★★♥", u"★", u"☆♢♡"}},
        {u"食神", {u"☆☆☆♢", u"☆☆", u"☆", u"★♥", u"☆☆☆♢", u"☆☆☆♢", u"★", u"☆☆☆♡", u"★★♦♥", u"☆☆♢♡"}},
        {u"傷官", {u"★", u"★★♦", u"★", u"★★♦", u"☆☆♢", u"☆☆☆♢", u"★♡", u"★★♥", u"★♥", u"★♡"}},
        {u"偏財", {u"★★♦", u"★", u"☆☆☆♢", u"☆☆", u"☆♢", u"☆☆", u"☆", u"☆☆♡", u"☆", u"☆☆♢♡"}},
        {u"正財", {u"☆☆", u"★★♦", u"☆☆☆♢", u"☆☆", u"☆♢", u"☆☆♢", u"☆♡", u"☆☆☆♡", u"☆♥", u"★"}},
        {u"偏官", {u"★", u"☆", u"★♥", u"★★♥", u"★♦", u"☆☆♢", u"★♡", u"★★♥", u"☆♥", u"☆☆☆♢♡"}},
        {u"正官", {u"☆☆☆", u"★", u"☆☆☆♡", u"★★♥", u"☆☆☆♢", u"☆☆☆♢", u"★★", u"☆☆♡", u"☆♥", u"☆☆☆♢♡"}},
        {u"偏印", {u"☆☆", u"☆♦", u"★♥", u"★", u"☆♦", u"☆☆☆♢", u"☆♡", u"☆☆♡", u"★★♦♥", u"☆☆♢♡"}},
        {u"印綬", {u"☆☆", u"☆", u"☆☆♡", u"★", u"☆☆♢", u"★★", u"☆☆☆♡", u"☆☆♡", u"★♦♥", u"☆"}},
    };
    for (const Row& row : rows) {
        // The row is found through its month star's TenGod value, not by its position in rows.
        const auto& codes = YearlySymbolTable[static_cast<std::size_t>(test::god(row.monthStar))];
        for (TenGod yearStar = 0; yearStar < TenGodCount; ++yearStar)
            EXPECT_EQ(pictureText(codes[static_cast<std::size_t>(yearStar)]), utf8(row.pictures[yearStar]))
                << utf8(row.monthStar) << " in a " << utf8(TenGodNames[static_cast<std::size_t>(yearStar)]) << " year";
    }
}

TEST(YearlySymbols, EveryTableEntryDrawsAtLeastOneStar) {
    // Every code in every row of the table is checked, not only those used by the readings above.
    for (const auto& row : YearlySymbolTable)
        for (YearSymbolCode code : row) {
            const auto picture = yearSymbolPicture(code);
            ASSERT_FALSE(picture.empty());
            // x 51 is the star column, so the first symbol drawn is always a star.
            EXPECT_EQ(picture.front().x, 51) << std::hex << code;
        }
}

TEST(FutureReading, PageFollowsTheAlphabetStarChapter) {
    // 比肩 … 印綬 are R S A B C D E F G H.
    const int expected[TenGodCount] = {194, 195, 186, 187, 188, 189, 190, 191, 192, 193};
    for (TenGod star = 0; star < TenGodCount; ++star) EXPECT_EQ(futurePage(star), expected[star]);
}

TEST(FutureColumns, YearAndRisingSpringLabels) {
    struct Case {
        int startYear;
        bool eraEntered;
        const char* firstYear;
        const char* lastYear;
    };
    // eraEntered switches the label from a plain year to the Japanese era containing that year.
    // 1985 begins in 昭和60 and ends in 平成2 (1990). 1910 runs from 明治43 to 大正4. The era year is not
    // capped, so 2122 reads 令和104. 2594 and 0 check the plain labels at both ends.
    const Case cases[] = {
        {2024, false, "2024年", "2029年"},
        {2024, true, "令和6年", "令和11年"},
        {2019, true, "令和1年", "令和6年"},  // h31 and r1 alike: the era containing the year
        {1989, true, "平成1年", "平成6年"},
        {1985, true, "昭和60年", "平成2年"},  // the era changes inside the six columns
        {1868, true, "明治1年", "明治6年"},
        {1910, true, "明治43年", "大正4年"},
        {2117, true, "令和99年", "令和104年"},
        {2594, false, "2594年", "2599年"},
        {0, false, "0年", "5年"},
    };
    // All stems and stars are zero; the labels do not depend on them.
    const ChartRows rows = rowsWith(0, 0, 0, 0);
    for (const Case& c : cases) {
        const FutureColumns columns = futureColumns(rows, c.startYear, c.eraEntered);
        EXPECT_EQ(utf8(columns.yearLabels[0]), c.firstYear) << c.startYear;
        EXPECT_EQ(utf8(columns.yearLabels[5]), c.lastYear) << c.startYear;
    }
    const FutureColumns from2024 = futureColumns(rows, 2024, false);
    // Each term label is the 立春 date of its own year: February 4 in 2024 and February 3 in 2025.
    EXPECT_EQ(utf8(from2024.termLabels[0]), "2月4日～");
    EXPECT_EQ(utf8(from2024.termLabels[1]), "2月3日～");
    // The year 0 falls back to the fixed rows: 7010 minutes and 6290 minutes are both the 4th.
    EXPECT_EQ(utf8(futureColumns(rows, 0, false).termLabels[1]), "2月4日～");
}

TEST(FutureColumns, LowerCodesOnlyWithTheLowerRow) {
    ChartRows rows = rowsWith(stem(u"甲"), Shokujin, stem(u"乙"), Inju);
    const FutureColumns both = futureColumns(rows, 2024, false);
    // Each person's codes come from their own day stem and month star, with the same start year.
    EXPECT_EQ(both.upperCodes, yearSymbolCodes(2024, stem(u"甲"), Shokujin));
    ASSERT_TRUE(both.lowerCodes.has_value());
    EXPECT_EQ(*both.lowerCodes, yearSymbolCodes(2024, stem(u"乙"), Inju));

    // With upperOnly set, lowerCodes is left empty even though the lower row still holds data.
    rows.upperOnly = true;
    EXPECT_FALSE(futureColumns(rows, 2024, false).lowerCodes.has_value());
}

TEST(FutureReading, TitlesStarsDayStemsAndPagesInBothNotations) {
    struct Case {
        bool classical;
        const char* upperStar;
        const char* upperStem;
        const char* lowerStar;
        const char* lowerStem;
    };
    // In the default notation, 食神 reads A星 and 印綬 reads H星. The yang stem 甲 shows as 木 and the yin
    // stem 乙 as the circled ㊍.
    const Case cases[] = {
        {false, "A星の未来", "木", "H星の未来", "㊍"},
        {true, "食神の未来", "甲", "印綬の未来", "乙"},
    };
    for (const Case& c : cases) {
        ChartRows rows = rowsWith(stem(u"甲"), Shokujin, stem(u"乙"), Inju);
        // Only the upper person gets a name, so the lower title falls back to 下段.
        rows.inputs[0].name = u"山田";
        rows.stemNotation = c.classical;
        const FutureReading reading = futureReading(rows);
        EXPECT_EQ(utf8(reading.upper.title), "山田");
        EXPECT_EQ(utf8(reading.upper.starLabel), c.upperStar);
        EXPECT_EQ(utf8(reading.upper.dayStemText), c.upperStem);
        // The pages do not change with the notation. P.186 and P.193 are futurePage for 食神 and 印綬.
        EXPECT_EQ(utf8(reading.upper.page), "P.186");
        EXPECT_EQ(utf8(reading.lower.title), "下段");
        EXPECT_EQ(utf8(reading.lower.starLabel), c.lowerStar);
        EXPECT_EQ(utf8(reading.lower.dayStemText), c.lowerStem);
        EXPECT_EQ(utf8(reading.lower.page), "P.193");
        EXPECT_TRUE(reading.lowerLabelsShown);
    }
}

TEST(FutureReading, UpperOnlyLeavesTheLowerHalfEmpty) {
    ChartRows rows = rowsWith(stem(u"甲"), Shokujin, stem(u"乙"), Inju);
    rows.upperOnly = true;
    const FutureReading reading = futureReading(rows);
    // With no name and upper-only set, the upper title is 上段 and its star still follows the
    // default notation.
    EXPECT_EQ(utf8(reading.upper.title), "上段");
    EXPECT_EQ(utf8(reading.upper.starLabel), "A星の未来");
    EXPECT_TRUE(reading.lower.title.empty());
    EXPECT_TRUE(reading.lower.starLabel.empty());
    EXPECT_TRUE(reading.lower.dayStemText.empty());
    EXPECT_TRUE(reading.lower.page.empty());
    EXPECT_FALSE(reading.lowerLabelsShown);
}

}  // namespace
}  // namespace kazane
