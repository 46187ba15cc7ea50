// SPDX-License-Identifier: GPL-3.0-or-later
// Every row the window can hold comes back from its chart file as the same six inputs.
#include <gtest/gtest.h>

#include "chartfile/csv_file.h"
#include "engine/chart.h"
#include "file_test_support.h"

namespace kazane {
namespace {

using test::describe;
using test::row;

const std::filesystem::path DataFolder = std::filesystem::path(__FILE__).parent_path() / "data";

// A line feed cannot stand in a CSV line: the writer puts backslash and "n" in its place, and
// that is what comes back. Everything else comes back as typed.
std::u16string nameAsRead(std::u16string name) {
    for (std::size_t at = name.find(u'\n'); at != std::u16string::npos; at = name.find(u'\n', at + 2))
        name.replace(at, 1, u"\\n");
    return name;
}

const std::u16string_view Names[] = {
    u"", u"山田 花子", u"田中,花子", u"\"引用\"", u"a\"\",b", u"一行\n二行", u"\U00020BB7野家", u"\xDC00孤", u"x\\ny",
};

TEST(RoundTrip, EveryEraYearHourAndNameComesBack) {
    int rowsChecked = 0;
    for (int era = 0; era < EraCount; ++era) {
        const int lastYear = EraTable[static_cast<std::size_t>(era)].yearsOffered - 1;
        for (const int yearIndex : {0, lastYear}) {
            for (int hour = 0; hour < HourChoiceCount; ++hour) {
                ChartRows rows;
                for (std::size_t r = 0; r < 2; ++r) {
                    BirthInput& input = rows.inputs[r];
                    input.name = Names[(static_cast<std::size_t>(era + hour) + r) % std::size(Names)];
                    input.birth = test::row({}, era, r == 0 ? yearIndex : lastYear - yearIndex,
                                            (era + hour + static_cast<int>(r)) % 12,
                                            (era * 7 + hour * 3 + static_cast<int>(r)) % 28 + (r == 0 ? 3 : 0), 0)
                                      .birth;
                    input.birth.hourIndex = r == 0 ? hour : HourChoiceCount - 1 - hour;
                    rows.charts[r] = computeChart(input.birth);
                }
                rows.stemNotation = hour % 2 == 1;
                const std::string bytes = CCsvFile::Utf8FileBytes(CCsvFile(&rows).ChartText());

                ChartRows read;
                ASSERT_EQ(CCsvFile(&read).ReadChartBytes(bytes), 1) << bytes;
                for (std::size_t r = 0; r < 2; ++r) {
                    BirthInput expected = rows.inputs[r];
                    expected.name = nameAsRead(expected.name);
                    EXPECT_EQ(describe(read.inputs[r]), describe(expected)) << bytes;
                    ++rowsChecked;
                }
            }
        }
    }
    EXPECT_EQ(rowsChecked, EraCount * 2 * HourChoiceCount * 2);
}

TEST(RoundTrip, ThroughFilesAndTheLowerRowCommands) {
    test::ScratchFolder folder;
    const std::string golden = (DataFolder / "two_rows.csv").string();
    ChartRows read;
    ASSERT_EQ(CCsvFile(&read).ReadChart(golden), 1);
    EXPECT_EQ(describe(read.inputs[0]), "山田,花子 昭和 49 (1974) month 7 day 30 hour 0");
    EXPECT_EQ(describe(read.inputs[1]), "\"吉\"\\n\U00020BB7 明治 1 (1868) month 1 day 1 hour 13");

    // The lower row saved alone comes back into the lower row of another window.
    read.charts[1] = computeChart(read.inputs[1].birth);
    const std::string path = folder.file("lower.csv");
    ASSERT_EQ(CCsvFile(&read).WriteLowerRow(path), 1);
    ChartRows other;
    ASSERT_EQ(CCsvFile(&other).ReadLowerRow(path), 1);
    EXPECT_EQ(describe(other.inputs[1]), describe(read.inputs[1]));
    EXPECT_EQ(describe(other.inputs[0]), describe(BirthInput{}));
}

}  // namespace
}  // namespace kazane
