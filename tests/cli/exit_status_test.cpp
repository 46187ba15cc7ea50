// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart's exit statuses, one meaning for every command: 2 for a command line that cannot
// be used, 1 for input data that cannot be used or work that failed, 0 otherwise.
#include <gtest/gtest.h>

#include "../chartfile/file_test_support.h"
#include "tool_run.h"

namespace kazane::cli {
namespace {

using test::runTool;

TEST(ExitStatus, OneMeaningForEveryCommand) {
    test::ScratchFolder folder;
    const std::string chartFile = folder.file("rows.csv"), missing = folder.file("missing.csv");
    test::writeBytes(chartFile, "a,西暦,2000,1,1,不明\r\nb,西暦,2001,13,1,不明\r\n読めない行\r\n");
    const std::string noBook = "--book=" + folder.file("typo/book.sqlite");
    const std::string book = "--book=" + folder.file("book.sqlite");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string input = "";
    };
    const Case cases[] = {
        // Done, a search without a match among them.
        {{"2000-01-01", "11:30"}, 0},
        {{"--batch"}, 0, "2000-01-01 7\n"},
        {{"find", "甲辰", "甲寅", "癸酉"}, 0},
        {{"terms", "2024"}, 0},
        {{"compare", "--sex=m", "2000-02-04", "21:00"}, 0},
        {{"--help"}, 0},
        // A command line that cannot be used.
        {{"--bogus", "2000-01-01"}, 2},
        {{}, 2},
        {{"2000-01-01", "7", "8"}, 2},
        {{"2000-02-30"}, 2},
        {{"1599-12-31"}, 2},
        {{"2000-01-01", "25:00"}, 2},
        {{"2000-01-01", "14"}, 2},
        {{"1949-04-03", "00:30"}, 2},  // a clock time that summer time skipped
        {{"--sex=x", "2000-01-01"}, 2},
        {{"--dst", "2000-01-01"}, 2},
        {{"luck", "2000-01-01"}, 2},  // without the required --sex
        {{"luck", "--sex=m", "--luck-method=minutes", "2000-01-01"}, 2},
        {{"luck", "--sex=m", "2000-02-30"}, 2},
        {{"full", "1980-02-30"}, 2},
        {{"full", "--with=1986-13-01", "1980-04-09"}, 2},
        {{"full", "--with=1986-03-14", "--with=1990-01-01", "1980-04-09"}, 2},
        {{"why", "1990-02-30"}, 2},
        {{"compare", "1990-02-30"}, 2},
        {{"compare", "--years=2020-2029", "1990-01-01"}, 2},
        {{"terms", "1599"}, 2},
        {{"calendar", "2024-13"}, 2},
        {{"find", "--from=2030", "--to=2020", "甲辰", "丁卯", "癸酉"}, 2},
        {{"book", noBook, "delete", "1"}, 2},
        // Input data that cannot be used, and work that failed.
        {{"--batch"}, 1, "2000-01-01 7\n2000-02-30\n"},
        {{"--file", missing}, 1},
        {{"book", noBook, "list"}, 1},
        {{"book", book, "import", chartFile}, 1},  // two of its lines are not added
        {{"book", book, "import", missing}, 1},
    };
    for (const Case& c : cases) {
        const test::ToolResult r = runTool(c.args, c.input);
        std::string line;
        for (const std::string& arg : c.args) line += arg + " ";
        EXPECT_EQ(r.status, c.status) << line << "\n" << r.err;
        // Every failure says why on standard error.
        if (c.status != 0) {
            EXPECT_FALSE(r.err.empty()) << line;
        }
    }
}

// Full-width digits, colon and hyphen, as an input method types them, are read wherever a
// date, a time or a year is: the same output as the ASCII form.
TEST(ExitStatus, FullWidthFormsReadAsEverywhereElse) {
    struct Case {
        std::vector<std::string> fullWidth, ascii;
    };
    const Case cases[] = {
        {{"calendar", "２０２４－０２"}, {"calendar", "2024-02"}},
        {{"find", "--from", "２０２４", "--to", "２０２５", "甲辰", "丙寅", "甲子"},
         {"find", "--from", "2024", "--to", "2025", "甲辰", "丙寅", "甲子"}},
        {{"terms", "２０２４", "２０２５"}, {"terms", "2024", "2025"}},
        {{"２０００－０１－０１", "１１：３０"}, {"2000-01-01", "11:30"}},
        {{"２０００－０１－０１", "７"}, {"2000-01-01", "7"}},
        {{"luck", "--sex=m", "--years=２０２６－２０２７", "2000-01-01"},
         {"luck", "--sex=m", "--years=2026-2027", "2000-01-01"}},
    };
    for (const Case& c : cases) {
        const test::ToolResult typed = runTool(c.fullWidth);
        const test::ToolResult plain = runTool(c.ascii);
        EXPECT_EQ(plain.status, 0) << c.ascii[0] << plain.err;
        EXPECT_EQ(typed.status, 0) << c.fullWidth[0] << typed.err;
        EXPECT_EQ(typed.out, plain.out) << c.fullWidth[0];
        EXPECT_FALSE(plain.out.empty()) << c.ascii[0];
    }
}

}  // namespace
}  // namespace kazane::cli
