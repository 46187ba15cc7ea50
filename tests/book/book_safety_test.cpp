// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's safety: values read back checked against the birth's ranges, schema version
// 3 and its quarantine, the transaction that only counts a change that began, backups and their
// restore, the logs a killed writer leaves, books that cannot be written, and salvage.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "../chartfile/file_test_support.h"
#include "book/book_backup.h"
#include "book/book_recovery.h"
#include "book/book_schema.h"
#include "book/book_transfer.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "book_test_support.h"
#include "chartfile/utf8.h"

namespace kazane {
namespace {

using test::leafPages;
using test::names;
using test::openBook;
using test::ScratchFolder;
using test::spoilPage;

Person named(std::u16string name, int era = 9, int year = 1, int month = 0, int day = 0, int hour = 0) {
    Person p;
    p.input = test::row(std::move(name), era, year, month, day, hour);
    return p;
}

// SQL on the file through a connection of the test's, past the table's checks: what a flipped
// bit or another program could leave.
void rawExecute(const std::string& path, const std::string& sql) {
    sqlite::Database db(path, SQLITE_OPEN_READWRITE);
    db.execute(("PRAGMA ignore_check_constraints = ON;" + sql).c_str());
}

// A book of 一, 二 and 三 at `path` whose 二 has had `set` done to it past the checks; its id.
std::int64_t bookWithABadRow(const std::string& path, const std::string& set) {
    std::int64_t bad = 0;
    {
        auto book = openBook(path);
        book->add(named(u"一"));
        bad = book->add(named(u"二"));
        book->add(named(u"三"));
    }
    rawExecute(path, "UPDATE persons SET " + set + " WHERE id = " + std::to_string(bad));
    return bad;
}

std::string rawText(const std::string& path, const char* sql) {
    sqlite::Database db(sqlite::immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return db.text(sql);
}

// The backups are named in local time: the tests fix it to UTC.
class LocalTimeUtc : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};
const auto* const utc = ::testing::AddGlobalTestEnvironment(new LocalTimeUtc);

TEST(StoredValues, ARowOutOfTheBirthsRangesIsListedAsUnreadableAndNeverComputed) {
    // The base row is 2001-01-01 entered as 西暦2001, period unknown. Each change makes it
    // unreadable for the reason given: the years 1600-2199, the Gregorian calendar, the era as
    // entered (西暦 with the western year, an era's year from 1, its first year not before 1600).
    struct Case {
        const char* set;
        const char* why;
    };
    const Case cases[] = {
        {"year = 1599, era_year = 1599", "year out of range"},
        {"year = 2200, era_year = 2200", "year out of range"},
        {"year = 'x'", "year out of range"},
        {"month = 13", "date out of range"},
        {"month = 0", "date out of range"},
        {"day = 0", "date out of range"},
        {"month = 2, day = 29", "date out of range"},                                // 2001 is no leap year
        {"year = 1700, era_year = 1700, month = 2, day = 29", "date out of range"},  // a century, not ÷400
        {"month = 4, day = 31", "date out of range"},
        {"month = 1.5", "month out of range"},
        {"hour = 14", "period out of range"},
        {"era_year = 2000", "era out of range"},  // 西暦 is the western year itself
        {"era_name = '平成', era_year = 0", "era out of range"},
        {"era_name = '平成', era_year = 403", "era out of range"},  // an era begun before 1600
        {"era_name = ''", "era out of range"},
        {"era_name = x'e8a5bf'", "era_name out of range"},  // bytes, not text
        {"clock_minute = 1440", "clock time out of range"},
        {"sex = 2", "sex out of range"},
        {"prefecture = 47", "prefecture out of range"},
        {"longitude = 18001", "longitude out of range"},
        {"longitude = 13969, utc_offset = -2147483648", "UTC offset out of range"},
        {"longitude = 13969, utc_offset = 841", "UTC offset out of range"},
        {"utc_offset = 4294967356", "utc_offset out of range"},  // 2^32 + 60: not an int at all
        {"repeated_hour_pass = 3", "repeated-hour pass out of range"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.file("book.sqlite");
        const std::int64_t bad = bookWithABadRow(path, c.set);
        auto book = openBook(path);
        ASSERT_TRUE(book) << c.set;
        EXPECT_EQ(names(book->list()), (std::vector<std::u16string>{u"一", u"三"})) << c.set;
        EXPECT_EQ(names(book->find(u"")), (std::vector<std::u16string>{u"一", u"三"})) << c.set;
        EXPECT_FALSE(book->get(bad)) << c.set;
        const std::vector<UnreadablePerson> unreadable = book->unreadable();
        ASSERT_EQ(unreadable.size(), 1u) << c.set;
        EXPECT_EQ(unreadable[0].id, bad);
        EXPECT_EQ(unreadable[0].why, c.why) << c.set;
        const std::vector<std::string> problems = book->check();
        EXPECT_NE(std::find(problems.begin(), problems.end(), "person " + std::to_string(bad) + ": " + c.why),
                  problems.end())
            << c.set;
    }
}

TEST(StoredValues, TheEdgesOfEachRangeAreRead) {
    const char* const edges[] = {
        "year = 1600, era_year = 1600, month = 2, day = 29",  // ÷400
        "year = 2000, era_year = 2000, month = 2, day = 29",
        "year = 2199, era_year = 2199, month = 12, day = 31",
        "year = 1912, era_name = '明治', era_year = 45",  // 明治45年, its list's last
        "year = 2117, era_name = '令和', era_year = 99",
        "year = 2050, era_name = '新元号', era_year = 1",  // an era this program does not know
        "year = 2001, era_name = '慶長', era_year = 402",  // one begun in 1600
        "hour = 13, clock_minute = 1439",                  // 23:59 in the late 子 period
        "longitude = -18000, utc_offset = -840, sex = 1",  // ±180°, −14:00
        "prefecture = 46, repeated_hour_pass = 2",
    };
    for (const char* set : edges) {
        ScratchFolder folder;
        const std::string path = folder.file("book.sqlite");
        openBook(path)->add(named(u"端"));
        rawExecute(path, std::string("UPDATE persons SET ") + set);
        auto book = openBook(path);
        EXPECT_EQ(book->list().size(), 1u) << set;
        EXPECT_TRUE(book->unreadable().empty()) << set;
        EXPECT_TRUE(book->check().empty()) << set;
    }
}

// Version 4's table refuses what its checks do not allow, whatever writes it.
TEST(SchemaFour, TheTableRefusesADateNotInTheCalendarAndAnEraThatDoesNotHoldIt) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path).reset();
    sqlite::Database db(path, SQLITE_OPEN_READWRITE);
    const std::string insert =
        "INSERT INTO persons (name, year, month, day, hour, era_name, era_year, created, changed) VALUES ('x', ";
    for (const char* values :
         {"2001, 2, 29, 0, '西暦', 2001", "1599, 12, 31, 0, '西暦', 1599", "2001, 1, 1, 14, '西暦', 2001",
          "2001, 1, 1, 0, '西暦', 13", "2001, 1, 1, 0, '平成', 0", "2001, 4, 31, 0, '平成', 13"})
        EXPECT_THROW(db.execute((insert + values + ", 0, 0)").c_str()), sqlite::Error) << values;
    EXPECT_NO_THROW(db.execute((insert + "2000, 2, 29, 0, '平成', 12, 0, 0)").c_str()));
}

// A book of version 2 as the program wrote it, without the application id, holding rows the
// old checks let through: they move to the quarantine, the rest stay, a backup is made first.
TEST(SchemaThree, AnUpgradeSetsAsideRowsThatFailTheNewChecksAndStampsTheBook) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    {
        sqlite::Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.execute((schemaStep(0) + ";" + schemaStep(1) + ";PRAGMA user_version = 2;").c_str());
        db.execute(
            "INSERT INTO persons (id, name, era, year, month, day, hour, created, changed) VALUES "
            "(1, '良い', 2, 49, 3, 11, 6, 1, 1),"  // 昭和50年4月12日
            "(2, '明治', 0, 50, 0, 0, 0, 1, 1),"   // 明治 has 45 years
            "(3, '二月', 9, 1, 1, 29, 0, 1, 1),"   // 2001-02-30
            "(7, '後', 9, 1, 0, 0, 0, 1, 1);"
            "UPDATE persons SET utc_offset = -2000 WHERE id = 7;");
    }
    PersonBook::Opened opened = PersonBook::open(path);
    ASSERT_TRUE(opened.book) << opened.detail;
    PersonBook& book = *opened.book;
    EXPECT_EQ(names(book.list()), std::vector<std::u16string>{u"良い"});
    const std::vector<UnreadablePerson> unreadable = book.unreadable();
    ASSERT_EQ(unreadable.size(), 3u);
    EXPECT_EQ(unreadable[0].id, 2);
    EXPECT_EQ(unreadable[0].why, "set aside on upgrade (year)");
    EXPECT_EQ(unreadable[1].why, "set aside on upgrade (date)");
    EXPECT_EQ(unreadable[2].id, 7);
    EXPECT_EQ(unreadable[2].why, "set aside on upgrade (UTC offset)");
    EXPECT_GT(book.add(named(u"新")), 7);  // the ids go on past those set aside
    // The backup made before the upgrade holds the book of version 2 as it was.
    ASSERT_FALSE(opened.backupMade.empty());
    EXPECT_EQ(rawText(opened.backupMade, "PRAGMA user_version"), "2");
    EXPECT_EQ(rawText(opened.backupMade, "SELECT count(*) FROM persons"), "4");
    opened.book.reset();
    EXPECT_EQ(rawText(path, "PRAGMA application_id"), std::to_string(PersonBook::ApplicationId));
    EXPECT_EQ(rawText(path, "PRAGMA user_version"), std::to_string(PersonBook::SchemaVersion));
    EXPECT_EQ(rawText(path, "SELECT count(*) FROM sqlite_schema WHERE name = 'persons_by_birth'"), "1");
}

