// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart book run in-process: list, find, import and export, and a damaged book.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "../book/book_test_support.h"
#include "../chartfile/file_test_support.h"
#include "book/sqlite.h"
#include "cli/chart_cli.h"

namespace kazane::cli {
namespace {

struct Result {
    int status;
    std::string out, err;
};

Result runBook(const std::string& book, std::vector<std::string> args) {
    args.insert(args.begin(), {"book", "--book=" + book});
    std::istringstream in;
    std::ostringstream out, err;
    const int status = run(args, in, out, err);
    return {status, out.str(), err.str()};
}

constexpr const char* ChartFile =
    "\xEF\xBB\xBF"
    "山田花子,昭和,50,4,12,9:00～10:59,,,,,,,,,,,,,,,,,09:30,女\r\n"
    "ヤマダ\tタロウ,西暦,1600,1,1,不明\r\n"
    "読めない行\r\n"
    "山田花子,西暦,1975,4,12,9:00～10:59,,,,,,,,,,,,,,,,,09:30,女\r\n";  // line 1 entered as a western year

TEST(BookCommand, ImportListFindAndExportTheSameBook) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv"), out = folder.file("out.csv");
    test::writeBytes(in, ChartFile);

    Result result = runBook(book, {"import", in});
    EXPECT_EQ(result.status, 1);  // two lines were not added
    EXPECT_EQ(result.out, "2 added, 2 not added\n");
    EXPECT_NE(result.err.find("in.csv':3: not a chart-file line"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("in.csv':4: \"山田花子\" is already in the book"), std::string::npos) << result.err;

    result = runBook(book, {"list"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "1\t山田花子\t1975-04-12 09:30\t\n"
              "2\tヤマダ\\x09タロウ\t1600-01-01 不明\t\n");
    EXPECT_EQ(runBook(book, {"find", "やまだ"}).out, "2\tヤマダ\\x09タロウ\t1600-01-01 不明\t\n");
    EXPECT_EQ(runBook(book, {"find", "鈴木"}).out, "");

    result = runBook(book, {"export", out, "--classical"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string exported = test::readBytes(out);
    EXPECT_EQ(exported.rfind("\xEF\xBB\xBF山田花子,昭和,50,4,12,9:00～10:59,", 0), 0u) << exported;
    EXPECT_NE(exported.find(",09:30,女\r\nヤマダ\tタロウ,西暦,1600,1,1,不明,"), std::string::npos) << exported;
    EXPECT_NE(exported.find("乙卯"), std::string::npos);  // the year 1975 in kanji
}

TEST(BookCommand, ADamagedBookGetsOneLineAndStaysAsItWas) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite");
    const std::string garbage = std::string("SQLite format 3\0", 16) + std::string(5000, 'x');
    test::writeBytes(book, garbage);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"list"}, {"import", folder.file("none.csv")}, {"export", folder.file("o.csv")}}) {
        const Result result = runBook(book, command);
        EXPECT_EQ(result.status, 1) << command[0];
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find("damaged"), std::string::npos) << result.err;
        EXPECT_TRUE(test::readBytes(book) == garbage);
    }
    EXPECT_EQ(folder.listing(), "book.sqlite ");
}

TEST(BookCommand, WrongUsageIsRefusedBeforeTheBookIsOpened) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite");
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"find"},
                                                 {"list", "x"},
                                                 {"delete", "1"},
                                                 {"list", "--classical"},
                                                 {"--frobnicate", "list"},
                                                 {"check", "x"},
                                                 {"restore"},
                                                 {"backups", "x"}})
        EXPECT_EQ(runBook(book, args).status, 2);
    EXPECT_EQ(folder.listing(), "");
}

