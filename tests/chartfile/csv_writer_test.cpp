// SPDX-License-Identifier: GPL-3.0-or-later
// Writing chart files: the bytes of a whole file, which rows go in, the notation, and a save
// that fails without harming the file that was there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "chartfile/csv_file.h"
#include "engine/chart.h"
#include "file_test_support.h"

namespace kazane {
namespace {

using test::row;

const std::filesystem::path DataFolder = std::filesystem::path(__FILE__).parent_path() / "data";

ChartRows computedRows(const BirthInput& upper, const BirthInput& lower) {
    ChartRows rows;
    rows.inputs = {upper, lower};
    for (std::size_t i = 0; i < 2; ++i) rows.charts[i] = computeChart(rows.inputs[i].birth);
    return rows;
}

// 昭和49年7月30日, hour unknown, a name with a comma; 明治元年1月1日 in the late 子 period, a
// name with quotes, a line feed and a character outside the BMP.
ChartRows goldenRows() {
    return computedRows(row(u"山田,花子", 2, 48, 6, 29, 0), row(u"\"吉\"\n\U00020BB7", 0, 0, 0, 0, 13));
}

std::vector<std::u16string> fieldsOf(std::u16string_view line) {
    std::vector<std::u16string> fields;
    std::ptrdiff_t next = 0;
    while (next >= 0) {
        fields.emplace_back();
        next = CCsvFile::ParseCsvField(line, next, fields.back());
    }
    return fields;
}

TEST(WriteChart, WholeFileBytes) {
    test::ScratchFolder folder;
    ChartRows rows = goldenRows();
    const std::string path = folder.file("golden.csv");
    ASSERT_EQ(CCsvFile(&rows).WriteChart(path), 1);
    EXPECT_EQ(test::readBytes(path), test::readBytes((DataFolder / "two_rows.csv").string()));
    EXPECT_EQ(folder.listing(), "golden.csv ");
}

TEST(WriteChart, RowsAndModes) {
    ChartRows rows = computedRows(row(u"abc", 9, 24, 1, 2, 3), row(u"", 8, 0, 0, 0, 0));
    const CCsvFile file(&rows);
    // Always the byte order mark, even for ASCII; every line ends in CR LF.
    EXPECT_EQ(test::utf8(file.LowerRowText()).rfind(",西暦,1900,1,1,不明,", 0), 0u);
    const std::string both = CCsvFile::Utf8FileBytes(file.ChartText());
    EXPECT_EQ(both.rfind("\xEF\xBB\xBF"
                         "abc,西暦,2024,2,3,3:00～4:59,",
                         0),
              0u)
        << both;
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2);  // the lower row goes in even unnamed
    EXPECT_NE(both.find("\r\n,西暦,1900,"), std::string::npos);
    EXPECT_TRUE(both.ends_with("\r\n"));

    rows.upperOnly = true;
    const std::string upperLine = both.substr(3, both.find('\n') + 1 - 3);
    EXPECT_EQ(test::utf8(file.ChartText()), upperLine);
    EXPECT_EQ(file.LowerRowText().rfind(u",西暦,1900,", 0), 0u);  // upper-only mode does not matter here
}

TEST(WriteChart, NotationChangesOnlyTheStemAndGodFields) {
    ChartRows rows = goldenRows();
    rows.inputs[0].birth.hourIndex = 5;
    rows.charts[0] = computeChart(rows.inputs[0].birth);
    const std::u16string plain = CCsvFile(&rows).ChartText();
    rows.stemNotation = true;
    const std::u16string classical = CCsvFile(&rows).ChartText();
    const std::size_t plainEnd = plain.find(u'\n') + 1, classicalEnd = classical.find(u'\n') + 1;
    const auto a = fieldsOf(plain.substr(0, plainEnd)), b = fieldsOf(classical.substr(0, classicalEnd));
    ASSERT_EQ(a.size(), 22u);
    ASSERT_EQ(b.size(), 22u);
    std::string changed;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) changed += std::to_string(i + 1) + " ";
    EXPECT_EQ(changed, "7 8 11 12 15 16 19 20 ");
    EXPECT_EQ(test::utf8(b[6]), "甲寅甲");
    EXPECT_EQ(test::utf8(a[6]), "木寅木");
}

// A write that fails half-way (here: the file-size limit, as a full disk would) reports 0 and
// leaves the old file as it was, with no temporary file beside it.
TEST(WriteUtf8File, AFailedSaveKeepsTheOldFile) {
    test::ScratchFolder folder;
    const std::string path = folder.file("old.csv");
    test::writeBytes(path, "old contents\r\n");
    const std::u16string text(200, u'字');

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = CCsvFile::WriteUtf8File(path, text);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(test::readBytes(path), "old contents\r\n");
    EXPECT_EQ(folder.listing(), "old.csv ");

    // Nowhere to create the file: a missing folder, or a folder in the way.
    EXPECT_EQ(CCsvFile::WriteUtf8File(folder.file("missing/new.csv"), u"x"), 0);
    std::filesystem::create_directory(folder.file("taken.csv"));
    EXPECT_EQ(CCsvFile::WriteUtf8File(folder.file("taken.csv"), u"x"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("taken.csv")));
    EXPECT_EQ(folder.listing(), "old.csv taken.csv ");

    // Written whole, the new file replaces the old one.
    EXPECT_EQ(CCsvFile::WriteUtf8File(path, text), 1);
    EXPECT_EQ(test::readBytes(path), "\xEF\xBB\xBF" + test::utf8(text));
}

TEST(WriteUtf8File, AReplacedFileKeepsItsPermissionsAndLinks) {
    test::ScratchFolder folder;
    const std::string path = folder.file("chart.csv"), link = folder.file("link.csv");
    test::writeBytes(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    std::filesystem::create_symlink("chart.csv", link);
    ASSERT_EQ(CCsvFile::WriteUtf8File(link, u"new"), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::readBytes(path), "\xEF\xBB\xBFnew");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
}

}  // namespace
}  // namespace kazane