// Files that are no book of ours are refused before anything is written: not switched to WAL,
// not upgraded, not stamped.
TEST(Opening, ForeignAndUnknownVersionsAreRefusedWithoutAWrite) {
    const std::string book = schemaStep(0) + ";" + schemaStep(1) + ";" + schemaStep(2) + ";" + schemaStep(3) + ";";
    struct Case {
        const char* what;
        std::string sql;
        BookFailure failure;
    };
    const Case cases[] = {
        {"another program's id", book + "PRAGMA user_version = 3; PRAGMA application_id = 305419896",
         BookFailure::Damaged},
        {"a negative version",
         book + "PRAGMA application_id = " + std::to_string(PersonBook::ApplicationId) + "; PRAGMA user_version = -1",
         BookFailure::Damaged},
        {"another program's version 1", "CREATE TABLE notes (text TEXT); PRAGMA user_version = 1",
         BookFailure::Damaged},
        {"another persons table of version 2",
         "CREATE TABLE persons (id INTEGER PRIMARY KEY, name TEXT); PRAGMA user_version = 2", BookFailure::Damaged},
        {"a version to come",
         book + "PRAGMA application_id = " + std::to_string(PersonBook::ApplicationId) +
             "; PRAGMA user_version = " + std::to_string(PersonBook::SchemaVersion + 1),
         BookFailure::Newer},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.file("book.sqlite");
        {
            sqlite::Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            db.execute(c.sql.c_str());
        }
        const std::string before = test::readBytes(path);
        const PersonBook::Opened opened = PersonBook::open(path);
        EXPECT_FALSE(opened.book) << c.what;
        EXPECT_EQ(opened.failure, c.failure) << c.what << ": " << opened.detail;
        EXPECT_TRUE(test::readBytes(path) == before) << c.what;
        EXPECT_EQ(folder.listing(), "book.sqlite ") << c.what;
    }
}

