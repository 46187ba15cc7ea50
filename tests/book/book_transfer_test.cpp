// SPDX-License-Identifier: GPL-3.0-or-later
// Persons to and from chart files: every field through an export and the chart-file reader, and
// an import of each encoding that reports each line it does not add.
#include <gtest/gtest.h>

#include "../chartfile/file_test_support.h"
#include "book/book_transfer.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"

namespace kazane {
namespace {

using test::ScratchFolder;

std::unique_ptr<PersonBook> openBook(const std::string& path) {
    PersonBook::Opened opened = PersonBook::open(path);
    EXPECT_EQ(opened.failure, BookFailure::None) << opened.detail;
    return std::move(opened.book);
}

// Persons that use every field a chart-file line carries: eras and western years, the late
// 子 period, a name with a comma and quotes, every detail.
std::vector<Person> samplePersons() {
    std::vector<Person> persons(5);
    persons[0].input = test::row(u"山田花子", 2, 49, 3, 11, 6);
    persons[0].input.birth.details.clockMinute = 9 * 60 + 30;
    persons[0].input.birth.details.sex = 1;
    persons[0].input.birth.details.prefecture = 12;
    persons[1].input = test::row(u"田中,\"次郎\"", 0, 0, 0, 0, 13);
    persons[1].input.birth.details = {23 * 60 + 10, 0, -1, -7401, -300, 0};
    persons[2].input = test::row(u"佐藤", 7, 50, 8, 11, 0);    // 1850
    persons[3].input = test::row(u"鈴木 𠮷", 4, 5, 1, 28, 1);  // 令和6年2月29日, a name beyond the BMP
    persons[4].input = test::row(u"夏時間", 8, 49, 8, 10, 1);  // 1949-09-11 0:30, the repeated hour
    persons[4].input.birth.details.clockMinute = 30;
    persons[4].input.birth.details.repeatedHourPass = 2;
    return persons;
}

std::vector<std::string> lines(std::u16string_view text) {
    std::vector<std::string> all;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(u"\r\n", start);
        all.push_back(test::utf8(text.substr(start, end - start)));
        start = end + 2;
    }
    return all;
}

TEST(BookExport, EveryPersonReadsBackThroughTheChartFileReaderAndImportsAgain) {
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    const std::vector<Person> persons = samplePersons();
    for (const Person& p : persons) book->add(p);
    const std::string file = folder.file("book.csv");
    ASSERT_TRUE(exportChartFile(*book, file, false, {}));

    const std::string bytes = test::readBytes(file);
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<CCsvFile::DecodedLine> lines;
    ASSERT_TRUE(CCsvFile::ReadAllLines(bytes, lines));
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);  // every line end is CR LF
    ASSERT_EQ(lines.size(), persons.size());              // a line a person, nothing more
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const Person& p = persons[i];
        ASSERT_FALSE(lines[i].undecodable);
        BirthInput read;
        ASSERT_EQ(CCsvFile::ReadRow(lines[i].text, read), CCsvFile::RowResult::Complete);
        EXPECT_EQ(test::describe(read), test::describe(p.input));
        EXPECT_EQ(read.birth.details, p.input.birth.details) << test::describe(p.input);
    }

    // The same file imported into another book gives the same persons in the same order.
    auto other = openBook(folder.file("other.sqlite"));
    const ImportReport report = importChartFile(*other, file);
    EXPECT_TRUE(report.fileRead);
    EXPECT_TRUE(report.problems.empty());
    const std::vector<Person> imported = other->list();
    ASSERT_EQ(imported.size(), persons.size());
    for (std::size_t i = 0; i < persons.size(); ++i) {
        EXPECT_EQ(test::describe(imported[i].input), test::describe(persons[i].input));
        EXPECT_EQ(imported[i].input.birth.details, persons[i].input.birth.details);
    }
    // And exported again, byte for byte the first export.
    EXPECT_EQ(test::utf8(exportText(imported, false, {})), test::utf8(exportText(book->list(), false, {})));
}

