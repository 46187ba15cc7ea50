// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart run in-process: arguments, clock times, batch lines and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>

#include <unistd.h>

#include "chartfile/csv_file.h"
#include "cli/chart_cli.h"
#include "cli/options.h"
#include "cli/terminal_text.h"
#include "engine/birth_chart.h"
#include "engine/conventions.h"

namespace kazane::cli {
namespace {

struct Result {
    int status;
    std::string out, err;
};

Result runTool(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = run(args, in, out, err);
    return {status, out.str(), err.str()};
}

TEST(ParseHour, ClockTimesMapAsTheHourListReads) {
    struct Case {
        const char* text;
        int index;
    };
    const Case cases[] = {{"0", 0},      {"13", 13},    {"0:00", 1},   {"00:59", 1}, {"1:00", 2},
                          {"02:59", 2},  {"3:00", 3},   {"11:30", 7},  {"12:59", 7}, {"13:00", 8},
                          {"21:00", 12}, {"22:59", 12}, {"23:00", 13}, {"23:59", 13}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(parseHour(c.text, error), c.index) << c.text << " " << error;
    }
    for (const char* bad : {"14", "-1", "24:00", "12:60", "1:5", "noon", "", "7:", ":30"}) {
        std::string error;
        EXPECT_FALSE(parseHour(bad, error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ParseDate, RealDatesInTheInputRangeOnly) {
    std::string error;
    EXPECT_TRUE(parseDate("1600-01-01", error));
    EXPECT_TRUE(parseDate("2199-12-31", error));
    EXPECT_TRUE(parseDate("2000-02-29", error));
    for (const char* bad : {"1599-12-31", "2200-01-01", "1900-02-29", "2001-02-29", "2024-04-31", "2024-13-01",
                            "2024-00-10", "2024-1-1", "20240101", "abcd-ef-gh"}) {
        error.clear();
        EXPECT_FALSE(parseDate(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ChartCli, CsvLineIsTheChartFileLine) {
    const Result r = runTool({"--csv", "2000-01-01", "11:15"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              ",西暦,2000,1,1,11:00～12:59,㊏卯㊍,S F,沐浴,咸池,火子㊌,G D,胎,\"咸池,囚獄\","
              "土午㊋,H,帝旺,\"羊刃,咸池\",土午㊋,R H,帝旺,羊刃,11:15\r\n");  // the clock time is field 23
    const Result late = runTool({"--csv", "--classical", "1949-10-01", "23:30"});
    EXPECT_NE(late.out.find(",23:00～23:59,"), std::string::npos) << late.out;
    EXPECT_NE(late.out.find(",丙子癸,食神 印綬,沐浴,"), std::string::npos) << late.out;
}

TEST(ChartCli, GridShowsTheFourPillars) {
    const Result r = runTool({"--classical", "2000-01-01", "7"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("年柱\t己卯乙\t劫財 正官\t沐浴\t 咸池"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("月柱\t丙子癸\t偏印 正財\t胎\t 咸池, 囚獄"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("午前11時～午後1時"), std::string::npos);
}

TEST(ChartCli, BatchWritesEveryGoodLineAndNamesTheBadOnes) {
    const Result r =
        runTool({"--batch"}, "2000-01-01 7\n\n2001-02-29\n2024-02-04 0:30\nnonsense\n1988-02-05 14\n2021-02-03\r\n");
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) ++count;
    EXPECT_EQ(count, 3);
    EXPECT_NE(r.err.find("line 3: '2001-02-29'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 5: 'nonsense'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 6: '1988-02-05 14'"), std::string::npos) << r.err;
}

TEST(ChartCli, TermsPrintsStoredRows) {
    const Result r = runTool({"terms", "2024"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2024 8990 6808 7883 6723 7751 7991 10041 10630 10812 11761 10521 10098\n");
    const std::string range = runTool({"terms", "1600", "1602"}).out;
    EXPECT_EQ(range.rfind("1600 9067 6932 ", 0), 0u) << range;
    EXPECT_EQ(std::count(range.begin(), range.end(), '\n'), 3);
    EXPECT_NE(range.find("\n1602 "), std::string::npos);
    EXPECT_NE(runTool({"terms", "1599"}).status, 0);
    EXPECT_NE(runTool({"terms", "2600", "2601"}).status, 0);
}

TEST(ChartCli, BadArgumentsFailWithAMessage) {
    for (const auto& args : std::vector<std::vector<std::string>>{{},
                                                                  {"2024-02-30"},
                                                                  {"2024-02-03", "25:00"},
                                                                  {"--bogus", "2024-01-01"},
                                                                  {"2024-01-01", "3", "4"},
                                                                  {"--batch", "2024-01-01"}}) {
        const Result r = runTool(args);
        EXPECT_NE(r.status, 0);
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(r.out.empty());
    }
}

// A chart file of the test data, and scratch files for the cases that need their own bytes.
std::string chartFileData(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / "../chartfile/data" / name).string();
}

std::string scratchFile(const std::string& name, const std::string& bytes) {
    const auto path =
        std::filesystem::temp_directory_path() / ("kazane-cli-test-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(ChartCli, FileRowsAsChartLinesMatchTheFileWritten) {
    const std::string golden = chartFileData("two_rows.csv");
    std::ifstream in(golden, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    const Result r = runTool({"--csv", "--file", golden});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, bytes.substr(3));  // recomputed, the same lines without the byte order mark
}

TEST(ChartCli, FileRowsAsGrids) {
    const Result both = runTool({"--classical", "--file", chartFileData("two_rows.csv")});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out.rfind("上段  山田,花子\n1974-07-30  　不 明\n", 0), 0u) << both.out;
    EXPECT_NE(both.out.find("\n\n下段  \"吉\"\\n\xF0\xA0\xAE\xB7\n1868-01-01  午後11時～午前0時\n"), std::string::npos)
        << both.out;
    EXPECT_NE(both.out.find("年柱\t甲寅甲\t"), std::string::npos) << both.out;

    // One line: the upper row only. A 31st of February is shown as the month's last day, as the
    // window's day list would hold it.
    const std::string one = scratchFile("one.csv",
                                        "\xEF\xBB\xBF"
                                        "a,平成,1,2,31,不明\r\n");
    const Result upper = runTool({"--file", one});
    EXPECT_EQ(upper.status, 0) << upper.err;
    EXPECT_EQ(upper.out.rfind("上段  a\n1989-02-28  ", 0), 0u) << upper.out;
    EXPECT_EQ(upper.out.find("下段"), std::string::npos) << upper.out;
    std::filesystem::remove(one);
}

// The engine refuses a clock time that never existed: 1948's summer time began at the end of
// May 1st (its first Saturday), the clocks going from 0:00 to 1:00 on May 2nd, so 00:30 of that
// day is refused and 01:30 is not. The reason is the birth check's, in the messages' language
// (English in the tests).
TEST(ChartCli, TheEnginesRefusalIsWordedInTheLanguageOfTheMessages) {
    BirthDetails details;
    details.clockMinute = 30;
    const BirthInput skipped = birthInput({1948, 5, 2}, 1, details);
    EXPECT_TRUE(computeBirthChart(skipped.birth, {}).error);
    EXPECT_EQ(chartRefusal(skipped),
              "the time 00:30 on 1948-05-02 never existed: the clocks went from 0:00 to 1:00 when summer time began");
    details.clockMinute = 90;
    const BirthInput after = birthInput({1948, 5, 2}, 2, details);
    EXPECT_FALSE(computeBirthChart(after.birth, {}).error);
}

TEST(ChartCli, AFileThatIsNoChartFileNamesItself) {
    const std::string bad = scratchFile("bad.csv", "a,西暦,1599,1,1,不明\r\n");
    // A file that is there but no chart file, and one that is not there: the same status.
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {{bad, "not a chart file"}, {"/nonexistent/chart.csv", "no such file"}};
    for (const Case& c : cases) {
        const Result r = runTool({"--file", c.path});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "kazane-chart: '" + c.path + "': " + c.reason + "\n");
        EXPECT_TRUE(r.out.empty());
    }
    std::filesystem::remove(bad);
    EXPECT_EQ(runTool({"--file"}).status, 2);
    EXPECT_EQ(runTool({"--file", bad, "2024-01-01"}).status, 2);
}

// Standard output that takes nothing, as /dev/full or a disk that is full.
class FullOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ChartCli, OutputThatCannotBeWrittenFailsInEveryMode) {
    const std::string chartFile = chartFileData("two_rows.csv");
    const std::vector<std::string> modes[] = {{"2000-01-01"},
                                              {"--csv", "2000-01-01", "7"},
                                              {"--batch"},
                                              {"--file", chartFile},
                                              {"--csv", "--file", chartFile},
                                              {"terms", "2000", "2010"},
                                              {"--help"}};
    for (const auto& args : modes) {
        std::istringstream in("2000-01-01\n2000-01-02\n");
        FullOutput full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_NE(run(args, in, out, err), 0) << args[0];
        EXPECT_EQ(err.str(), "kazane-chart: the output could not be written\n") << args[0];
    }
}

// Every convention of the table is an option: --help lists it with its words, a chart takes each
// word (the luck's own only with luck) and a word it does not know is refused with the words.
TEST(ChartCli, EveryConventionIsAnOptionWithItsWords) {
    const std::string help = runTool({"--help"}).out;
    for (const Convention& convention : Conventions) {
        const std::string option = "--" + std::string(convention.key);
        std::string words;
        for (const ConventionChoice& choice : convention.choices)
            words += (words.empty() ? "" : "|") + std::string(choice.word);
        EXPECT_NE(help.find("  " + option + "=" + words), std::string::npos) << option;
        const bool luck = convention.scope == ConventionScope::Luck;
        for (const ConventionChoice& choice : convention.choices) {
            std::vector<std::string> args = {option + "=" + std::string(choice.word), "2000-01-01", "11:30"};
            if (luck) args.insert(args.begin(), {"luck", "--sex=m"});
            const Result r = runTool(args);
            EXPECT_EQ(r.status, 0) << option << " " << choice.word << ": " << r.err;
        }
        if (luck) {
            EXPECT_EQ(runTool({option + "=" + std::string(convention.choices[0].word), "2000-01-01"}).status, 2);
        }
        const Result wrong = runTool({option, "no-such-word", "2000-01-01"});
        EXPECT_EQ(wrong.status, 2) << option;
        EXPECT_NE(wrong.err.find(std::string(convention.choices.back().word)), std::string::npos) << wrong.err;
    }
}

// A batch line is at most as long as a chart file's line may be: a longer one is reported with
// its number, and the lines after it are still written.
TEST(ChartCli, ABatchLineLongerThanAChartLineIsReportedAndTheRestGoesOn) {
    const std::size_t max = CCsvFile::MaxLineLength;
    const std::string longest = "2000-01-01" + std::string(max - 10, ' ');
    const Result r = runTool({"--batch"}, longest + "\n" + longest + " \n2001-01-01\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out.substr(0, 200);
    EXPECT_EQ(r.err, "kazane-chart: line 2: '2000-01-01" + std::string(70, ' ') + "…': longer than " +
                         std::to_string(max) + " bytes\n");
}

// Control characters from a file or the command line reach the terminal as visible escapes, and
// an echoed input is cut after 80 characters; the chart-file lines stay byte for byte.
TEST(ChartCli, ControlCharactersAreShownAsEscapes) {
    struct Case {
        const char* rule;
        std::string_view bytes;
        std::string_view shown;
    };
    const Case cases[] = {
        {"an escape sequence that would retitle the terminal", "\x1b]0;x\x07", "\\x1b]0;x\\x07"},
        {"tab, CR, LF and DEL", "\t\r\n\x7f", "\\x09\\x0d\\x0a\\x7f"},
        {"a C1 control",
         "a\xc2\x9b"
         "2J",
         "a\\u009b2J"},
        {"bytes that are no UTF-8", "\xff\xe5\xb1", "\\xff\\xe5\\xb1"},
        // U+202E is E2 80 AE, U+2066 E2 81 A6, U+2069 E2 81 A9, U+202A E2 80 AA (UTF-8 by hand).
        {"a right-to-left override",
         "ab\xe2\x80\xae"
         "cd",
         "ab\\u202ecd"},
        {"an isolate and its end", "\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
        {"an embedding", "\xe2\x80\xaa", "\\u202a"},
        {"the neighbours of the controls stay", "\xe2\x80\xaf\xe2\x81\xaa", "\xe2\x80\xaf\xe2\x81\xaa"},
        {"Japanese and the rest stay", "山田 花子, \"a\\b\"", "山田 花子, \"a\\b\""},
    };
    for (const Case& c : cases) EXPECT_EQ(terminalText(c.bytes), c.shown) << c.rule;
    const std::string kanji80 = [] {
        std::string text;
        for (int i = 0; i < 80; ++i) text += "字";
        return text;
    }();
    EXPECT_EQ(echoed(kanji80), "'" + kanji80 + "'");
    EXPECT_EQ(echoed(kanji80 + "x"), "'" + kanji80 + "…'");

    const std::string name = "\x1b]0;PWNED\x07\x1b[2J";
    const std::string file = scratchFile("escape.csv", "\xEF\xBB\xBF" + name + ",平成,1,1,1,不明\r\n");
    const Result grid = runTool({"--file", file});
    EXPECT_EQ(grid.out.rfind("上段  \\x1b]0;PWNED\\x07\\x1b[2J\n", 0), 0u) << grid.out;
    EXPECT_EQ(runTool({"--csv", "--file", file}).out.rfind(name + ",平成,1,", 0), 0u);
    std::filesystem::remove(file);

    for (const Result& r : {runTool({name}), runTool({"--file", name}), runTool({"--batch"}, name + "\n"),
                            runTool({"2000-01-01", name}), runTool({"--" + name})})
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    const Result bad = runTool({"--batch"}, std::string(100000, 'x') + "\n");
    EXPECT_EQ(bad.err, "kazane-chart: line 1: '" + std::string(80, 'x') + "…': expected a date as YYYY-MM-DD\n");
}

// The batch converts blocks of lines on several threads: over many blocks, with bad, blank and
// CR LF lines in between, its output is every good line's chart-file line in input order, exactly
// as one chart at a time writes it, and every bad line is named with its number.
TEST(ChartCli, BatchOfManyBlocksEqualsOneChartAtATimeInOrder) {
    std::string input, expected, expectedErr;
    int lineNumber = 0;
    auto line = [&](const std::string& text) {
        input += text + "\n";
        ++lineNumber;
    };
    for (const bool classical : {false, true}) {
        input.clear(), expected.clear(), expectedErr.clear(), lineNumber = 0;
        for (int day = 0; day < 24000; ++day) {
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", 1600 + day % 600, 1 + day % 12, 1 + day % 28);
            const std::string hour = day % 3 == 0 ? std::to_string(day % 14) : std::to_string(day % 24) + ":" + "05";
            std::vector<std::string> single = {"--csv", date, hour};
            if (classical) single.insert(single.begin(), "--classical");
            line(std::string(date) + (day % 5 == 0 ? "\t" : " ") + hour + (day % 7 == 0 ? "\r" : ""));
            expected += runTool(single).out;
            if (day % 997 == 0) {
                line("2001-02-29 " + hour);
                expectedErr +=
                    "kazane-chart: line " + std::to_string(lineNumber) + ": '2001-02-29 " + hour + "': no such date\n";
            }
            if (day % 1499 == 0) line("   ");
        }
        std::vector<std::string> args = {"--batch"};
        if (classical) args.insert(args.begin(), "--classical");
        const Result r = runTool(args, input);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out == expected) << "classical " << classical;  // megabytes: no diff printed
        EXPECT_EQ(r.err, expectedErr);
        EXPECT_GT(input.size(), 320u * 1024) << "the input spans a dozen blocks";
    }
}

// Lines at the cap and just over it, among short lines, wherever the blocks end: each is
// reported or converted as it would be alone, and the numbering goes on after a long one.
TEST(ChartCli, LongBatchLinesAmongShortOnesKeepTheirNumbers) {
    const std::size_t max = CCsvFile::MaxLineLength;
    const std::string atCap = "2000-01-01" + std::string(max - 10, ' ');
    const std::string overCap = "2000-01-01" + std::string(max - 9, ' ');
    std::string input;
    for (int i = 0; i < 3000; ++i) input += "2000-01-01 7\n";
    input += atCap + "\n" + overCap + "\n" + "2000-01-02\n" + overCap + std::string(3 * max, 'x') + "\n2000-01-03\n" +
             overCap;  // the last line has no LF
    const Result r = runTool({"--batch"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3000 + 3);
    const std::string message =
        ": '2000-01-01" + std::string(70, ' ') + "…': longer than " + std::to_string(max) + " bytes\n";
    EXPECT_EQ(r.err, "kazane-chart: line 3002" + message + "kazane-chart: line 3004" + message +
                         "kazane-chart: line 3006" + message);
    EXPECT_NE(r.out.find(",西暦,2000,1,3,不明,"), std::string::npos);
}

// The reason a detail field is refused or dropped for quotes the field as an echoed input: its
// control characters as escapes and at most 80 characters of it, whether the field was an option,
// an operand, a batch line, a chart file's field or an imported line's.
TEST(ChartCliDetails, AReasonEchoesTheFieldMadeSafeAndCut) {
    const std::string retitle =
        "\x1b]0;x\x07"
        "1";
    const std::string digits(10000, '1');
    const std::string cut = "\"" + std::string(80, '1') + "…\"";
    const auto chartFile = [](const std::string& details) {
        return "\xEF\xBB\xBF"
               "a,平成,1,1,1,不明,,,,,,,,,,,,,,,,," +
               details + "\r\n";
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;  // standard input, or the bytes of FILE in args
        std::string reason;
    };
    const Case cases[] = {
        {"an option", {"--longitude=" + retitle, "2000-01-01"}, "", "the longitude \"\\x1b]0;x\\x071\" cannot"},
        {"an option's offset",
         {"--longitude=135", "--utc-offset",
          "+\x1b"
          "1",
          "2000-01-01"},
         "",
         "the UTC offset \"+\\x1b1\" cannot"},
        {"an operand", {"2000-01-01", digits + ":00"}, "", "the time " + cut + " cannot"},
        {"a batch line", {"--batch"}, "2000-01-01 " + digits + ":00\n", "the time " + cut + " cannot"},
        {"a chart file's clock time", {"--file", "FILE"}, chartFile(digits + ":00"), "the time " + cut + " cannot"},
        {"a chart file's longitude",
         {"--file", "FILE"},
         chartFile(",,," + retitle),
         "the longitude \"\\x1b]0;x\\x071\" cannot"},
        {"a chart file's sex", {"--file", "FILE"}, chartFile(",\x1b男"), "the sex \"\\x1b男\" cannot"},
        {"an imported line",
         {"book", "--book=BOOK", "import", "FILE"},
         chartFile(digits + ":00"),
         "the time " + cut + " cannot"},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("kazane-cli-echo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string book = (folder / "book.sqlite").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        std::string input = c.input;
        const std::string file = scratchFile("echo.csv", c.input);
        for (std::string& arg : args) {
            if (arg == "FILE") arg = file, input.clear();
            if (arg == "--book=BOOK") arg = "--book=" + book;
        }
        const Result r = runTool(args, input);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find_first_of("\x1b\x07"), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 700u) << r.err;
        std::filesystem::remove(file);
    }
    std::filesystem::remove_all(folder);
}

TEST(ChartCliDetails, OptionsInBothFormsAndTheirErrors) {
    // --name=value and --name value give the same run; a bad value or a clash is status 2.
    const Result joined = runTool({"--term-rule=time", "--solar-time=mean", "--place=北海道", "2024-02-04", "08:00"});
    const Result apart =
        runTool({"--term-rule", "time", "--solar-time", "mean", "--place", "北海道", "2024-02-04", "08:00"});
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_EQ(joined.out, apart.out);
    EXPECT_NE(joined.out.find("節入り日で判定すると甲辰年 丙寅月"), std::string::npos) << joined.out;
    // The conventions the table gained later, in both forms: 23:30 on 2000-01-01 (戊午) keeps its
    // own 子, 壬子, and the terms read in China standard time say so.
    const Result laterJoined =
        runTool({"--classical", "--late-zi=same", "--term-clock=cst", "--hidden-stems=main", "2000-01-01", "23:30"});
    const Result laterApart = runTool(
        {"--classical", "--late-zi", "same", "--term-clock", "cst", "--hidden-stems", "main", "2000-01-01", "23:30"});
    EXPECT_EQ(laterJoined.status, 0) << laterJoined.err;
    EXPECT_EQ(laterJoined.out, laterApart.out);
    EXPECT_NE(laterJoined.out.find("壬子"), std::string::npos) << laterJoined.out;
    EXPECT_NE(laterJoined.out.find("\n※節入りを中国標準時で計算\n"), std::string::npos) << laterJoined.out;

    const std::vector<std::vector<std::string>> refused = {
        {"--place=東京", "--longitude=135", "2000-01-01"},
        {"--sex=x", "2000-01-01"},
        {"--place=ニューヨーク", "2000-01-01"},
        {"--longitude=190", "2000-01-01"},
        {"--utc-offset=9", "2000-01-01"},
        {"--term-rule=minute", "2000-01-01"},
        {"--day-change=24", "2000-01-01"},
        {"--solar-time=local", "2000-01-01"},
        {"--term-clock=utc", "2000-01-01"},
        {"--late-zi=prev", "2000-01-01"},
        {"--hidden-stems=all", "2000-01-01"},
        {"--dst=3", "2000-01-01"},
        {"2000-01-01", "--sex"},
        {"--sex=f", "--file", "x.csv"},
    };
    for (const auto& args : refused) {
        const Result r = runTool(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out, "") << args[0];
        EXPECT_NE(r.err, "") << args[0];
    }
}

TEST(ChartCliDetails, GridNoticesAndCsvDetailFields) {
    const Result termDay = runTool({"2024-02-04", "08:00"});
    EXPECT_NE(termDay.out.find("\n※立春（2月4日 17:28）の日の生まれです。"), std::string::npos) << termDay.out;
    const Result ordinary = runTool({"2024-02-10", "08:00"});
    EXPECT_EQ(ordinary.out.find("※"), std::string::npos) << ordinary.out;

    const Result csv = runTool({"--csv", "--sex=f", "--place=沖縄", "--utc-offset=+09:00", "2024-02-10"});
    // Japan's own UTC offset says nothing and is not written.
    EXPECT_NE(csv.out.find(",,女,沖縄県\r\n"), std::string::npos) << csv.out;

    // Summer time: the skipped hour is refused, the repeated one takes --dst.
    const Result skipped = runTool({"1949-04-03", "00:30"});
    EXPECT_EQ(skipped.status, 2);
    EXPECT_NE(skipped.err.find("never existed"), std::string::npos) << skipped.err;  // the C locale: English
    const Result first = runTool({"--classical", "1949-09-11", "00:30"});
    const Result second = runTool({"--classical", "--dst=2", "1949-09-11", "00:30"});
    EXPECT_NE(first.out.find("日柱\t癸卯乙"), std::string::npos) << first.out;  // 1949-09-10 23:30
    EXPECT_NE(first.out.find("1回目（夏時刻）とみなしました"), std::string::npos) << first.out;
    EXPECT_NE(second.out.find("日柱\t甲辰戊"), std::string::npos) << second.out;  // 1949-09-11 00:30
    EXPECT_EQ(second.out.find("※"), std::string::npos) << second.out;
}

// The notice line names the time that counted, as the window's and the printed page's do:
// 23:30 summer time is 22:30 standard time; 那覇 (127.68°) in early November is −29.3 minutes of
// longitude and +16.4 of the equation of time, −13 in all; without a birthplace the setting
// asked for is named.
TEST(ChartCliDetails, TheNoticeLineNamesTheTimeThatCounted) {
    struct Case {
        std::vector<std::string> args;
        std::string notice;
    };
    const Case cases[] = {
        {{"1949-09-10", "23:30"}, "\n※夏時刻のため標準時 22:30 で計算\n"},
        {{"--solar-time=true", "--place=沖縄", "1990-11-03", "00:20"}, "\n※真太陽時 00:07 で計算\n"},
        {{"--solar-time=mean", "1990-06-15", "12:00"}, "\n※出生地がないため地方平均時の補正はしていません\n"},
    };
    for (const Case& c : cases) {
        const Result r = runTool(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_NE(r.out.find(c.notice), std::string::npos) << r.out;
    }
}

TEST(ChartCliDetails, BatchAndFileTakeTheSettings) {
    const Result batch = runTool({"--classical", "--term-rule=time", "--batch"},
                                 "2024-02-04 08:00\n1949-04-03 00:30\n2024-02-04 18:00\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.err.find("line 2:"), std::string::npos) << batch.err;
    std::istringstream lines(batch.out);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_NE(line.find(",癸卯乙,"), std::string::npos) << line;
    EXPECT_NE(line.find(",08:00\r"), std::string::npos) << line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_NE(line.find(",甲辰乙,"), std::string::npos) << line;

    const std::string file =
        scratchFile("details.csv", CCsvFile::Utf8FileBytes(u"a,令和,6,2,4,7:00～8:59,,,,,,,,,,,,,,,,,08:00,女\r\n"));
    const Result byDay = runTool({"--classical", "--csv", "--file", file});
    const Result byTime = runTool({"--classical", "--csv", "--term-rule", "time", "--file", file});
    EXPECT_NE(byDay.out.find(",甲辰乙,"), std::string::npos) << byDay.out;
    EXPECT_NE(byTime.out.find(",癸卯乙,"), std::string::npos) << byTime.out;
    EXPECT_NE(byTime.out.find(",08:00,女\r\n"), std::string::npos) << byTime.out;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace kazane::cli