// A BEGIN that failed (another writer held on past the wait) counts no change: the next change
// is again one transaction.
TEST(Transactions, AFailedBeginLeavesTheNextChangeWhole) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    book->setWaitLimit(50);
    {
        sqlite::Database other(path, SQLITE_OPEN_READWRITE);
        other.execute("BEGIN IMMEDIATE");
        EXPECT_THROW(book->add(named(u"待てない")), sqlite::Error);
        other.execute("COMMIT");
    }
    Person bad = named(u"範囲外");
    Birth month13 = bad.input.birth;
    month13.month = 13;  // refused by the table's check
    bad.input.birth = month13;
    EXPECT_THROW(book->inOneChange([&] {
        book->add(named(u"先"));
        book->add(bad);
    }),
                 sqlite::Error);
    EXPECT_TRUE(book->list().empty());
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

TEST(Backups, NamedInUtcNumberedOnAClashPrivateAndTheNewestTenKept) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    book->add(named(u"控え"));
    // 1 700 000 000 s after 1970 is 2023-11-14 22:13:20 UTC.
    const std::string first = book->backup(1700000000);
    EXPECT_EQ(first, folder.file("backups/book-20231114-221320Z.sqlite"));
    book->add(named(u"次"));
    EXPECT_EQ(book->backup(1700000000), folder.file("backups/book-20231114-221320Z-2.sqlite"));
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(rawText(first, "SELECT name FROM persons"), "控え");
    EXPECT_EQ(rawText(first, "PRAGMA journal_mode"), "delete");
    // A file already holding the next name is never replaced.
    test::writeBytes(folder.file("backups/book-20231114-221321Z.sqlite"), "not mine");
    book->add(named(u"三"));
    EXPECT_EQ(fileName(book->backup(1700000001)), "book-20231114-221321Z-2.sqlite");
    EXPECT_EQ(test::readBytes(folder.file("backups/book-20231114-221321Z.sqlite")), "not mine");
    for (int minute = 1; minute <= 10; ++minute) {
        book->add(named(u"分"));
        book->backup(1700000000 + 60 * minute);
    }
    const std::vector<std::string> kept = listBackups(path);
    ASSERT_EQ(kept.size(), std::size_t{BackupsKept});
    EXPECT_EQ(fileName(kept.front()), "book-20231114-222320Z.sqlite");  // ten minutes on
    EXPECT_EQ(fileName(kept.back()), "book-20231114-221420Z.sqlite");   // one minute on
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder(path)))
        EXPECT_EQ(entry.path().filename().string().rfind("book-", 0), 0u) << entry.path();  // no temporary file
}