TEST(BookExport, TheNotationOnlyChangesTheChartFields) {
    const std::vector<Person> persons = samplePersons();
    const std::vector<std::string> plain = lines(exportText(persons, false, {}));
    const std::vector<std::string> classical = lines(exportText(persons, true, {}));
    ASSERT_EQ(plain.size(), persons.size());
    EXPECT_NE(plain, classical);
    EXPECT_NE(classical[0].find("甲"), std::string::npos);  // a stem kanji somewhere in the first line
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i].substr(0, plain[i].find(",", 20)), classical[i].substr(0, classical[i].find(",", 20)));
}

// One file in each encoding: good lines, a line that is no chart line, one without a day, a
// duplicate of a person already in the book, a duplicate of an earlier line, blank lines.
TEST(BookImport, EveryEncodingAddsTheGoodLinesAndReportsTheRestByNumber) {
    const std::u16string text =
        u"山田花子,昭和,50,4,12,9:00～10:59\r\n"                       // 1
        u"\r\n"                                                        // 2 blank: passed over
        u"名無し,江戸,5,1,1,不明\r\n"                                  // 3 unreadable
        u"途中,西暦,1990,13,1,不明\r\n"                                // 4 incomplete
        u"既存,西暦,2001,1,1,不明\r\n"                                 // 5 already in the book
        u"ﾊﾝｶｸ,平成,3,2,31,13:00～14:59,,,,,,,,,,,,,,,,,14:20,女\r\n"  // 6 the 31st of February → the 28th
        u"山田花子,西暦,1975,4,12,9:00～10:59\r\n"                     // 7 line 1 again, as a western year
        u"最後,令和,1,5,1,不明";                                       // 8 no line end: still read
    for (const test::Encoding encoding : test::AllEncodings) {
        SCOPED_TRACE(test::encodingName(encoding));
        ScratchFolder folder;
        auto book = openBook(folder.file("book.sqlite"));
        Person known;
        known.input = test::row(u"既存", 9, 1, 0, 0, 0);
        book->add(known);
        const ImportReport report = importChartBytes(*book, test::fileBytes(text, encoding));
        ASSERT_TRUE(report.fileRead);
        EXPECT_EQ(report.added.size(), 3u);
        ASSERT_EQ(report.problems.size(), 4u);
        const std::pair<long, ImportProblem::Kind> expected[] = {{3, ImportProblem::Kind::Unreadable},
                                                                 {4, ImportProblem::Kind::Incomplete},
                                                                 {5, ImportProblem::Kind::Duplicate},
                                                                 {7, ImportProblem::Kind::Duplicate}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(report.problems[i].line, expected[i].first);
            EXPECT_EQ(report.problems[i].kind, expected[i].second);
        }
        const std::vector<Person> persons = book->list();
        ASSERT_EQ(persons.size(), 4u);
        EXPECT_EQ(persons[1].input.name, u"山田花子");
        EXPECT_EQ(persons[2].input.name, u"ﾊﾝｶｸ");
        EXPECT_EQ(persons[2].input.birth.day, 28);
        EXPECT_EQ(persons[2].input.birth.details.clockMinute, 14 * 60 + 20);
        EXPECT_EQ(persons[2].input.birth.details.sex, 1);
        EXPECT_EQ(persons[3].input.name, u"最後");
    }
}

TEST(BookImport, ALineTooLongIsReportedAndTheFileNotTextAddsNothing) {
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    const std::u16string longName(CCsvFile::MaxLineLength, u'長');
    const ImportReport report = importChartBytes(
        *book,
        test::fileBytes(longName + u",西暦,2001,1,1,不明\r\n短い,西暦,2001,1,1,不明\r\n", test::Encoding::Utf8Bom));
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].kind, ImportProblem::Kind::TooLong);
    EXPECT_EQ(report.problems[0].line, 1);
    EXPECT_EQ(report.added.size(), 1u);

    const ImportReport binary = importChartBytes(*book, std::string("\x01\x02\x7F garbage", 11));
    EXPECT_FALSE(binary.fileRead);
    EXPECT_FALSE(importChartFile(*book, folder.file("missing.csv")).fileRead);
    EXPECT_EQ(book->list().size(), 1u);
}

