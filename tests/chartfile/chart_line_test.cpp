// SPDX-License-Identifier: GPL-3.0-or-later
// The chart-file line of one row: fields, escaping, notation and the hour texts.
#include <gtest/gtest.h>

#include "../engine/test_text.h"
#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "engine/chart.h"
#include "engine/notation.h"
#include "file_test_support.h"

namespace kazane {
namespace {

// A row as the era and year lists pick it (EraTable's index, the year's in that era's list).
BirthInput row(std::u16string name, int eraIndex, int yearIndex, int month, int day, int hourIndex) {
    return test::row(std::move(name), eraIndex, yearIndex, month - 1, day - 1, hourIndex);
}

std::string lineOf(const BirthInput& input, bool classical) {
    return test::utf8(chartLine(input, computeChart(input.birth), classical));
}

TEST(ChartLine, WholeLinesInBothNotations) {
    const BirthInput input = row(u"", 9, 0, 1, 1, 7);  // 2000-01-01, 午
    EXPECT_EQ(lineOf(input, false),
              ",西暦,2000,1,1,11:00～12:59,㊏卯㊍,S F,沐浴,咸池,火子㊌,G D,胎,\"咸池,囚獄\","
              "土午㊋,H,帝旺,\"羊刃,咸池\",土午㊋,R H,帝旺,羊刃\r\n");
    EXPECT_EQ(lineOf(input, true),
              ",西暦,2000,1,1,11:00～12:59,己卯乙,劫財 正官,沐浴,咸池,丙子癸,偏印 正財,胎,\"咸池,囚獄\","
              "戊午丁,印綬,帝旺,\"羊刃,咸池\",戊午丁,比肩 印綬,帝旺,羊刃\r\n");
}

TEST(ChartLine, UnknownHourEndsWithEmptyHourFields) {
    // 1974-07-30 has an empty hour list and a day list; a day with no stars ends in five commas.
    const std::string line = lineOf(row(u"山田", 2, 48, 7, 30, 0), true);  // 昭和49
    EXPECT_EQ(line.rfind("山田,昭和,49,7,30,不明,", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(",\"血刃,駅馬\",,,,\r\n")) << line;
    int fields = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++fields;
    }
    EXPECT_EQ(fields, 22);
}

TEST(ChartLine, EraAndCenturyYears) {
    struct Case {
        int eraIndex, yearIndex;
        const char* fields;
    };
    const Case cases[] = {{0, 0, ",明治,1,"}, {8, 0, ",西暦,1900,"}, {4, 0, ",令和,1,"}, {7, 85, ",西暦,1885,"}};
    for (const Case& c : cases)
        EXPECT_EQ(lineOf(row(u"", c.eraIndex, c.yearIndex, 3, 3, 0), false).rfind(c.fields, 0), 0u) << c.fields;
}

// The batch writes its lines straight as UTF-8: the same bytes as the UTF-16 line encoded, for
// every era, every hour index, both notations and names that need escapes or surrogate pairs or
// are longer than a line usually is, added after what the string already holds.
TEST(ChartLine, Utf8LineIsTheUtf16LineEncoded) {
    const char16_t loneHigh[] = {u'a', 0xD842, u',', 0};
    const std::u16string names[] = {u"", u"山田 花子", u"\"吉\",\r\n\U00020BB7", loneHigh,
                                    std::u16string(400, u'長') + u",名"};
    std::size_t nameIndex = 0;
    for (int eraIndex = 0; eraIndex < EraCount; ++eraIndex) {
        for (int hourIndex = 0; hourIndex < HourChoiceCount; ++hourIndex) {
            const std::u16string& name = names[nameIndex++ % std::size(names)];
            const BirthInput input = row(name, eraIndex, (eraIndex * 7 + hourIndex * 5) % 30, 1 + hourIndex % 12,
                                         1 + eraIndex * 2, hourIndex);
            const PersonChart chart = computeChart(input.birth);
            for (const bool classical : {false, true}) {
                std::string bytes = "before\r\n";
                appendChartLineUtf8(bytes, input, chart, classical);
                EXPECT_EQ(bytes, "before\r\n" + encodeUtf8(chartLine(input, chart, classical)))
                    << eraIndex << " " << hourIndex;
            }
        }
    }
}

// A line gives each text of the vocabulary it writes room for 16 bytes of UTF-8 and copies it as
// one piece of that size: a longer text would be cut.
TEST(ChartLine, EveryTextALineWritesFitsItsRoom) {
    std::vector<std::u16string_view> texts = {WesternEraText};
    for (int i = 0; i < StemCount; ++i)
        for (const bool classical : {false, true}) texts.push_back(stemText(i, classical));
    for (int i = 0; i < TenGodCount; ++i)
        for (const bool classical : {false, true}) texts.push_back(godText(i, classical));
    for (int i = 0; i < BranchCount; ++i) texts.push_back(branchText(i));
    for (int i = 0; i < StageCount; ++i) texts.push_back(stageText(i));
    for (int i = 0; i < SpecialStarCount; ++i) texts.push_back(specialStarText(i));
    for (int i = 0; i < HourChoiceCount; ++i) texts.push_back(hourFieldText(i));
    for (const Era& era : EraTable) texts.push_back(era.name);
    for (const std::u16string_view text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_LE(encodeUtf8(text).size(), 16u) << test::utf8(text);
    }
}

TEST(ChartLine, HourFieldForEveryIndexAndTheLateRatPeriod) {
    EXPECT_EQ(test::utf8(hourFieldText(0)), "不明");
    EXPECT_EQ(test::utf8(hourFieldText(1)), "23:00～0:59");
    EXPECT_EQ(test::utf8(hourFieldText(12)), "21:00～22:59");
    // The late 子 period must not come back as the early one.
    EXPECT_EQ(test::utf8(hourFieldText(13)), "23:00～23:59");
}

TEST(EscapeCsvField, QuotesCommasAndQuotesAndFlattensLineEnds) {
    struct Case {
        std::u16string_view in;
        const char* out;
    };
    const Case cases[] = {
        {u"", ""},
        {u"山田 花子", "山田 花子"},
        {u"山田,花子", "\"山田,花子\""},
        {u"\"花\"子", "\"\"\"花\"\"子\""},
        {u"一行\r\n二行", "一行\\n二行"},
        {u"\r", ""},
        {u"a\nb,c", "\"a\\nb,c\""},
    };
    for (const Case& c : cases) EXPECT_EQ(test::utf8(CCsvFile::EscapeCsvField(c.in)), c.out) << c.out;
}

TEST(EncodeUtf8, SurrogatesAndLengths) {
    EXPECT_EQ(encodeUtf8(u"A\u00E9\u3042"), "A\xC3\xA9\xE3\x81\x82");
    EXPECT_EQ(encodeUtf8(u"\U00020BB7"), "\xF0\xA0\xAE\xB7");  // 𠮷, a surrogate pair
    const char16_t loneHigh[] = {0xD842, u'x', 0};
    EXPECT_EQ(encodeUtf8(loneHigh), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace kazane