TEST(Backups, OnceADayByAnOpenThatCanWrite) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    EXPECT_TRUE(PersonBook::open(path).backupMade.empty());  // a new book: nothing to keep
    PersonBook::Opened opened = PersonBook::open(path);
    EXPECT_EQ(std::filesystem::path(opened.backupMade).parent_path(), backupFolder(path));
    opened.book.reset();
    EXPECT_TRUE(PersonBook::open(path).backupMade.empty());  // the same day
    EXPECT_EQ(listBackups(path).size(), 1u);
    // Yesterday's backup only: today's is made.
    std::filesystem::rename(listBackups(path)[0], backupFolder(path) + "/book-20000101-000000.sqlite");
    EXPECT_FALSE(PersonBook::open(path).backupMade.empty());
    EXPECT_EQ(listBackups(path).size(), 2u);
}

TEST(Backups, ARestoreKeepsTheBookAsItWasAndRefusesAFileThatIsNoBackup) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    book->add(named(u"前"));
    const std::string before = book->backup(1700000000);
    book->add(named(u"後"));
    test::writeBytes(folder.file("other.sqlite"), std::string("SQLite format 3\0", 16) + std::string(4000, 'x'));
    EXPECT_THROW(book->restoreFrom(folder.file("other.sqlite"), 1700000100), sqlite::Error);
    EXPECT_EQ(names(book->list()), (std::vector<std::u16string>{u"前", u"後"}));

    const std::string kept = book->restoreFrom(before, 1700000200);
    EXPECT_EQ(names(book->list()), std::vector<std::u16string>{u"前"});
    EXPECT_EQ(rawText(kept, "SELECT group_concat(name) FROM persons"), "前,後");
    // Another connection sees the restored book too.
    EXPECT_EQ(names(openBook(path)->list()), std::vector<std::u16string>{u"前"});
}

// A child that writes and is killed halfway, as a crash or a power cut would stop it.
template <typename Work>
void killedHalfway(Work&& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            work();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);  // no close, no rollback, no checkpoint
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(Recovery, AHotRollbackJournalIsRolledBack) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path)->add(named(u"残る"));
    rawExecute(path, "PRAGMA journal_mode = DELETE");
    killedHalfway([&] {
        auto* db = new sqlite::Database(path, SQLITE_OPEN_READWRITE);  // never closed
        db->execute("PRAGMA cache_size = 2; BEGIN");
        for (int i = 0; i < 500; ++i)
            db->execute(
                "INSERT INTO persons (name, memo, year, month, day, hour, era_name, era_year, created, changed) "
                "VALUES ('消える', hex(randomblob(400)), 2001, 1, 1, 0, '西暦', 2001, 0, 0)");
    });
    ASSERT_GT(std::filesystem::file_size(path + "-journal"), 0u);  // hot: the writer never ended
    auto book = openBook(path);
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->readOnly());
    EXPECT_EQ(names(book->list()), std::vector<std::u16string>{u"残る"});
    EXPECT_TRUE(book->check().empty());
}

TEST(Recovery, ALeftoverWalIsApplied) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path)->add(named(u"一"));
    killedHalfway([&] { openBook(path).release()->add(named(u"二")); });  // never closed
    ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
    EXPECT_EQ(names(openBook(path)->list()), (std::vector<std::u16string>{u"一", u"二"}));
}

