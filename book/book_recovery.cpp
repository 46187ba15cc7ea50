// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged book set aside.
#include "book/book_recovery.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include <sqlite3.h>

#include "book/book_backup.h"
#include "book/book_schema.h"
#include "book/person_book.h"
#include "book/person_columns.h"
#include "book/sqlite.h"

namespace kazane {

std::string damagedBookName(const std::string& path, long long secondsSince1970) {
    const std::filesystem::path file(path);
    return (file.parent_path() /
            (file.stem().string() + ".damaged-" + localTimeStamp(secondsSince1970) + file.extension().string()))
        .string();
}

bool setAsideDamagedBook(const std::string& path, const std::string& aside) {
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(path + suffix, error))
            std::filesystem::rename(path + suffix, aside + suffix, error);
    }
    return true;
}

namespace {

// A damaged book's schema is read without being parsed in full, so that a table whose own pages
// are whole can still be read when another table's or index's are not. The connection cannot
// write: nothing is changed.
void readPastABadSchema(sqlite::Database& db) { db.execute("PRAGMA writable_schema = ON"); }

}  // namespace

std::vector<std::string> checkBookFile(const std::string& path) {
    std::vector<std::string> problems;
    try {
        sqlite::Database db(sqlite::immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        readPastABadSchema(db);
        sqlite::Statement integrity(db, "PRAGMA integrity_check");
        while (integrity.step())
            if (std::string line = integrity.utf8(0); line != "ok") problems.push_back(std::move(line));
    } catch (const sqlite::Error& error) {
        problems.push_back(error.what());
    }
    return problems;
}

namespace {

// The persons table of the damaged book: this version's, or one of versions 1 to 3, read as
// this version stores it.
std::string selectStored(bool versionThree, const char* rest) {
    return versionThree ? selectVersionThreePersons(rest) : selectPersons(rest);
}

// Steps `sql` to its end or to the first part that cannot be read, which becomes a problem of
// the report; the rows read before it count.
template <typename Each>
void readWhatCan(sqlite::Database& db, const std::string& sql, SalvageReport& report, Each&& each) {
    try {
        sqlite::Statement rows(db, sql);
        while (rows.step()) each(rows);
    } catch (const sqlite::Error& error) {
        report.problems.push_back(error.what());
    }
}

// A birth read from an index entry's columns from `first` on (year, month, day, period, clock
// minute), when they make one.
std::optional<Birth> indexedBirth(const sqlite::Statement& entry, int first) {
    for (int column = first; column < first + 4; ++column)
        if (entry.type(column) != SQLITE_INTEGER) return std::nullopt;
    Birth birth;
    birth.year = static_cast<int>(entry.integer(first));
    birth.month = static_cast<int>(entry.integer(first + 1));
    birth.day = static_cast<int>(entry.integer(first + 2));
    birth.hourIndex = static_cast<int>(entry.integer(first + 3));
    if (entry.type(first + 4) == SQLITE_INTEGER) birth.details.clockMinute = static_cast<int>(entry.integer(first + 4));
    birth.era = westernEra(birth.year);
    if (faultOfStoredBirth(birth) != nullptr) return std::nullopt;
    return birth;
}

// Every person that the indexes, the set-aside rows and the sequence of the damaged book still
// tell of, into `known` (what a row told stays).
void readTraces(sqlite::Database& db, bool versionThree, std::map<std::int64_t, LostPerson>& known,
                SalvageReport& report) {
    const auto person = [&](std::int64_t id) -> LostPerson& {
        LostPerson& lost = known[id];
        lost.id = id;
        return lost;
    };
    // The indexes and tables of the book that are there to read (older books lack some).
    std::vector<std::string> parts;
    readWhatCan(db, "SELECT name FROM sqlite_schema WHERE tbl_name IN ('persons', 'quarantine', 'sqlite_sequence')",
                report, [&](const sqlite::Statement& row) { parts.push_back(row.utf8(0)); });
    const auto has = [&](const char* part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
    // Each index is read on its own (its entries hold the id), never the table's pages.
    if (has("persons_by_birth"))
        readWhatCan(
            db,
            "SELECT id, name, " +
                (versionThree ? versionThreeBirthColumns() + ", NULL" : "year, month, day, hour, clock_minute") +
                " FROM persons INDEXED BY persons_by_birth",
            report, [&](const sqlite::Statement& entry) {
                LostPerson& lost = person(entry.integer(0));
                if (!lost.name && entry.type(1) == SQLITE_TEXT) lost.name = entry.text(1);
                if (!lost.birth) lost.birth = indexedBirth(entry, 2);
            });
    if (has("persons_by_name"))
        readWhatCan(db, "SELECT id, name FROM persons INDEXED BY persons_by_name", report,
                    [&](const sqlite::Statement& entry) {
                        LostPerson& lost = person(entry.integer(0));
                        if (!lost.name && entry.type(1) == SQLITE_TEXT) lost.name = entry.text(1);
                    });
    if (has("persons_by_group"))
        readWhatCan(db, "SELECT id FROM persons INDEXED BY persons_by_group", report,
                    [&](const sqlite::Statement& entry) { person(entry.integer(0)); });
    // The rows an upgrade set aside: persons too, never moved by a salvage.
    if (has("quarantine"))
        readWhatCan(db, "SELECT id, name FROM quarantine", report, [&](const sqlite::Statement& row) {
            LostPerson& lost = person(row.integer(0));
            if (!lost.name && row.type(1) == SQLITE_TEXT) lost.name = row.text(1);
        });
    if (has("sqlite_sequence"))
        readWhatCan(db, "SELECT seq FROM sqlite_sequence WHERE name = 'persons'", report,
                    [&](const sqlite::Statement& row) { report.highestGiven = row.integer(0); });
}

// A person the indexes name whose row the reading in order leapt past may stand on a page that
// is whole: each person of `known` but the `faulty` rows is read by its id alone, and moves
// from `known` to `persons` when it can be.
void readByTheirIds(sqlite::Database& db, bool versionThree, const std::set<std::int64_t>& faulty,
                    std::map<std::int64_t, LostPerson>& known, std::vector<Person>& persons) {
    sqlite::Statement byId(db, selectStored(versionThree, "WHERE id = ?1"));
    for (auto lost = known.begin(); lost != known.end();) {
        std::optional<PersonRow> row;
        if (!faulty.contains(lost->first)) {
            try {
                byId.bind(1, lost->first);
                if (byId.step()) row = readPersonRow(byId);
            } catch (const sqlite::Error&) {}  // its page is among those already reported
            byId.reset();
        }
        if (row && row->fault == nullptr) {
            persons.push_back(std::move(row->person));
            lost = known.erase(lost);
        } else {
            ++lost;
        }
    }
    std::sort(persons.begin(), persons.end(), [](const Person& a, const Person& b) { return a.id < b.id; });
}

// Every person that can still be read from the damaged book, and what was lost on the way.
std::vector<Person> readSalvageable(const std::string& damaged, SalvageReport& report) {
    std::vector<Person> persons;
    std::map<std::int64_t, LostPerson> known;  // every person seen, but those moved
    try {
        sqlite::Database db(sqlite::immutableUri(damaged),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        readPastABadSchema(db);
        bool versionThree = false;
        try {
            versionThree = !holdsPersonColumns(db, PersonBook::SchemaVersion) && holdsPersonColumns(db, 3);
        } catch (const sqlite::Error&) {}  // the reading below says what cannot be read
        // Row by row in the order of the ids; where a part of the table cannot be read, the
        // reading starts again past it, further each time it fails again.
        std::int64_t after = 0;
        std::int64_t stride = 1;
        constexpr std::size_t MostProblems = 64;
        while (report.problems.size() < MostProblems) {
            try {
                sqlite::Statement rows(db, selectStored(versionThree, "WHERE id > ?1 ORDER BY id"));
                rows.bind(1, after);
                while (rows.step()) {
                    PersonRow row = readPersonRow(rows);
                    after = row.person.id;
                    if (row.fault != nullptr) {
                        LostPerson& lost = known[row.person.id];
                        lost.id = row.person.id;
                        if (rows.type(1) == SQLITE_TEXT) lost.name = row.person.input.name;
                        lost.birth = row.birth;
                    } else {
                        persons.push_back(std::move(row.person));
                    }
                }
                break;
            } catch (const sqlite::Error& error) {
                report.problems.push_back("after person " + std::to_string(after) + ": " + error.what());
                if (!error.damaged() || after > std::numeric_limits<std::int64_t>::max() - stride) break;
                after += stride;
                // Each failure leaps twice as far, up to the largest leap an id can take.
                if (stride <= std::numeric_limits<std::int64_t>::max() / 2) stride *= 2;
            }
        }
        std::set<std::int64_t> faulty;  // rows read that cannot be persons
        for (const auto& [id, lost] : known) faulty.insert(id);
        readTraces(db, versionThree, known, report);
        for (const Person& person : persons) known.erase(person.id);
        readByTheirIds(db, versionThree, faulty, known, persons);
    } catch (const sqlite::Error& error) {
        report.problems.push_back(error.what());
    }
    for (const Person& person : persons) {
        report.highestSeen = std::max(report.highestSeen, person.id);
        known.erase(person.id);
    }
    for (auto& [id, lost] : known) {
        report.highestSeen = std::max(report.highestSeen, id);
        report.lost.push_back(std::move(lost));
    }
    return persons;
}

}  // namespace

long long readablePersonCount(const std::string& damaged) {
    SalvageReport report;
    return static_cast<long long>(readSalvageable(damaged, report).size());
}

void restoreDamagedBook(const std::string& path, const std::string& source, const std::string& aside,
                        long long secondsSince1970) {
    checkRestorable(source);
    if (!setAsideDamagedBook(path, aside)) throw sqlite::Error(SQLITE_CANTOPEN, path + ": could not be renamed");
    PersonBook::Opened fresh = PersonBook::open(path);
    if (!fresh.book) throw sqlite::Error(SQLITE_CANTOPEN, fresh.detail);
    fresh.book->restoreFrom(source, secondsSince1970);
}

SalvageReport salvageBook(const std::string& damaged, const std::string& fresh) {
    SalvageReport report;
    // A new book only: a salvage never adds to, nor replaces, a file that is there.
    struct stat info {};
    if (::lstat(fresh.c_str(), &info) == 0 || errno != ENOENT)
        throw sqlite::Error(SQLITE_CANTOPEN, fresh + ": the file is there already");
    PersonBook::Opened opened = PersonBook::open(fresh);
    if (!opened.book) throw sqlite::Error(SQLITE_CANTOPEN, opened.detail);
    PersonBook& book = *opened.book;
    const std::vector<Person> persons = readSalvageable(damaged, report);
    book.inOneChange([&] {
        for (const Person& person : persons) book.restore(person);
    });
    report.saved = static_cast<long long>(persons.size());
    return report;
}

}  // namespace kazane