// A stored era flipped to −123 (what one bad bit can do): the row is named by its id and never
// computed, whatever the command.
TEST(BookCommand, AnUnreadableRowIsListedByItsIdAndNeverComputed) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv"), out = folder.file("out.csv");
    test::writeBytes(in, "一,昭和,50,4,12,不明\r\n二,昭和,51,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    EXPECT_EQ(runBook(book, {"check"}).out, "ok\n");
    {
        sqlite::Database db(book, SQLITE_OPEN_READWRITE);
        db.execute("PRAGMA ignore_check_constraints = ON; UPDATE persons SET era_year = -123 WHERE id = 2");
    }
    const std::string unreadable = "book.sqlite': person 2 cannot be read (the era is out of range); ";
    Result result = runBook(book, {"list"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "1\t一\t1975-04-12 不明\t\n");
    EXPECT_NE(result.err.find(unreadable + "not listed\n"), std::string::npos) << result.err;
    result = runBook(book, {"export", out});
    EXPECT_EQ(result.status, 1);  // the export lacks a person
    EXPECT_NE(result.err.find(unreadable + "not exported\n"), std::string::npos) << result.err;
    const std::string exported = test::readBytes(out);
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 1) << exported;
    result = runBook(book, {"check"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("\nperson 2 cannot be read (the era is out of range)\n"), std::string::npos)
        << result.out;
}

TEST(BookCommand, BackupBackupsAndRestore) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv");
    test::writeBytes(in, "一,昭和,50,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    Result result = runBook(book, {"backup"});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string made = result.out.substr(0, result.out.size() - 1);
    EXPECT_EQ(made.rfind(folder.file("backups/book-"), 0), 0u) << made;
    test::writeBytes(in, "二,昭和,51,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);  // backs the book up first

    result = runBook(book, {"backups"});
    EXPECT_EQ(result.status, 0);
    ASSERT_GE(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
    EXPECT_EQ(result.out.find(folder.file("backups/book-")), 0u) << result.out;

    result = runBook(book, {"restore", made});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("the book as it was is kept in " + folder.file("backups/book-")), std::string::npos)
        << result.out;
    EXPECT_EQ(runBook(book, {"list"}).out, "1\t一\t1975-04-12 不明\t\n");
    result = runBook(book, {"restore", in});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(runBook(book, {"list"}).out, "1\t一\t1975-04-12 不明\t\n");
}

// The damaged book's details come on request: check reads the file without changing it.
TEST(BookCommand, CheckGivesADamagedBooksProblems) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite");
    const std::string garbage = std::string("SQLite format 3\0", 16) + std::string(5000, 'x');
    test::writeBytes(book, garbage);
    const Result result = runBook(book, {"check"});
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(result.out.empty());
    // One finding a line, SQLite's words after the program's, none joined by an escaped LF.
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("SQLite found: ", 0), 0u) << line;
    EXPECT_EQ(result.out.find("\\x0a"), std::string::npos) << result.out;
    EXPECT_TRUE(test::readBytes(book) == garbage);
    EXPECT_EQ(folder.listing(), "book.sqlite ");
}