// Run as a user who may write neither the book nor its folder: a -wal left without its -shm
// cannot be applied; the book is read as it stands and says so, and no file is made.
TEST(Recovery, AWalWithoutItsShmOnABookThatCannotBeWrittenIsReported) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path)->add(named(u"一"));
    killedHalfway([&] { openBook(path).release()->add(named(u"二")); });  // never closed
    ASSERT_EQ(::unlink((path + "-shm").c_str()), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    const std::string listing = folder.listing();
    const int result = test::asUnprivilegedUser([&] {
        PersonBook::Opened opened = PersonBook::open(path);
        if (!opened.book) return 1;
        if (!opened.book->readOnly() || !opened.book->logNotApplied()) return 2;
        return names(opened.book->list()) == std::vector<std::u16string>{u"一"} ? 0 : 3;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(folder.listing(), listing);
}

// Books the reader may not write, each read without a file left behind: another user's book in
// a folder everyone may write (as /tmp), where a reader's -shm or -wal would block the owner's
// next write; and the reader's own book in a folder it may not write, where no log file can be
// made, listed read-only rather than refused.
TEST(ReadOnly, ABookThatCannotBeWrittenIsListedAndLeavesNoFile) {
    struct Case {
        const char* what;
        bool readersOwn;
        mode_t book, folder;
    };
    const Case cases[] = {
        {"another user's book in a folder anyone may write", false, 0444, 0777},
        {"the reader's book in a folder it may not write", true, 0644, 0755},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.file("book.sqlite");
        openBook(path)->add(named(u"読む"));
        if (c.readersOwn)
            test::prepare(path, c.book);
        else
            ASSERT_EQ(::chmod(path.c_str(), c.book), 0);
        ASSERT_EQ(::chmod(folder.path().c_str(), c.folder), 0);
        const std::string listing = folder.listing();
        const int result = test::asUnprivilegedUser([&] {
            PersonBook::Opened opened = PersonBook::open(path);
            if (!opened.book || !opened.book->readOnly() || opened.book->logNotApplied()) return 1;
            return names(opened.book->list()) == std::vector<std::u16string>{u"読む"} ? 0 : 2;
        });
        EXPECT_EQ(result, 0) << c.what;
        EXPECT_EQ(folder.listing(), listing) << c.what;
    }
}

TEST(Salvage, TheReadablePersonsGoToANewBookAndTheLostAreReported) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    const std::int64_t flipped = bookWithABadRow(path, "month = -123");
    const SalvageReport report = salvageBook(path, folder.file("new.sqlite"));
    EXPECT_EQ(report.saved, 2);
    ASSERT_EQ(report.lost.size(), 1u);
    EXPECT_EQ(report.lost[0].id, flipped);
    EXPECT_EQ(report.lost[0].name, u"二");
    EXPECT_FALSE(report.lost[0].birth);  // no month, in the row and in the index of births alike
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(names(openBook(folder.file("new.sqlite"))->list()), (std::vector<std::u16string>{u"一", u"三"}));
}

TEST(Salvage, ATruncatedBookGivesWhatItStillHoldsAndSaysWhatFailed) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    constexpr int Count = 3000;
    {
        auto book = openBook(path);
        book->inOneChange([&] {
            for (int i = 0; i < Count; ++i) {
                Person p = named(u"名前");
                p.memo = std::u16string(60, u'メ');
                book->add(p);
            }
        });
    }
    const std::string whole = test::readBytes(path);
    test::writeBytes(path, whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(checkBookFile(path).empty());
    const SalvageReport report = salvageBook(path, folder.file("new.sqlite"));
    EXPECT_GT(report.saved, 0) << (report.problems.empty() ? "" : report.problems[0]);
    EXPECT_LT(report.saved, Count);
    EXPECT_FALSE(report.problems.empty());
    EXPECT_EQ(openBook(folder.file("new.sqlite"))->list().size(), static_cast<std::size_t>(report.saved));
}

// A book of nine persons whose long memos spread the table over several pages, one of them
// spoilt; in some cases the index of births too. Every person not moved is reported with the
// name and birth an intact index still holds (a book of version 3 converted as an upgrade
// would); with the index of births spoilt, the names come from the index of names.
TEST(Salvage, EveryPersonNotMovedIsReportedWithWhatTheIndexesStillHold) {
    struct Case {
        const char* what;
        int version;
        bool birthIndexSpoilt;
    };
    const Case cases[] = {
        {"a table page", PersonBook::SchemaVersion, false},
        {"a table page and the index of births", PersonBook::SchemaVersion, true},
        {"a table page of a book of version 3", 3, false},
    };
    constexpr int Count = 9;
    // Person i is born on the i-th of April of 昭和50 + i, in the period i, at i:0i.
    const auto stored = [](int i) {
        Person p;
        p.input = test::row(u"人" + decodeUtf8(std::to_string(i)), 2, 49 + i, 3, i - 1, i);
        p.input.birth.details.clockMinute = i * 61;
        p.memo = std::u16string(500, u'メ');
        return p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::string path = folder.file("book.sqlite");
        if (c.version == 3) {
            sqlite::Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            db.execute(
                (schemaStep(0) + ";" + schemaStep(1) + ";" + schemaStep(2) + ";PRAGMA user_version = 3").c_str());
            for (int i = 1; i <= Count; ++i)
                db.execute(("INSERT INTO persons (name, era, year, month, day, hour, clock_minute, memo, created, "
                            "changed) VALUES ('人" +
                            std::to_string(i) + "', 2, " + std::to_string(49 + i) + ", 3, " + std::to_string(i - 1) +
                            ", " + std::to_string(i) + ", " + std::to_string(i * 61) + ", hex(zeroblob(750)), 0, 0)")
                               .c_str());
        } else {
            auto book = openBook(path);
            for (int i = 1; i <= Count; ++i) book->add(stored(i));
        }
        const std::vector<std::int64_t> tablePages = leafPages(path, "persons");
        ASSERT_GE(tablePages.size(), 3u);
        spoilPage(path, tablePages[1]);
        if (c.birthIndexSpoilt) {
            const std::vector<std::int64_t> indexPages = leafPages(path, "persons_by_birth");
            ASSERT_EQ(indexPages.size(), 1u);
            spoilPage(path, indexPages[0]);
        }
        const SalvageReport report = salvageBook(path, folder.file("new.sqlite"));
        EXPECT_FALSE(report.problems.empty());
        EXPECT_GT(report.saved, 0);
        ASSERT_FALSE(report.lost.empty());
        EXPECT_EQ(report.saved + static_cast<long long>(report.lost.size()), Count);
        EXPECT_EQ(report.highestGiven, Count);
        for (const LostPerson& lost : report.lost) {
            const Person original = stored(static_cast<int>(lost.id));
            EXPECT_EQ(lost.name, original.input.name) << lost.id;
            if (c.birthIndexSpoilt) {
                EXPECT_FALSE(lost.birth) << lost.id;
                continue;
            }
            ASSERT_TRUE(lost.birth) << lost.id;
            Birth expected = original.input.birth;
            if (c.version == 3) expected.details.clockMinute = -1;  // version 3's index holds no clock time
            EXPECT_EQ(test::utf8(westernBirthText(*lost.birth)), test::utf8(westernBirthText(expected))) << lost.id;
        }
        EXPECT_EQ(openBook(folder.file("new.sqlite"))->list().size(), static_cast<std::size_t>(report.saved));
    }
}

// The ids the book gave beyond any it still holds (the last persons' page lost, and nothing
// else names them) are told as a range; a salvage never writes into a file that is there.
TEST(Salvage, IdsGivenButFoundNowhereAreToldAndAnExistingFileIsRefused) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    {
        auto book = openBook(path);
        for (int i = 1; i <= 4; ++i) book->add(named(u"人"));
        book->remove(4);
    }
    const SalvageReport report = salvageBook(path, folder.file("new.sqlite"));
    EXPECT_EQ(report.saved, 3);
    EXPECT_TRUE(report.lost.empty());
    EXPECT_EQ(report.highestGiven, 4);
    EXPECT_EQ(report.highestSeen, 3);
    const std::string before = test::readBytes(folder.file("new.sqlite"));
    EXPECT_THROW(salvageBook(path, folder.file("new.sqlite")), sqlite::Error);
    EXPECT_TRUE(test::readBytes(folder.file("new.sqlite")) == before);
}

