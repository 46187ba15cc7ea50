// SPDX-License-Identifier: GPL-3.0-or-later
// The birth details in fields 23-28: written only when given, trailing empty fields left out,
// read back exactly, and lines of 22 fields (older writers' and ours) read with no details.
#include <gtest/gtest.h>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "engine/birth_chart.h"
#include "engine/chart.h"
#include "file_test_support.h"

namespace kazane {
namespace {

int fieldCount(std::u16string_view line) {
    int count = 0;
    std::u16string field;
    for (std::ptrdiff_t next = 0; next >= 0; ++count) next = CCsvFile::ParseCsvField(line, next, field);
    return count;
}

// The fields after field 22, joined by commas as they stand in the line.
std::u16string tailAfter22(std::u16string_view line) {
    std::u16string field;
    std::ptrdiff_t next = 0;
    for (int i = 0; i < 22 && next >= 0; ++i) next = CCsvFile::ParseCsvField(line, next, field);
    if (next < 0) return {};
    std::u16string tail(line.substr(static_cast<std::size_t>(next)));
    return tail.substr(0, tail.size() - 2);  // CR LF
}

BirthDetails details(int clock, int sex, std::u16string_view place, std::optional<int> longitude,
                     std::optional<int> offset, int pass) {
    BirthDetails d;
    d.clockMinute = clock;
    d.sex = sex;
    d.prefecture = place.empty() ? -1 : findPrefecture(place);
    d.longitudeHundredths = longitude;
    d.utcOffsetMinutes = offset;
    d.repeatedHourPass = pass;
    return d;
}

struct Case {
    const char* what;
    BirthInput input;
    BirthDetails details;
    int fields;
    std::u16string_view tail;
};

const Case Cases[] = {
    {"no details: 22 fields", test::row(u"山田", 9, 24, 1, 3, 5), {}, 22, u""},
    {"a clock time only", test::row(u"山田", 9, 24, 1, 3, 5), details(8 * 60 + 15, -1, u"", {}, {}, 0), 23, u"08:15"},
    {"the sex only: field 23 left empty", test::row(u"", 9, 24, 1, 3, 0), details(-1, 1, u"", {}, {}, 0), 24, u",女"},
    {"the late 子 minute, 女, 北海道", test::row(u"花子", 9, 24, 1, 3, 13),
     details(23 * 60 + 45, 1, u"北海道", {}, {}, 0), 25, u"23:45,女,北海道"},
    {"abroad: a typed longitude west and an offset", test::row(u"N.Y.", 9, 24, 1, 3, 3),
     details(3 * 60, 0, u"", -7401, -300, 0), 27, u"03:00,男,,-74.01,-05:00"},
    {"the second pass of 1949's repeated hour", test::row(u"", 8, 49, 8, 10, 1), details(30, -1, u"", {}, {}, 2), 28,
     u"00:30,,,,,2"},
    {"a prefecture given without 都", test::row(u"", 9, 24, 1, 3, 0), details(-1, -1, u"東京", {}, {}, 0), 25,
     u",,東京都"},
};

TEST(DetailFields, WrittenAfterField22AndReadBack) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        ChartRows rows;
        rows.upperOnly = true;
        rows.inputs[0] = c.input;
        rows.inputs[0].birth.details = c.details;
        rows.charts[0] = computeBirthChart(rows.inputs[0].birth, {}).chart;
        const std::u16string line = CCsvFile(&rows).ChartText();
        EXPECT_EQ(fieldCount(line), c.fields) << test::utf8(line);
        EXPECT_EQ(test::utf8(tailAfter22(line)), test::utf8(c.tail));
        // Fields 1-22 are the line of the same row without details.
        BirthInput plain = c.input;
        const std::u16string plainLine = chartLine(plain, rows.charts[0], false);
        EXPECT_EQ(test::utf8(line.substr(0, plainLine.size() - 2)),
                  test::utf8(plainLine.substr(0, plainLine.size() - 2)));

        ChartRows read;
        read.upperOnly = true;
        ASSERT_EQ(CCsvFile(&read).ReadChartBytes(CCsvFile::Utf8FileBytes(line)), 1);
        EXPECT_EQ(test::describe(read.inputs[0]), test::describe(rows.inputs[0]));
        EXPECT_TRUE(read.inputs[0].birth.details == c.details);
    }
}

TEST(DetailFields, ForeignAndDamagedDetailsReadAsEmpty) {
    // A line of 22 fields clears the details a row had; a field that cannot be read stays empty
    // and is named among the row's notices; a clock time outside field 6's period is not taken;
    // a pass of the repeated hour for a time that came once says nothing and is dropped.
    const std::u16string head = u"山田,令和,6,2,4," + std::u16string(hourFieldText(5)) +
                                u",◇辰乙,\"B S\",冠帯,,▲寅▲,\"C R\",長生,,▲戌▲,R,墓,,▲辰▲,\"C R\",冠帯,";
    struct Tail {
        const char* what;
        std::u16string_view tail;
        BirthDetails expected;
        std::size_t notices;
    };
    const Tail tails[] = {
        {"none", u"", {}, 0},
        {"clock outside the period", u",13:15,女", details(-1, 1, u"", {}, {}, 0), 1},
        // Each field that names nothing is said: the clock, the sex, the prefecture, the longitude,
        // the offset and the pass.
        {"malformed clock, sex, prefecture, longitude, offset and pass", u",8h15,M,ニューヨーク,east,+9,3", {}, 6},
        // Full-width digits, colon, point and the signs U+FF0D and U+2212 read as their ASCII forms:
        // 08:15 is 495 minutes; 74.01° west is −7401 hundredths; −05:00 is −300 minutes.
        {"full-width digits and signs", u",０８：１５,男,,－７４．０１,－０５：００",
         details(495, 0, u"", -7401, -300, 0), 0},
        {"the minus sign U+2212", u",08:15,,,−74.01,−05:00", details(495, -1, u"", -7401, -300, 0), 0},
        {"a longitude out of range", u",08:00,,,200.00", details(480, -1, u"", {}, {}, 0), 1},
        {"one decimal", u",,,,135.5,+09:30", details(-1, -1, u"", 13550, 570, 0), 0},
        {"a pass for a time that came once; extra fields after 28 are ignored", u",07:59,男,沖縄県,,,1,x,y",
         details(479, 0, u"沖縄県", {}, {}, 0), 0},
    };
    for (const Tail& t : tails) {
        SCOPED_TRACE(t.what);
        ChartRows read;
        read.upperOnly = true;
        read.inputs[0].birth.details = details(600, 0, u"京都", 13000, 60, 2);
        const std::u16string line = head + std::u16string(t.tail) + u"\r\n";
        ASSERT_EQ(CCsvFile(&read).ReadChartBytes(CCsvFile::Utf8FileBytes(line)), 1);
        EXPECT_EQ(read.inputs[0].birth.hourIndex, 5);
        EXPECT_TRUE(read.inputs[0].birth.details == t.expected)
            << test::utf8(detailFields(read.inputs[0].birth.details)[0]);
        EXPECT_EQ(read.inputs[0].readNotices.size(), t.notices);
    }
}

}  // namespace
}  // namespace kazane
