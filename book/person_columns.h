// SPDX-License-Identifier: GPL-3.0-or-later
// The persons table's columns, listed once: the SQL that reads, adds and changes a person, the
// binding of a person's fields and the reading of a row all follow this one table.
#pragma once

#include <cstdint>
#include <string>

#include "book/person_book.h"
#include "engine/birth.h"

namespace kazane {
namespace sqlite {
class Database;
class Statement;
}  // namespace sqlite

// True when the persons table of `db` has exactly the columns of schema version `version`, in
// their order: a database without the book's application id is taken for a book only then.
bool holdsPersonColumns(const sqlite::Database& db, std::int64_t version);

// "id, name, …, changed": every stored column, the id first.
std::string storedColumnList();
// "SELECT id, name, … FROM persons " + `rest`.
std::string selectPersons(const char* rest);
// "INSERT INTO persons (name, …, changed[, id]) VALUES (?1, …)": every stored column.
std::string insertPerson(bool withId);
// "UPDATE persons SET name = ?1, … WHERE id = ?N": every column but the time it was created.
std::string updatePerson();

// Binds every stored column of `person` to its parameter, its created and changed times as given.
void bindPerson(sqlite::Statement& statement, const Person& person, std::int64_t created, std::int64_t changed);
// A row of selectPersons: its person, and what makes it unreadable when it is (a column that is
// no number of its kind, or a field out of the birth's ranges); a faulty row is never computed.
struct PersonRow {
    Person person;
    const char* fault = nullptr;  // "era", "year", "date" …; nullptr: the row is in range
    // The date and period as stored when they form a birth (a faulty row's may still), else nothing.
    std::optional<Birth> birth;
};
PersonRow readPersonRow(const sqlite::Statement& row);

// What makes a stored birth unreadable, named as the table's checks name it ("year", "date",
// "period", "era", "clock time" …); nullptr for a birth the book may hold.
const char* faultOfStoredBirth(const Birth& birth);

}  // namespace kazane