TEST(Salvage, ASoundBookChecksClean) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path)->add(named(u"一"));
    EXPECT_TRUE(checkBookFile(path).empty());
    test::writeBytes(folder.file("x.sqlite"), "plain text, no database");
    EXPECT_EQ(checkBookFile(folder.file("x.sqlite")).size(), 1u);
}

// Local time for the length of one test, then UTC again.
class InTimeZone {
public:
    explicit InTimeZone(const char* zone) { set(zone); }
    ~InTimeZone() { set("UTC"); }
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;
    static void set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
};

TEST(Backups, ANameGivesItsInstantInUtcWithTheZAndInLocalTimeWithout) {
    const InTimeZone tokyo("Asia/Tokyo");  // UTC+9 all year
    struct Case {
        const char* name;
        std::optional<long long> instant;
    };
    const Case cases[] = {
        {"book-20231114-221320Z.sqlite", 1700000000},
        {"book-20231114-221320Z-2.sqlite", 1700000000},
        {"book-20231115-071320.sqlite", 1700000000},  // written in Tokyo before the Z
        {"book-20231115-071320-12.sqlite", 1700000000},
        {"book-20231314-221320Z.sqlite", std::nullopt},  // month 13
        {"book-20231114-221320z.sqlite", std::nullopt},
        {"book-20231114-221320Z-1.sqlite", std::nullopt},
        {"book-20231114-221320-02.sqlite", std::nullopt},
        {"book-20231114-221320ZZ.sqlite", std::nullopt},
        {".book-Ab12Cd", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(backupInstant(c.name), c.instant) << c.name;
}

// Ten backups named in Tokyo's local time before the Z, then one made in Los Angeles: read in
// Los Angeles' time the old names lie 17 hours ahead, yet the new backup is never the one pruned.
// The oldest by instant goes, and a restore never prunes its own source.
TEST(Backups, SortedAndPrunedByTheInstantNeverTheNewOneNorARestoresSource) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    book->add(named(u"一"));
    const std::string made = book->backup(1700000000);
    {
        const InTimeZone tokyo("Asia/Tokyo");
        for (int hour = 0; hour < 10; ++hour)
            std::filesystem::copy_file(
                made, backupFolder(path) + "/book-" + localTimeStamp(1700000000 + 3600LL * hour) + ".sqlite");
        std::filesystem::remove(made);
    }
    const InTimeZone losAngeles("America/Los_Angeles");
    book->add(named(u"二"));
    const std::string newest = book->backup(1700000000 + 3600LL * 10);
    EXPECT_TRUE(std::filesystem::exists(newest));
    const std::vector<std::string> kept = listBackups(path);
    ASSERT_EQ(kept.size(), std::size_t{BackupsKept});
    EXPECT_EQ(kept.back(), newest);  // the oldest as the names read here, and kept
    EXPECT_EQ(fileName(kept[BackupsKept - 2]), "book-20231115-081320.sqlite");
    EXPECT_FALSE(std::filesystem::exists(backupFolder(path) + "/book-20231115-071320.sqlite"));

    // A restore from the oldest of the others: the book as it was is kept, and so is the source.
    const std::string oldest = kept[BackupsKept - 2];
    book->add(named(u"三"));
    const std::string before = book->restoreFrom(oldest, 1700000000 + 3600LL * 11);
    EXPECT_TRUE(std::filesystem::exists(oldest));
    EXPECT_TRUE(std::filesystem::exists(before));
    EXPECT_EQ(listBackups(path).size(), std::size_t{BackupsKept});
    EXPECT_EQ(names(book->list()), std::vector<std::u16string>{u"一"});
}

// Root backing up another user's book leaves backups/ and the backup to that user, who can still
// import (which backs the book up) and back up afterwards.
TEST(Backups, TakeTheOwnerAndGroupOfTheBook) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may write another user's book";
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path)->add(named(u"一"));
    test::prepare(folder.path().string(), 0700);
    test::prepare(path, 0600);
    const std::string made = openBook(path)->backup(1700000000);
    for (const std::string& file : {backupFolder(path), made}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, test::Nobody) << file;
        EXPECT_EQ(info.st_gid, test::Nobody) << file;
    }
    const int result = test::asUnprivilegedUser([&] {
        PersonBook::Opened opened = PersonBook::open(path);
        if (!opened.book || opened.book->readOnly()) return 1;
        const ImportReport report = importChartBytes(*opened.book, "二,昭和,50,4,12,不明\r\n");
        if (report.added.size() != 1 || report.backup.empty()) return 2;
        try {
            opened.book->backup(1800000000);
        } catch (const sqlite::Error&) {
            return 3;
        }
        return 0;
    });
    EXPECT_EQ(result, 0);
}

