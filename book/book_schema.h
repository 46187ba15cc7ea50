// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's schema: one step a version, each released step never changed. Versions 1 to
// 3 stored a birth as the input panel's list indices, read against the era list of their day,
// which is kept here as it was; from version 4 a birth is stored as a date with the era's name.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kazane {

namespace sqlite {
class Database;
}

// An era of a list that stored era indices refer to: index 0 is the list's first entry.
struct StoredEra {
    std::string_view name;  // 明治 …, or a century's "16" …
    int firstYear;          // the western year of its first year (元年), or of the century's year 0
    int yearsOffered;       // the years its year list offered
    bool century;           // a year entered by its century: the western year, stored as 西暦
};

// The era list of versions 1 to 3, as they were released: 明治 … 令和, then the centuries 16 … 21.
std::span<const StoredEra> versionThreeEras();

// The step that takes a book from version `from` to `from` + 1 (0 ≤ from < PersonBook::SchemaVersion).
// `eras` is the list the era indices of versions 1 to 3 refer to.
std::string schemaStep(int from, std::span<const StoredEra> eras = versionThreeEras());

// Takes the book of `db` from its version (0 ≤ version < PersonBook::SchemaVersion) to this
// program's in one transaction, stamping the book's application id.
void upgradeSchema(sqlite::Database& db, std::span<const StoredEra> eras = versionThreeEras());

// The persons table of versions 1 to 3 read as this version stores it: "SELECT id, name, …
// FROM persons " + `rest`, the columns in the order of selectPersons (person_columns.h). Used to
// read a damaged old book that cannot be upgraded.
std::string selectVersionThreePersons(const char* rest);
// The names of the persons table's columns in versions 1 to 3, the id first.
std::span<const char* const> versionThreeColumnNames();

// SQL of the western year, month, day and period of an entry of versions 1 to 3's index of
// births (name, era, year, month, day, hour) or of their table: "year, month, day, hour".
std::string versionThreeBirthColumns();

}  // namespace kazane
