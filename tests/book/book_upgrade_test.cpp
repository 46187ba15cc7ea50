// SPDX-License-Identifier: GPL-3.0-or-later
// The upgrade to the book that stores dates: books of versions 1, 2 and 3 holding a person in
// every era and every century keep every person with the same western date and the same era as
// entered, whatever era list a later program knows; version 4's checks as written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "../chartfile/file_test_support.h"
#include "book/book_schema.h"
#include "book/book_transfer.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "book_test_support.h"

namespace kazane {
namespace {

using test::ScratchFolder;

// A person as versions 1 to 3 stored it (the era and year indices of the era list of their day,
// month and day from 0) and the birth it is: its western date and the era it was entered in.
struct StoredPerson {
    int era, year, month, day, hour;
    int western, westernMonth, westernDay;
    const char16_t* eraName;
    int eraYear;
};

// Every era at its first and last year, every century at its years 0 and 99; leap days where the
// year has one.
constexpr StoredPerson EveryEra[] = {
    {0, 0, 1, 28, 1, 1868, 2, 29, u"明治", 1},  // 明治元年2月29日
    {0, 44, 11, 30, 13, 1912, 12, 31, u"明治", 45},    {1, 0, 0, 0, 0, 1912, 1, 1, u"大正", 1},
    {1, 14, 6, 14, 7, 1926, 7, 15, u"大正", 15},       {2, 0, 11, 24, 2, 1926, 12, 25, u"昭和", 1},
    {2, 62, 1, 28, 3, 1988, 2, 29, u"昭和", 63},       {3, 0, 0, 7, 4, 1989, 1, 8, u"平成", 1},
    {3, 30, 3, 29, 5, 2019, 4, 30, u"平成", 31},       {4, 0, 4, 0, 6, 2019, 5, 1, u"令和", 1},
    {4, 98, 11, 30, 12, 2117, 12, 31, u"令和", 99},    {5, 0, 1, 28, 8, 1600, 2, 29, u"西暦", 1600},
    {5, 99, 11, 30, 9, 1699, 12, 31, u"西暦", 1699},   {6, 0, 0, 0, 10, 1700, 1, 1, u"西暦", 1700},
    {6, 99, 5, 29, 11, 1799, 6, 30, u"西暦", 1799},    {7, 0, 2, 14, 0, 1800, 3, 15, u"西暦", 1800},
    {7, 99, 8, 9, 1, 1899, 9, 10, u"西暦", 1899},      {8, 0, 9, 30, 2, 1900, 10, 31, u"西暦", 1900},
    {8, 99, 10, 29, 3, 1999, 11, 30, u"西暦", 1999},   {9, 0, 1, 28, 4, 2000, 2, 29, u"西暦", 2000},
    {9, 99, 6, 6, 5, 2099, 7, 7, u"西暦", 2099},       {10, 0, 7, 7, 6, 2100, 8, 8, u"西暦", 2100},
    {10, 99, 11, 30, 13, 2199, 12, 31, u"西暦", 2199},
};

// The era list of versions 1 to 3 with an era that begins in 2040 before the centuries, as a
// later program's list would be: every century's index is one higher.
std::vector<StoredEra> withNewEra() {
    std::vector<StoredEra> eras;
    for (const StoredEra& era : versionThreeEras()) {
        if (era.century && !eras.back().century) eras.push_back({"新元", 2040, 99, false});
        eras.push_back(era);
    }
    return eras;
}

// A book of `version` as the program of that version wrote it, the eras' indices those of `eras`
// (the released list, or one with the new era where the centuries' indices are one higher),
// every person of EveryEra in it with a clock time, a sex and a group on every third.
void writeOldBook(const std::string& path, int version, std::span<const StoredEra> eras) {
    sqlite::Database db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::string sql;
    for (int step = 0; step < version; ++step) sql += schemaStep(step, eras) + ";";
    sql += "PRAGMA user_version = " + std::to_string(version) + ";";
    if (version == 3) sql += "PRAGMA application_id = " + std::to_string(PersonBook::ApplicationId) + ";";
    const int shift = static_cast<int>(eras.size()) - static_cast<int>(versionThreeEras().size());
    int id = 0;
    for (const StoredPerson& p : EveryEra) {
        ++id;
        const int era = p.era >= 5 ? p.era + shift : p.era;
        sql +=
            "INSERT INTO persons (id, name, era, year, month, day, hour, clock_minute, sex, group_name, created, "
            "changed) VALUES (" +
            std::to_string(id) + ", '人" + std::to_string(id) + "', " + std::to_string(era) + ", " +
            std::to_string(p.year) + ", " + std::to_string(p.month) + ", " + std::to_string(p.day) + ", " +
            std::to_string(p.hour) + ", " + (id % 3 == 0 ? "600" : "NULL") + ", " + (id % 3 == 0 ? "1" : "NULL") +
            ", '" + (id % 3 == 0 ? "家族" : "") + "', 100, 200);";
    }
    db.execute(sql.c_str());
}

// The stored births of a book of this version, one line a person in the order of the ids.
std::string storedBirths(const std::string& path) {
    sqlite::Database db(sqlite::immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return db.text(
        "SELECT group_concat(line, char(10)) FROM (SELECT id || ' ' || name || ' ' || year || '-' || month || '-' || "
        "day || ' ' || hour || ' ' || era_name || era_year || ' ' || coalesce(clock_minute, '') || ' ' || "
        "coalesce(sex, '') || ' ' || group_name AS line FROM persons ORDER BY id)");
}

TEST(UpgradeToDates, EveryEraAndCenturyOfVersionsOneTwoAndThreeKeepsItsDateAndItsEra) {
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        ScratchFolder folder;
        const std::string path = folder.file("book.sqlite");
        writeOldBook(path, version, versionThreeEras());
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book) << opened.detail;
        // A backup first, of the book as it was.
        ASSERT_FALSE(opened.backupMade.empty());
        {
            sqlite::Database backup(sqlite::immutableUri(opened.backupMade), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            EXPECT_EQ(backup.text("PRAGMA user_version"), std::to_string(version));
            EXPECT_EQ(backup.text("SELECT count(*) FROM persons"), std::to_string(std::size(EveryEra)));
        }
        const std::vector<Person> persons = opened.book->list();
        EXPECT_TRUE(opened.book->unreadable().empty());
        ASSERT_EQ(persons.size(), std::size(EveryEra));
        std::vector<Person> entered;  // the same persons as the window's rows enter them
        for (std::size_t i = 0; i < persons.size(); ++i) {
            const StoredPerson& p = EveryEra[i];
            const Birth birth = persons[i].input.birth;
            EXPECT_EQ(persons[i].id, static_cast<std::int64_t>(i + 1));
            EXPECT_EQ(birth.year, p.western) << i;
            EXPECT_EQ(birth.month, p.westernMonth) << i;
            EXPECT_EQ(birth.day, p.westernDay) << i;
            EXPECT_EQ(birth.hourIndex, p.hour) << i;
            EXPECT_EQ(test::utf8(birth.era.name), test::utf8(p.eraName)) << i;
            EXPECT_EQ(birth.era.year, p.eraYear) << i;
            EXPECT_EQ(birth.details.clockMinute, (i + 1) % 3 == 0 ? 600 : -1) << i;
            Person row;
            row.input = test::row(persons[i].input.name, p.era, p.year, p.month, p.day, p.hour);
            row.input.birth.details = persons[i].input.birth.details;
            row.group = persons[i].group;
            entered.push_back(row);
        }
        // The chart-file lines, which write the era as entered, are those of the rows entered so.
        EXPECT_EQ(test::utf8(exportText(persons, false, {})), test::utf8(exportText(entered, false, {})));
        EXPECT_EQ(persons[2].changed, 200);
        EXPECT_GT(opened.book->add(persons[0]), static_cast<std::int64_t>(std::size(EveryEra)));
    }
}

// A later program adds an era before the centuries. Books whose indices were written against
// that list convert into the same stored births as books written against the released list: the
// centuries' persons keep their western years and 西暦, no one moves into the new era, and a
// person entered in the new era keeps it by name.
TEST(UpgradeToDates, AnEraAddedBeforeTheCenturiesMovesNoStoredPerson) {
    const std::vector<StoredEra> later = withNewEra();
    for (const int version : {1, 3}) {
        SCOPED_TRACE(version);
        ScratchFolder folder;
        const std::string released = folder.file("released.sqlite"), extended = folder.file("extended.sqlite");
        writeOldBook(released, version, versionThreeEras());
        writeOldBook(extended, version, later);
        for (const auto& [path, eras] :
             {std::pair{released, versionThreeEras()}, std::pair{extended, std::span<const StoredEra>(later)}}) {
            sqlite::Database db(path, SQLITE_OPEN_READWRITE);
            upgradeSchema(db, eras);
        }
        const std::string births = storedBirths(released);
        EXPECT_EQ(storedBirths(extended), births);
        EXPECT_NE(births.find("11 人11 1600-2-29 8 西暦1600"), std::string::npos) << births;
        EXPECT_NE(births.find("22 人22 2199-12-31 13 西暦2199"), std::string::npos) << births;
        // A person entered in the new era (新元3年, 2042) keeps the era's name.
        sqlite::Database db(extended, SQLITE_OPEN_READWRITE);
        db.execute(
            "INSERT INTO persons (name, year, month, day, hour, era_name, era_year, created, changed) VALUES "
            "('新', 2042, 3, 1, 0, '新元', 3, 0, 0)");
        EXPECT_EQ(db.text("SELECT era_name || era_year FROM persons WHERE name = '新'"), "新元3");
    }
}

// A row of version 3 that converts into no birth (an era index no list holds, written past the
// checks) is set aside as it was, not dropped.
TEST(UpgradeToDates, ARowThatConvertsIntoNoBirthIsSetAsideAsItWas) {
    ScratchFolder folder;
    const std::string path = folder.file("book.sqlite");
    writeOldBook(path, 3, versionThreeEras());
    {
        sqlite::Database db(path, SQLITE_OPEN_READWRITE);
        db.execute("PRAGMA ignore_check_constraints = ON; UPDATE persons SET era = 11 WHERE id = 4");
        upgradeSchema(db);
    }
    sqlite::Database db(sqlite::immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    EXPECT_EQ(db.text("SELECT count(*) FROM persons"), std::to_string(std::size(EveryEra) - 1));
    EXPECT_EQ(db.text("SELECT id || ' ' || name || ' ' || era || ' ' || year || ' ' || why FROM quarantine"),
              "4 人4 11 14 year");
}

// Version 4's checks in the parts that hold its dates: the years of a birth, each month's days
// with February's leap day, and the era as entered without any era list.
TEST(UpgradeToDates, VersionFourChecksTheDateNotAnIndex) {
    const std::string step = schemaStep(3);
    for (const char* part : {
             "typeof(year) = 'integer' AND year BETWEEN 1600 AND 2199",
             "day BETWEEN 1 AND CASE month WHEN 1 THEN 31 WHEN 2 THEN 28 + (year % 4 = 0 AND (year % 100 <> 0 OR "
             "year % 400 = 0)) WHEN 3 THEN 31",
             "CASE WHEN era_name = '西暦' THEN era_year = year ELSE era_year BETWEEN 1 AND year - 1599 END",
             "CREATE INDEX persons_by_birth ON persons (name, year, month, day, hour, clock_minute)",
         })
        EXPECT_NE(step.find(part), std::string::npos) << part;
    // No era of the program's list is named in its checks.
    const std::string table = step.substr(0, step.find("INSERT INTO"));
    for (const char* era : {"明治", "令和", "'20'"}) EXPECT_EQ(table.find(era), std::string::npos) << era;
}

}  // namespace
}  // namespace kazane