// An import in another program holds the book's write lock with a person written but not yet
// committed when a restore begins: the restore waits for the lock before it keeps the book, so
// the person is in the copy kept, never lost. The test holds the lock itself and lets it go only
// once the restore waits for it.
TEST(Restore, TheCopyKeptIsTheBookReplacedWhenAnImportRaces) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    std::string source;
    {
        auto book = openBook(path);
        book->add(named(u"一"));
        source = book->backup(static_cast<long long>(std::time(nullptr)));
        book->add(named(u"二"));
    }
    int go[2], waiting[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(waiting), 0);
    constexpr long long RestoredAt = 1800000000;  // 2027-01-15 08:00:00 UTC
    // Forked before the test opens any connection: a child never shares SQLite's state.
    const pid_t child = ::fork();
    if (child == 0) {
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) ::_exit(1);
        PersonBook::Opened opened = PersonBook::open(path);
        if (!opened.book) ::_exit(2);
        opened.book->setWaitLimit(60000, [&] { static_cast<void>(::write(waiting[1], "w", 1)); });
        try {
            opened.book->restoreFrom(source, RestoredAt);
        } catch (const sqlite::Error&) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    {
        sqlite::Database import(path, SQLITE_OPEN_READWRITE);
        import.execute(
            "BEGIN IMMEDIATE; INSERT INTO persons (name, year, month, day, hour, era_name, era_year, created, changed) "
            "VALUES ('三', 2001, 1, 1, 0, '西暦', 2001, 0, 0)");
        ASSERT_EQ(::write(go[1], "g", 1), 1);
        char byte = 0;
        ASSERT_EQ(::read(waiting[0], &byte, 1), 1);
        import.execute("COMMIT");
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const int fd : {go[0], go[1], waiting[0], waiting[1]}) ::close(fd);
    EXPECT_EQ(rawText(backupFolder(path) + "/book-" + backupStamp(RestoredAt) + ".sqlite",
                      "SELECT group_concat(name) FROM (SELECT name FROM persons ORDER BY id)"),
              "一,二,三");
    EXPECT_EQ(names(openBook(path)->list()), std::vector<std::u16string>{u"一"});
}

// What a restore takes and leaves: the persons of the backup with their ids; an older backup is
// upgraded, its rows that fail the checks set aside; the ids go on past both books'.
TEST(Restore, TakesTheBackupsPersonsWithTheirIdsAndUpgradesAnOlderOne) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    for (const char16_t* name : {u"一", u"二", u"三"}) book->add(named(name));
    book->remove(2);
    const std::string source = book->backup(1700000000);
    for (int i = 0; i < 5; ++i) book->add(named(u"後"));
    book->restoreFrom(source, 1700000100);
    const std::vector<Person> persons = book->list();
    ASSERT_EQ(names(persons), (std::vector<std::u16string>{u"一", u"三"}));
    EXPECT_EQ(persons[1].id, 3);
    EXPECT_EQ(book->add(named(u"新")), 9);  // not 4: ids 4-8 were given before the restore

    const std::string old = folder.file("version2.sqlite");
    {
        sqlite::Database db(old, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        db.execute((schemaStep(0) + ";" + schemaStep(1) + ";PRAGMA user_version = 2;").c_str());
        db.execute(
            "INSERT INTO persons (id, name, era, year, month, day, hour, created, changed) VALUES "
            "(1, '古い', 2, 49, 3, 11, 6, 1, 1), (2, '明治', 0, 50, 0, 0, 0, 1, 1)");
    }
    book->restoreFrom(old, 1700000200);
    EXPECT_EQ(names(book->list()), std::vector<std::u16string>{u"古い"});
    ASSERT_EQ(book->unreadable().size(), 1u);
    EXPECT_EQ(book->unreadable()[0].why, "set aside on upgrade (year)");
    EXPECT_EQ(rawText(old, "PRAGMA user_version"), "2");  // the backup itself is never changed
}

