// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader does with files that are no chart files: special files that never end or never
// answer, lines longer than any chart's, and Shift_JIS codes that have no character.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "chartfile/csv_file.h"
#include "file_test_support.h"

namespace kazane {
namespace {

using test::describe;
using test::row;

const BirthInput UpperBefore = row(u"前上", 2, 10, 4, 5, 6);
const BirthInput LowerBefore = row(u"前下", 3, 2, 7, 8, 9);

ChartRows rowsBefore() {
    ChartRows rows;
    rows.inputs = {UpperBefore, LowerBefore};
    return rows;
}

// Anything but a regular file is refused at once as abnormal content: a FIFO without a writer
// would block the read for ever, /dev/zero never ends.
TEST(ReadChart, OnlyRegularFilesAreRead) {
    test::ScratchFolder folder;
    const std::string fifo = folder.file("fifo.csv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = folder.file("socket.csv");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    ::alarm(30);  // a reader that waits after all ends the test instead of hanging it
    for (const std::string& path :
         {fifo, socketPath, std::string("/dev/zero"), std::string("/dev/null"), folder.path().string()}) {
        ChartRows rows = rowsBefore();
        EXPECT_EQ(CCsvFile(&rows).ReadChart(path), 0) << path;
        EXPECT_EQ(CCsvFile(&rows).ReadLowerRow(path), 0) << path;
        std::u16string text;
        EXPECT_EQ(CCsvFile::ReadTextFile(path, text), 0) << path;
        EXPECT_EQ(describe(rows.inputs[0]), describe(UpperBefore));
        EXPECT_EQ(describe(rows.inputs[1]), describe(LowerBefore));
    }
    ::alarm(0);
    ::close(listening);
}

// A line holds at most MaxLineLength units, its CR LF included. A longer first line is abnormal
// content; a longer second line is not read. What follows the two lines is never looked at,
// however long the file.
TEST(ReadChart, LinesLongerThanAnyChartsAreNotRead) {
    const std::string line1 = "a,平成,1,1,1,不明\r\n", line2 = "b,平成,2,2,2,不明\r\n";
    // A seventh field of ASCII, which the reader never looks at, brings a line to `units` UTF-16
    // units; both lines are 15 units long as they stand.
    const auto padded = [](const std::string& line, std::size_t units) {
        return line.substr(0, line.size() - 2) + "," + std::string(units - 16, 'x') + "\r\n";
    };
    ASSERT_EQ(std::u16string_view(u"a,平成,1,1,1,不明\r\n").size(), 15u);
    const std::size_t max = CCsvFile::MaxLineLength;
    struct Case {
        const char* rule;
        std::string bytes;
        int result;
        BirthInput upper, lower;
    };
    const Case cases[] = {
        {"a first line of the longest is read", padded(line1, max) + line2, 1, row(u"a", 3, 0, 0, 0, 0),
         row(u"b", 3, 1, 1, 1, 0)},
        {"one unit more is abnormal", padded(line1, max + 1) + line2, 0, UpperBefore, LowerBefore},
        {"a second line of the longest is read", line1 + padded(line2, max), 1, row(u"a", 3, 0, 0, 0, 0),
         row(u"b", 3, 1, 1, 1, 0)},
        {"one unit more is not read", line1 + padded(line2, max + 1), 1, row(u"a", 3, 0, 0, 0, 0), LowerBefore},
        {"past two lines of the longest nothing is read",
         padded(line1, max) + padded(line2, max) + std::string(8 << 20, 'z'), 1, row(u"a", 3, 0, 0, 0, 0),
         row(u"b", 3, 1, 1, 1, 0)},
    };
    test::ScratchFolder folder;
    for (const Case& c : cases) {
        ChartRows rows = rowsBefore();
        EXPECT_EQ(CCsvFile(&rows).ReadChartBytes(c.bytes), c.result) << c.rule;
        EXPECT_EQ(describe(rows.inputs[0]), describe(c.upper)) << c.rule;
        EXPECT_EQ(describe(rows.inputs[1]), describe(c.lower)) << c.rule;

        const std::string path = folder.file("long.csv");
        test::writeBytes(path, c.bytes);
        ChartRows fromFile = rowsBefore();
        EXPECT_EQ(CCsvFile(&fromFile).ReadChart(path), c.result) << c.rule;
        EXPECT_EQ(describe(fromFile.inputs[1]), describe(c.lower)) << c.rule;
    }

    // The text kept is at most two lines of the longest, whatever the file holds.
    std::u16string text;
    ASSERT_EQ(CCsvFile::ReadTextBytes(std::string(5 * max, '\n'), text), 1);
    EXPECT_LE(text.size(), 4 * max);
}

// A double-byte code that the encoding check accepts but that has no character becomes ・, as
// the code page's own conversion makes it, and the rest of the file reads as usual.
TEST(ReadChart, ShiftJisCodesWithoutACharacterBecomeNakaguro) {
    const std::string line1 = test::cp932(u"田,平成,1,1,1,不明\r\n"), line2 = test::cp932(u"中,平成,2,2,2,不明\r\n");
    for (const std::string code : {"\x82\x40", "\x82\x80", "\x84\xFC", "\xEA\xFC", "\xFC\xFC"}) {
        ChartRows inName = rowsBefore();
        ASSERT_EQ(CCsvFile(&inName).ReadChartBytes(code + line1 + line2), 1) << describe(inName.inputs[0]);
        EXPECT_EQ(describe(inName.inputs[0]), describe(row(u"・田", 3, 0, 0, 0, 0)));
        EXPECT_EQ(describe(inName.inputs[1]), describe(row(u"中", 3, 1, 1, 1, 0)));

        ChartRows inSecondRow = rowsBefore();
        ASSERT_EQ(CCsvFile(&inSecondRow).ReadChartBytes(line1 + code + line2), 1);
        EXPECT_EQ(describe(inSecondRow.inputs[1]), describe(row(u"・中", 3, 1, 1, 1, 0)));
    }
}

}  // namespace
}  // namespace kazane