// Fields 29-31 carry furigana, group and memo: a backslash, LF and CR are written "\\", "\n" and
// "\r" (worked out by hand below), and an export imported into an empty book gives the same
// persons. Names that begin with U+FEFF or U+FFFE, which a UTF-16 binding takes for byte order
// marks, are stored as read.
TEST(BookExport, FuriganaGroupAndMemoComeBackThroughAnEmptyBook) {
    std::vector<Person> persons = samplePersons();
    persons[0].furigana = u"やまだ はなこ";
    persons[0].group = u"家族,友人";
    persons[0].memo = u"一行目\n二行目\r\\n は改行ではない \"引用\"";
    persons[2].memo = u"行1\n行2\r\\x";  // no details: the six detail fields are written empty
    persons[3].furigana = u"すずき";     // a furigana alone: no trailing empty fields
    persons[4].input.name = u"\uFEFF先頭BOM";
    persons[1].input.name = u"\uFFFE逆BOM,\"次郎\"";
    persons[1].group = u"\\";

    const std::vector<std::string> written = lines(exportText(persons, false, {}));
    ASSERT_EQ(written.size(), persons.size());
    const auto endsWith = [](const std::string& line, std::string_view tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(endsWith(written[0],
                         ",09:30,女,東京都,,,,やまだ はなこ,\"家族,友人\","
                         "\"一行目\\n二行目\\r\\\\n は改行ではない \"\"引用\"\"\""))
        << written[0];
    EXPECT_TRUE(endsWith(written[2], ",,,,,,,,,行1\\n行2\\r\\\\x")) << written[2];
    EXPECT_TRUE(endsWith(written[3], ",すずき")) << written[3];
    EXPECT_TRUE(endsWith(written[1], ",-05:00,,,\\\\")) << written[1];

    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    for (const Person& p : persons) book->add(p);
    const std::string file = folder.file("book.csv");
    ASSERT_TRUE(exportChartFile(*book, file, false, {}));
    auto empty = openBook(folder.file("empty.sqlite"));
    const ImportReport report = importChartFile(*empty, file);
    EXPECT_TRUE(report.problems.empty());
    const std::vector<Person> before = book->list();
    const std::vector<Person> after = empty->list();
    ASSERT_EQ(after.size(), persons.size());
    for (std::size_t i = 0; i < persons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(before[i].input.name, persons[i].input.name);  // stored as given
        EXPECT_EQ(after[i].input.name, persons[i].input.name);
        EXPECT_EQ(test::describe(after[i].input), test::describe(persons[i].input));
        EXPECT_EQ(after[i].input.birth.details, persons[i].input.birth.details);
        EXPECT_EQ(after[i].furigana, persons[i].furigana);
        EXPECT_EQ(after[i].group, persons[i].group);
        EXPECT_EQ(after[i].memo, persons[i].memo);
    }
}

// A thousand persons with one byte that is no text: the other 999 are added and its line is
// reported, in Shift_JIS (0x80 is no code of it) and in UTF-8 (0xFF never occurs); also on line
// 2, where the byte spoils the sample the encoding is told from. A NUL or a control byte that no
// chart file holds does the same, on the first lines too, where the window's open command would
// take a NUL for UTF-16 and a control byte for no text.
TEST(BookImport, AStrayByteSpoilsItsOwnLineOnly) {
    struct Case {
        const char* what;
        test::Encoding encoding;
        std::string stray;
        int line;
    };
    const Case cases[] = {
        {"Shift_JIS", test::Encoding::Cp932, "\x80", 500},
        {"Shift_JIS, in the sample", test::Encoding::Cp932, "\x80", 2},
        {"UTF-8 with a byte order mark", test::Encoding::Utf8Bom, "\xFF", 500},
        {"UTF-8 without one, in the sample", test::Encoding::Utf8, "\xFF", 2},
        {"UTF-8 without one, a NUL on line 1", test::Encoding::Utf8, std::string(1, '\0'), 1},
        {"UTF-8 without one, a NUL in the sample", test::Encoding::Utf8, std::string(1, '\0'), 2},
        {"UTF-8 without one, a NUL past the sample", test::Encoding::Utf8, std::string(1, '\0'), 500},
        {"UTF-8 without one, a control byte on line 1", test::Encoding::Utf8, "\x01", 1},
        {"UTF-8 without one, DEL in the sample", test::Encoding::Utf8, "\x7F", 3},
        {"Shift_JIS, a NUL in the sample", test::Encoding::Cp932, std::string(1, '\0'), 2},
        // A line that holds a NUL unit would be stored with it, and its own export refused.
        {"UTF-16LE, a NUL unit in the sample", test::Encoding::Utf16Le, std::string(2, '\0'), 2},
        {"UTF-16LE with a byte order mark, DEL past the sample", test::Encoding::Utf16LeBom, std::string("\x7F\0", 2),
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool utf16 = c.encoding == test::Encoding::Utf16Le || c.encoding == test::Encoding::Utf16LeBom;
        std::string bytes = c.encoding == test::Encoding::Utf8Bom      ? "\xEF\xBB\xBF"
                            : c.encoding == test::Encoding::Utf16LeBom ? "\xFF\xFE"
                                                                       : "";
        for (int line = 1; line <= 1000; ++line) {
            const test::Encoding lineEncoding = c.encoding == test::Encoding::Cp932 ? c.encoding
                                                : utf16                             ? test::Encoding::Utf16Le
                                                                                    : test::Encoding::Utf8;
            std::string text =
                test::fileBytes(u"人" + decodeUtf8(std::to_string(line)) + u",西暦,2001,1,1,不明\r\n", lineEncoding);
            if (line == c.line) text.insert(0, c.stray);
            bytes += text;
        }
        ScratchFolder folder;
        auto book = openBook(folder.file("book.sqlite"));
        const ImportReport report = importChartBytes(*book, bytes);
        ASSERT_TRUE(report.fileRead);
        EXPECT_EQ(report.added.size(), 999u);
        ASSERT_EQ(report.problems.size(), 1u);
        EXPECT_EQ(report.problems[0].line, c.line);
        EXPECT_EQ(report.problems[0].kind, ImportProblem::Kind::Undecodable);
        EXPECT_EQ(book->list()[static_cast<std::size_t>(c.line) - 1].input.name,
                  u"人" + decodeUtf8(std::to_string(c.line + 1)));
    }
}

// A lone CR ends a line like CR LF and LF, in every encoding; a surrogate without its other half
// is stored as U+FFFD and the line reported.
TEST(BookImport, CrOnlyLineEndsAndBrokenSurrogates) {
    for (const test::Encoding encoding : test::AllEncodings) {
        SCOPED_TRACE(test::encodingName(encoding));
        ScratchFolder folder;
        auto book = openBook(folder.file("book.sqlite"));
        const ImportReport report =
            importChartBytes(*book, test::fileBytes(u"一,西暦,2001,1,1,不明\r二,西暦,2001,1,2,不明\r\r"
                                                    u"三,西暦,2001,1,3,不明\n四,西暦,2001,1,4,不明\r",
                                                    encoding));
        EXPECT_EQ(report.added.size(), 4u);
        EXPECT_TRUE(report.problems.empty());
    }
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    const std::u16string broken = u"半\xD800分,西暦,2001,1,1,不明\r\n";
    const ImportReport report = importChartBytes(*book, test::fileBytes(broken, test::Encoding::Utf16LeBom));
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].kind, ImportProblem::Kind::TextReplaced);
    EXPECT_EQ(report.problems[0].line, 1);
    ASSERT_EQ(report.added.size(), 1u);
    EXPECT_EQ(book->list()[0].input.name, u"半\uFFFD分");
}

}  // namespace
}  // namespace kazane