// The first write of a day makes one backup, not two alike: the import finds the one the opening
// made. A change since makes the next import back up again.
TEST(Backups, TheFirstImportOfADayFindsTheOpeningsBackup) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    openBook(path)->add(named(u"一"));
    PersonBook::Opened opened = PersonBook::open(path);
    ASSERT_FALSE(opened.backupMade.empty());
    const ImportReport first = importChartBytes(*opened.book, "二,昭和,50,4,12,不明\r\n");
    EXPECT_EQ(first.backup, opened.backupMade);
    EXPECT_EQ(listBackups(path).size(), 1u);
    const ImportReport second = importChartBytes(*opened.book, "三,昭和,51,4,12,不明\r\n");
    EXPECT_NE(second.backup, first.backup);
    EXPECT_EQ(rawText(second.backup, "SELECT group_concat(name) FROM persons"), "一,二");
}

// The faults of the files around a backup, each with its fixture.
TEST(Restore, RefusesWhatIsNoRegularFileAndLeavesNoLogBesideItsSource) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    book->add(named(u"一"));
    // A FIFO is refused at once instead of waiting for a writer forever.
    ASSERT_EQ(::mkfifo(folder.file("fifo").c_str(), 0600), 0);
    EXPECT_THROW(book->restoreFrom(folder.file("fifo"), 1700000000), sqlite::Error);
    EXPECT_THROW(book->restoreFrom(folder.file("missing.sqlite"), 1700000000), sqlite::Error);
    // A copy of a live book, its -wal holding a person its file does not have yet.
    {
        auto live = openBook(folder.file("live.sqlite"));
        live->add(named(u"ログ"));
        std::filesystem::copy_file(folder.file("live.sqlite"), folder.file("copy.sqlite"));
        std::filesystem::copy_file(folder.file("live.sqlite-wal"), folder.file("copy.sqlite-wal"));
        std::filesystem::copy_file(folder.file("live.sqlite"), folder.file("bare.sqlite"));
    }
    ASSERT_GT(std::filesystem::file_size(folder.file("copy.sqlite-wal")), 0u);
    book->restoreFrom(folder.file("copy.sqlite"), 1700000000);
    EXPECT_EQ(names(book->list()), std::vector<std::u16string>{u"ログ"});
    EXPECT_TRUE(std::filesystem::exists(folder.file("copy.sqlite-wal")));  // it was there
    EXPECT_FALSE(std::filesystem::exists(folder.file("copy.sqlite-shm")));
    EXPECT_THROW(book->restoreFrom(folder.file("bare.sqlite"), 1700000100), sqlite::Error);  // no table yet
    EXPECT_FALSE(std::filesystem::exists(folder.file("bare.sqlite-wal")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("bare.sqlite-shm")));
}

// A backup or restore killed halfway leaves its temporary file; the next backup removes it, but
// never one another program is still writing (locked) nor one just made.
TEST(Backups, TemporaryFilesLeftByAKilledBackupAreRemoved) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    auto book = openBook(path);
    book->add(named(u"一"));
    book->backup(1700000000);
    const std::string backups = backupFolder(path);
    const auto old = [](const std::string& file) {
        const struct timeval times[2] = {{1600000000, 0}, {1600000000, 0}};
        ASSERT_EQ(::utimes(file.c_str(), times), 0);
    };
    for (const char* name : {"/.book-Stale1", "/.book-Stale1-journal", "/.book-Held11", "/.book-Fresh1"})
        test::writeBytes(backups + name, "x");
    old(backups + "/.book-Stale1");
    old(backups + "/.book-Held11");
    // Locked as the program that writes it locks it (another opening of the file is another holder).
    const int held = ::open((backups + "/.book-Held11").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    book->add(named(u"二"));
    book->backup(1700000100);
    EXPECT_FALSE(std::filesystem::exists(backups + "/.book-Stale1"));
    EXPECT_FALSE(std::filesystem::exists(backups + "/.book-Stale1-journal"));
    EXPECT_TRUE(std::filesystem::exists(backups + "/.book-Held11"));
    EXPECT_TRUE(std::filesystem::exists(backups + "/.book-Fresh1"));
    ::close(held);
}

TEST(Backups, AFolderThatCannotBeReadIsSaidSo) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    std::string problem;
    EXPECT_TRUE(listBackups(path, &problem).empty());
    EXPECT_EQ(problem, "");  // no backups yet
    test::writeBytes(folder.file("backups"), "a file");
    EXPECT_TRUE(listBackups(path, &problem).empty());
    EXPECT_NE(problem, "");
}

}  // namespace
}  // namespace kazane
