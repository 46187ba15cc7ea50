// SPDX-License-Identifier: GPL-3.0-or-later
// Reading chart files back into the rows: which fields are taken, when a line is rejected or
// stops early, and that the same file reads the same in each encoding it may come in.
#include <gtest/gtest.h>

#include "chartfile/csv_file.h"
#include "file_test_support.h"

namespace kazane {
namespace {

using test::describe;
using test::row;

using test::Encoding;

// What the rows held before the file was opened: a field the file does not supply keeps these.
const BirthInput UpperBefore = row(u"前上", 2, 10, 4, 5, 6);
// Every number here differs from UpperBefore's, so an expectation can tell which row a stored
// field came from and which row was left alone.
const BirthInput LowerBefore = row(u"前下", 3, 2, 7, 8, 9);

// A fresh pair of rows for each case and encoding, so that what one read stores never carries into
// the next. The upper-only flag is off unless asked for.
ChartRows rowsBefore(bool upperOnly = false) {
    ChartRows rows;
    rows.inputs = {UpperBefore, LowerBefore};
    rows.upperOnly = upperOnly;
    return rows;
}

TEST(ReadChart, FieldsTakenAndKeptInEveryEncoding) {
    struct Case {
        const char* rule;
        std::u16string_view file;
        bool upperOnly;
        int result;
        BirthInput upper, lower;
    };
    // Expected rows are list indexes, as in row(). For example, 山田,昭和,49,7,30 gives era list 2,
    // year 49−1=48, month 7−1=6 and day 30−1=29, and 不明 gives hour 0. Western years map to a
    // century list: 1985 gives era 8 and year 85, while 2199 gives era 10 and year 99.
    const Case cases[] = {
        {"two complete lines; day 31 is taken whatever the month",
         u"山田,昭和,49,7,30,不明,x,y\r\n佐藤,西暦,1985,2,31,23:00～0:59,\r\n", false, 1, row(u"山田", 2, 48, 6, 29, 0),
         row(u"佐藤", 8, 85, 1, 30, 1)},
        {"lone LF line ends", u"山田,昭和,49,7,30,不明\n佐藤,西暦,1985,12,1,1:00～2:59\n", false, 1,
         row(u"山田", 2, 48, 6, 29, 0), row(u"佐藤", 8, 85, 11, 0, 2)},
        {"the late 子 text reads back as hour 13", u"a,令和,99,1,1,23:00～23:59\r\n", false, 1,
         row(u"a", 4, 98, 0, 0, 13), LowerBefore},
        {"明治 45 is accepted", u",明治,45,2,3,21:00～22:59\r\n", false, 1, row(u"", 0, 44, 1, 2, 12), LowerBefore},
        {"明治 46 is rejected", u"a,明治,46,2,3,不明\r\n", false, 0, UpperBefore, LowerBefore},
        {"昭和 64 is rejected", u"a,昭和,64,2,3,不明\r\n", false, 0, UpperBefore, LowerBefore},
        {"元年 is year 1", u"x,大正,1,1,1,不明\r\n", false, 1, row(u"x", 1, 0, 0, 0, 0), LowerBefore},
        {"西暦 1600", u"x,西暦,1600,1,1,不明\r\n", false, 1, row(u"x", 5, 0, 0, 0, 0), LowerBefore},
        {"西暦 1900", u"x,西暦,1900,1,1,不明\r\n", false, 1, row(u"x", 8, 0, 0, 0, 0), LowerBefore},
        {"西暦 2199", u"x,西暦,2199,1,1,不明\r\n", false, 1, row(u"x", 10, 99, 0, 0, 0), LowerBefore},
        {"西暦 1599 is rejected", u"x,西暦,1599,1,1,不明\r\n", false, 0, UpperBefore, LowerBefore},
        {"西暦 2200 is rejected", u"x,西暦,2200,1,1,不明\r\n", false, 0, UpperBefore, LowerBefore},
        {"a negative year is rejected", u"x,西暦,-1650,1,1,不明\r\n", false, 0, UpperBefore, LowerBefore},
        {"a year beyond int is rejected", u"x,西暦,99999999999999999999,1,1,不明\r\n", false, 0, UpperBefore,
         LowerBefore},
        {"white space and a sign before a number", u"x,西暦, +1985,\t3,4x,不明\r\n", false, 1,
         row(u"x", 8, 85, 2, 3, 0), LowerBefore},
        {"an unknown era is rejected", u"x,慶応,1,1,1,不明\r\n", false, 0, UpperBefore, LowerBefore},
        {"a quoted name keeps its comma", u"\"田中,花子\",平成,1,1,1,不明\r\n", false, 1,
         row(u"田中,花子", 3, 0, 0, 0, 0), LowerBefore},
        {"a doubled quote is one quote", u"\"a\"\"b\",平成,1,1,1,不明\r\n", false, 1, row(u"a\"b", 3, 0, 0, 0, 0),
         LowerBefore},
        {"a quote that closes early is dropped", u"\"ab\"c,平成,1,1,1,不明\r\n", false, 1, row(u"abc", 3, 0, 0, 0, 0),
         LowerBefore},
        {"backslash and n stay two characters", u"一行\\n二行,平成,1,1,1,不明\r\n", false, 1,
         row(u"一行\\n二行", 3, 0, 0, 0, 0), LowerBefore},
        {"month 13 keeps month, day and hour, and line 2 is not read", u"新,平成,5,13,1,不明\r\nz,平成,1,1,1,不明\r\n",
         false, 1, row(u"新", 3, 4, 4, 5, 6), LowerBefore},
        {"name, era and year alone are taken", u"新,平成,5\r\n", false, 1, row(u"新", 3, 4, 4, 5, 6), LowerBefore},
        {"name and era alone are rejected", u"新,平成\r\n", false, 0, UpperBefore, LowerBefore},
        {"day 0 stops before month and day are stored", u"新,平成,5,2,0,不明\r\n", false, 1, row(u"新", 3, 4, 4, 5, 6),
         LowerBefore},
        {"an unknown hour text keeps the old hour", u"新,平成,5,2,3,25:00\r\n", false, 1, row(u"新", 3, 4, 1, 2, 6),
         LowerBefore},
        {"a rejected line 2 leaves the lower row", u"a,平成,1,1,1,不明\r\nb,西暦,1599,1,1,不明\r\n", false, 1,
         row(u"a", 3, 0, 0, 0, 0), LowerBefore},
        {"a stopped line 2 keeps what it stored", u"a,平成,1,1,1,不明\r\nb,平成,2,2\r\n", false, 1,
         row(u"a", 3, 0, 0, 0, 0), row(u"b", 3, 1, 7, 8, 9)},
        {"a last line without its line end is not read", u"a,平成,1,1,1,不明\r\nb,平成,2,2,2,不明", false, 1,
         row(u"a", 3, 0, 0, 0, 0), LowerBefore},
        {"upper-only mode does not read line 2", u"a,平成,1,1,1,不明\r\nb,平成,2,2,2,不明\r\n", true, 1,
         row(u"a", 3, 0, 0, 0, 0), LowerBefore},
        {"an empty file", u"", false, 0, UpperBefore, LowerBefore},
        {"a line without its line end", u"a,平成,1,1,1,不明", false, 0, UpperBefore, LowerBefore},
    };
    // Each case runs once per encoding, and the expected rows are shared, so the reader must
    // decode every encoding to the same text.
    for (const Case& c : cases) {
        for (const Encoding encoding : test::AllEncodings) {
            SCOPED_TRACE(std::string(c.rule) + " / " + test::encodingName(encoding));
            ChartRows rows = rowsBefore(c.upperOnly);
            // The reader fills the rows it was given a pointer to. The two checks after it look at
            // those rows, not at any copy.
            EXPECT_EQ(CCsvFile(&rows).ReadChartBytes(test::fileBytes(c.file, encoding)), c.result);
            EXPECT_EQ(describe(rows.inputs[0]), describe(c.upper));
            EXPECT_EQ(describe(rows.inputs[1]), describe(c.lower));
        }
    }
}

// ReadLowerRowBytes puts the file's first line into inputs[1] under the same take, stop and reject
// rules, and leaves inputs[0] untouched.
TEST(ReadLowerRow, TakesLineOneIntoTheLowerRow) {
    struct Case {
        const char* rule;
        std::u16string_view file;
        int result;
        BirthInput lower;
    };
    const Case cases[] = {
        {"a full chart file gives its upper row", u"a,平成,1,1,1,不明\r\nb,平成,2,2,2,不明\r\n", 1,
         row(u"a", 3, 0, 0, 0, 0)},
        {"a stopped line is taken", u"a,平成,2\r\n", 1, row(u"a", 3, 1, 7, 8, 9)},
        {"a rejected line is not", u"a,平成,32,1,1,不明\r\n", 0, LowerBefore},
        {"no line at all", u"a,平成,2,1,1,不明", 0, LowerBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        ChartRows rows = rowsBefore(true);  // the lower-row reading does not look at upper-only mode
        // Only one encoding is used here, since the encoding cases above already cover decoding.
        EXPECT_EQ(CCsvFile(&rows).ReadLowerRowBytes(test::fileBytes(c.file, Encoding::Utf8Bom)), c.result);
        EXPECT_EQ(describe(rows.inputs[0]), describe(UpperBefore));
        EXPECT_EQ(describe(rows.inputs[1]), describe(c.lower));
    }
}

// This test covers the path-taking reads over a real file, written in CP932.
TEST(ReadChart, FromFiles) {
    test::ScratchFolder folder;
    const std::string path = folder.file("二人.csv");
    test::writeBytes(path, test::fileBytes(u"a,平成,1,1,1,不明\r\nb,平成,2,2,2,不明\r\n", Encoding::Cp932));
    ChartRows rows = rowsBefore();
    EXPECT_EQ(CCsvFile(&rows).ReadChart(path), 1);
    EXPECT_EQ(describe(rows.inputs[1]), describe(row(u"b", 3, 1, 1, 1, 0)));
    EXPECT_EQ(CCsvFile(&rows).ReadLowerRow(path), 1);
    EXPECT_EQ(describe(rows.inputs[1]), describe(row(u"a", 3, 0, 0, 0, 0)));

    // The rows are reset, so the failing reads below can be checked against the untouched rows.
    rows = rowsBefore();
    // A missing file or a folder gives 0 and stores nothing, as the last two checks confirm.
    EXPECT_EQ(CCsvFile(&rows).ReadChart(folder.file("missing.csv")), 0);
    EXPECT_EQ(CCsvFile(&rows).ReadLowerRow(folder.file("missing.csv")), 0);
    EXPECT_EQ(CCsvFile(&rows).ReadChart(folder.path().string()), 0);  // a folder is no chart file
    EXPECT_EQ(describe(rows.inputs[0]), describe(UpperBefore));
    EXPECT_EQ(describe(rows.inputs[1]), describe(LowerBefore));
}

// ParseCsvField stores the field that starts at `start` and returns the index where the next field
// starts. It returns −1 when the field ended at a line end, a lone CR or the end of the text. For
// example, ab,cd from 0 gives ab and 3, the index just past the comma.
TEST(ParseCsvField, FieldsAndWhereTheNextStarts) {
    struct Case {
        std::u16string_view line;
        int start;
        std::u16string_view field;
        int next;
    };
    // Quotes are dropped from the field text, and the returned index counts the raw characters.
    // For example, "ab"cd,e gives abcd and 7.
    const Case cases[] = {
        {u"ab,cd\r\n", 0, u"ab", 3},
        {u"ab,cd\r\n", 3, u"cd", -1},
        {u",x\r\n", 0, u"", 1},
        {u"a,\r\n", 2, u"", -1},
        {u"\"a,b\",c\r\n", 0, u"a,b", 6},
        {u"\"a\"\"b\"\r\n", 0, u"a\"b", -1},
        {u"\"ab\"cd,e", 0, u"abcd", 7},
        {u"\"ab\r\n", 0, u"ab", -1},   // a quoted field still ends at the line end
        {u"a\rb,c\r\n", 0, u"a", -1},  // so does any field at a lone CR
        {u"ab", 0, u"ab", -1},         // the end of the text
        {u"a\"b,c", 0, u"a\"b", 4},    // a quote inside an unquoted field is a character
        {u"ab", 7, u"", -1},           // a start past the end
    };
    for (const Case& c : cases) {
        // The field starts as "old", so a case that expects an empty field proves the field is
        // overwritten, not left as it was.
        std::u16string field = u"old";
        // The streamed line and start label a failed check, because this loop has no SCOPED_TRACE.
        EXPECT_EQ(CCsvFile::ParseCsvField(c.line, c.start, field), c.next) << test::utf8(c.line) << " @" << c.start;
        EXPECT_EQ(test::utf8(field), test::utf8(c.field)) << test::utf8(c.line) << " @" << c.start;
    }
}

}  // namespace
}  // namespace kazane