namespace kazane {
namespace {

// One rule makes a duplicate: the same name, date as entered, period, clock minute and every
// detail. Three unnamed persons are in the book; each line of the import changes one thing of
// one of them, or only what does not count (the era the year was entered in, the furigana, the
// group, the memo). The lines that change a counted thing are all added, the others refused.
TEST(BookImport, ADuplicateIsTheSameNameBirthClockMinuteAndEveryDetail) {
    Person tokyo;  // 平成31年4月1日 10:15 (the 9:00-10:59 period), 男, 東京都
    tokyo.input = test::row(u"", 3, 30, 3, 0, 6);
    tokyo.input.birth.details.clockMinute = 10 * 60 + 15;
    tokyo.input.birth.details.sex = 0;
    tokyo.input.birth.details.prefecture = 12;
    Person abroad;  // 1990-01-01 12:00 at 74.01° W, UTC −05:00
    abroad.input = test::row(u"", 8, 90, 0, 0, 7);
    abroad.input.birth.details = {.clockMinute = 12 * 60, .longitudeHundredths = -7401, .utcOffsetMinutes = -300};
    Person repeated;  // 1949-09-11 0:30, the hour that came twice, its first pass
    repeated.input = test::row(u"", 8, 49, 8, 10, 1);
    repeated.input.birth.details.clockMinute = 30;
    repeated.input.birth.details.repeatedHourPass = 1;
    struct Case {
        const char* what;
        const Person& base;
        void (*change)(Person&);
        bool duplicate;
    };
    const Case cases[] = {
        {"the same birth entered as 西暦2019", tokyo, [](Person& p) { p.input.birth.era = westernEra(2019); }, true},
        {"another furigana, group and memo", tokyo,
         [](Person& p) {
             p.furigana = u"ほか";
             p.group = u"別";
             p.memo = u"メモ";
         },
         true},
        {"a minute later", tokyo, [](Person& p) { p.input.birth.details.clockMinute += 1; }, false},
        {"no clock time", tokyo, [](Person& p) { p.input.birth.details.clockMinute = -1; }, false},
        {"女", tokyo, [](Person& p) { p.input.birth.details.sex = 1; }, false},
        {"no sex", tokyo, [](Person& p) { p.input.birth.details.sex = -1; }, false},
        {"大阪府", tokyo, [](Person& p) { p.input.birth.details.prefecture = 26; }, false},
        {"another day", tokyo, [](Person& p) { p.input.birth.day = 2; }, false},
        {"another period", tokyo,
         [](Person& p) {
             p.input.birth.hourIndex = 7;
             p.input.birth.details.clockMinute = -1;
             p.input.birth.details.sex = 1;
         },
         false},
        {"a name", tokyo, [](Person& p) { p.input.name = u"名"; }, false},
        {"the same abroad", abroad, [](Person&) {}, true},
        {"another longitude", abroad, [](Person& p) { p.input.birth.details.longitudeHundredths = -7400; }, false},
        {"another UTC offset", abroad, [](Person& p) { p.input.birth.details.utcOffsetMinutes = -240; }, false},
        {"the same pass", repeated, [](Person&) {}, true},
        {"the other pass", repeated, [](Person& p) { p.input.birth.details.repeatedHourPass = 2; }, false},
    };
    ScratchFolder folder;
    auto book = openBook(folder.file("book.sqlite"));
    for (const Person* p : {&tokyo, &abroad, &repeated}) book->add(*p);
    std::vector<Person> lines;
    for (const Case& c : cases) {
        Person line = c.base;
        c.change(line);
        lines.push_back(line);
    }
    const ImportReport report = importChartBytes(*book, test::utf8(exportText(lines, false, {})));
    ASSERT_TRUE(report.fileRead);
    std::vector<long> refused;
    for (const ImportProblem& problem : report.problems) {
        EXPECT_EQ(problem.kind, ImportProblem::Kind::Duplicate) << problem.line;
        refused.push_back(problem.line);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const bool wasRefused = std::find(refused.begin(), refused.end(), static_cast<long>(i + 1)) != refused.end();
        EXPECT_EQ(wasRefused, cases[i].duplicate) << cases[i].what;
    }
    EXPECT_EQ(book->list().size(), 3 + report.added.size());
}

}  // namespace
}  // namespace kazane
