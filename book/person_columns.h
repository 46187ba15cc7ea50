// The persons table's columns, listed once: the SQL that reads, adds and changes a person, the
// binding of a person's fields and the reading of a row all follow this one table.
#pragma once

#include <string>

#include "book/person_book.h"

namespace kazane {
namespace sqlite {
class Statement;
}

// "SELECT id, name, … FROM persons " + `rest`.
std::string selectPersons(const char* rest);
// "INSERT INTO persons (name, …, changed[, id]) VALUES (?1, …)": every stored column.
std::string insertPerson(bool withId);
// "UPDATE persons SET name = ?1, … WHERE id = ?N": every column but the time it was created.
std::string updatePerson();

// Binds every stored column of `person` to its parameter, its created and changed times as given.
void bindPerson(sqlite::Statement& statement, const Person& person, std::int64_t created, std::int64_t changed);
// The person of a row of selectPersons.
Person personAt(const sqlite::Statement& row);

}  // namespace kazane