// A mistyped --book makes no folder and no empty book: a command that reads the book says in
// one line that it is not there. Its backups are still listed and restored while backups/ is.
TEST(BookCommand, ABookThatIsNotThereIsNeverMade) {
    test::ScratchFolder folder;
    const std::string typo = folder.file("typo/book.sqlite");
    for (const std::vector<std::string>& command : {std::vector<std::string>{"list"},
                                                    {"find", "山田"},
                                                    {"export", folder.file("out.csv")},
                                                    {"check"},
                                                    {"backup"},
                                                    {"backups"},
                                                    {"restore", folder.file("none.sqlite")}}) {
        const Result result = runBook(typo, command);
        EXPECT_EQ(result.status, 1) << command[0];
        EXPECT_EQ(result.out, "") << command[0];
        EXPECT_EQ(result.err, "kazane-chart: '" + typo + "': there is no person book; nothing was made\n");
    }
    EXPECT_EQ(folder.listing(), "");

    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv");
    test::writeBytes(in, "一,昭和,50,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    const std::string made = runBook(book, {"backup"}).out;
    ASSERT_FALSE(made.empty());
    std::filesystem::remove(book);
    Result result = runBook(book, {"backups"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(made), std::string::npos) << result.out;
    result = runBook(book, {"restore", made.substr(0, made.size() - 1)});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(runBook(book, {"list"}).out, "1\t一\t1975-04-12 不明\t\n");
}

// Export takes the settings a chart takes, so that it can match the window's. 鈴木 1990-02-04
// 09:30 is born on the day of 立春 (11:14 that day), before its instant: by the day the year is
// 1990's 庚午 (1984 was 甲子), by the time still 1989's 己巳. An export onto the book itself, by
// any of its names, is refused and the book stays as it was.
TEST(BookCommand, ExportTakesTheSettingsAndNeverReplacesTheBook) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv"), out = folder.file("out.csv");
    test::writeBytes(in, "鈴木,西暦,1990,2,4,9:00～10:59,,,,,,,,,,,,,,,,,09:30\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);

    struct Case {
        std::vector<std::string> options;
        const char* year;
    };
    const Case cases[] = {{{}, ",庚午"}, {{"--term-rule=day"}, ",庚午"}, {{"--term-rule", "time"}, ",己巳"}};
    for (const Case& c : cases) {
        std::vector<std::string> args = {"export", out, "--classical"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result result = runBook(book, args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(test::readBytes(out).find(c.year), std::string::npos) << c.year;
    }
    EXPECT_EQ(runBook(book, {"export", out, "--solar-time=noon"}).status, 2);
    EXPECT_EQ(runBook(book, {"list", "--day-change=23"}).status, 2);

    const std::string kept = test::readBytes(book);
    ASSERT_EQ(::link(book.c_str(), folder.file("hard").c_str()), 0);
    ASSERT_EQ(::symlink(book.c_str(), folder.file("soft").c_str()), 0);
    for (const std::string& target : {book, folder.file("hard"), folder.file("soft")}) {
        const Result result = runBook(book, {"export", target});
        EXPECT_EQ(result.status, 1) << target;
        EXPECT_NE(result.err.find("the person book itself"), std::string::npos) << result.err;
        EXPECT_TRUE(test::readBytes(book) == kept);
    }
}

// A damaged book is what a restore is for: it is set aside under a name that says so and the
// backup takes its place. A file that is no backup leaves the damaged book where it was.
TEST(BookCommand, RestoreReplacesADamagedBookAndKeepsItAside) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv");
    test::writeBytes(in, "一,昭和,50,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    Result result = runBook(book, {"backup"});
    const std::string backup = result.out.substr(0, result.out.size() - 1);
    const std::string garbage = std::string("SQLite format 3\0", 16) + std::string(5000, 'x');
    test::writeBytes(book, garbage);
    std::filesystem::remove(book + "-wal");
    std::filesystem::remove(book + "-shm");

    result = runBook(book, {"restore", in});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(test::readBytes(book) == garbage);

    result = runBook(book, {"restore", backup});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("the damaged book is kept as " + folder.file("book.damaged-")), std::string::npos)
        << result.out;
    EXPECT_EQ(runBook(book, {"list"}).out, "1\t一\t1975-04-12 不明\t\n");
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().starts_with("book.damaged-")) aside.push_back(entry.path().string());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(test::readBytes(aside[0]) == garbage);
}

// What restore, export and backups refuse, each with its fixture: nothing is made and the
// status says so.
TEST(BookCommand, RestoreExportAndBackupsRefuseWhatTheyCannotUse) {
    test::ScratchFolder folder;
    // A missing backup makes neither the book's folders nor a book.
    const std::string nowhere = folder.file("sub/book.sqlite");
    Result result = runBook(nowhere, {"restore", folder.file("none.sqlite")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.listing(), "");
    // A FIFO is refused at once.
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv");
    test::writeBytes(in, "一,昭和,50,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
    result = runBook(book, {"restore", folder.file("fifo")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("not a regular file"), std::string::npos) << result.err;
    // An export onto the book's journal, which is not there yet.
    result = runBook(book, {"export", book + "-journal"});
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(std::filesystem::exists(book + "-journal"));
    EXPECT_EQ(runBook(book, {"list"}).out, "1\t一\t1975-04-12 不明\t\n");
    // backups/ as a plain file, and a folder the user may not read.
    std::filesystem::remove_all(folder.file("backups"));
    test::writeBytes(folder.file("backups"), "a file");
    result = runBook(book, {"backups"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the backups cannot be read"), std::string::npos) << result.err;
    std::filesystem::remove(folder.file("backups"));
    std::filesystem::create_directory(folder.file("backups"));
    ASSERT_EQ(::chmod(folder.file("backups").c_str(), 0), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);  // the book reached, its backups/ not read
    EXPECT_EQ(test::asUnprivilegedUser([&] { return runBook(book, {"backups"}).status; }), 1);
}

// The first write of a day makes one backup: the import finds the one its opening made.
TEST(BookCommand, TheFirstImportOfADayMakesOneBackup) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), in = folder.file("in.csv");
    test::writeBytes(in, "一,昭和,50,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("backups")))
        std::filesystem::rename(entry.path(), folder.file("backups/book-20000101-000000Z.sqlite"));
    test::writeBytes(in, "二,昭和,51,4,12,不明\r\n");
    ASSERT_EQ(runBook(book, {"import", in}).status, 0);
    const Result result = runBook(book, {"backups"});
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 2) << result.out;
}

// A book with a table page spoilt: salvage moves what it can read into NEW and prints a line for
// each person not moved, with the name and birth the index of births still holds, then the
// counts. NEW that is there, or that would be a log file of the book, is refused; a book that
// cannot be read at all leaves no NEW behind.
TEST(BookCommand, SalvageMovesWhatCanBeReadAndPrintsEveryPersonNotMoved) {
    test::ScratchFolder folder;
    const std::string book = folder.file("book.sqlite"), fresh = folder.file("new.sqlite");
    {
        std::string lines = "\xEF\xBB\xBF";
        for (int i = 1; i <= 9; ++i)
            lines += "人" + std::to_string(i) + ",昭和," + std::to_string(50 + i) + ",4," + std::to_string(i) +
                     ",不明,,,,,,,,,,,,,,,,,0" + std::to_string(i) + ":30,,,,,,,," + std::string(500, 'm') + "\r\n";
        test::writeBytes(folder.file("in.csv"), lines);
        ASSERT_EQ(runBook(book, {"import", folder.file("in.csv")}).status, 0);
    }
    test::spoilPage(book, test::leafPages(book, "persons").at(1));
    const std::string damaged = test::readBytes(book);

    Result result = runBook(book, {"salvage", fresh});
    EXPECT_EQ(result.status, 0) << result.err;
    std::istringstream out(result.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 2u) << result.out;
    const std::size_t lost = lines.size() - 1;
    for (std::size_t i = 0; i < lost; ++i) {
        // lost, the id, the name and the birth as list prints it: 人N was born on 昭和(50+N)年4月N日 at 0N:30.
        const int id = std::stoi(lines[i].substr(5));
        char expected[64];
        std::snprintf(expected, sizeof expected, "lost\t%d\t人%d\t%d-04-%02d 0%d:30", id, id, 1975 + id, id, id);
        EXPECT_EQ(lines[i], expected);
    }
    EXPECT_EQ(lines.back(),
              std::to_string(9 - lost) + " moved to " + fresh + ", " + std::to_string(lost) + " not moved");
    EXPECT_NE(result.err.find("SQLite found: "), std::string::npos) << result.err;
    EXPECT_TRUE(test::readBytes(book) == damaged);  // read as it stands, never written
    EXPECT_EQ(runBook(fresh, {"list"}).out.size() > 0, true);

    // NEW is there now: refused, and left as it is.
    const std::string made = test::readBytes(fresh);
    result = runBook(book, {"salvage", fresh});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(test::readBytes(fresh) == made);
    result = runBook(book, {"salvage", book + "-journal"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the person book itself"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(book + "-journal"));

    // A file that is no database at all, and no book: nothing is made.
    test::writeBytes(folder.file("garbage.sqlite"), std::string("SQLite format 3\0", 16) + std::string(5000, 'x'));
    for (const char* name : {"garbage.sqlite", "missing.sqlite"}) {
        result = runBook(folder.file(name), {"salvage", folder.file("other.sqlite")});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.out, "") << name;
        EXPECT_FALSE(std::filesystem::exists(folder.file("other.sqlite"))) << name;
    }
}

}  // namespace
}  // namespace kazane::cli
