// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged book set aside.
#include "book/book_recovery.h"

#include <filesystem>
#include <limits>

#include <sqlite3.h>

#include "book/book_backup.h"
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

// Every person that can still be read from the damaged book, and what was lost on the way.
std::vector<Person> readSalvageable(const std::string& damaged, SalvageReport& report) {
    std::vector<Person> persons;
    try {
        sqlite::Database db(sqlite::immutableUri(damaged),
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        readPastABadSchema(db);
        // Row by row in the order of the ids; where a part of the table cannot be read, the
        // reading starts again past it, further each time it fails again.
        std::int64_t after = 0;
        std::int64_t stride = 1;
        constexpr std::size_t MostProblems = 64;
        while (report.problems.size() < MostProblems) {
            try {
                sqlite::Statement rows(db, selectPersons("WHERE id > ?1 ORDER BY id"));
                rows.bind(1, after);
                while (rows.step()) {
                    PersonRow row = readPersonRow(rows);
                    after = row.person.id;
                    if (row.fault != nullptr)
                        report.lostIds.push_back(row.person.id);
                    else
                        persons.push_back(std::move(row.person));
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
    } catch (const sqlite::Error& error) {
        report.problems.push_back(error.what());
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
