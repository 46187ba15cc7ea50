// SPDX-License-Identifier: GPL-3.0-or-later
// The persons table's columns, listed once.
#include "book/person_columns.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>

#include "birth/birth_check.h"
#include "birth/birth_ranges.h"
#include "book/sqlite.h"

namespace kazane {
namespace {

// The stored columns in the order of their parameters ?1 … ?17; the id comes after them.
enum class Column {
    Name,
    Furigana,
    Era,  // the six inputs as entered: era index, year in the era, month, day and period
    Year,
    Month,
    Day,
    Hour,
    ClockMinute,  // the details, NULL where none was given
    Sex,
    Prefecture,
    Longitude,
    UtcOffset,
    RepeatedHourPass,
    Memo,
    Group,
    Created,
    Changed,
    Count
};

constexpr int ColumnCount = static_cast<int>(Column::Count);

// The era and year columns: the era's place in EraTable (a century for a year entered as 西暦, or
// for an era that does not hold the year) and the year's place in that era's list.
struct StoredYear {
    int era;
    int year;
};
StoredYear storedYearOf(const Birth& birth) {
    int era = centuryEraOf(std::clamp(birth.year, FirstInputYear, LastInputYear));
    for (int index = 0; index < FirstCenturyEra; ++index) {
        const Era& entry = EraTable[static_cast<std::size_t>(index)];
        if (entry.name == birth.era.name && birth.era.year >= 1 && birth.era.year <= entry.yearsOffered &&
            entry.baseYear + birth.era.year - 1 == birth.year)
            era = index;
    }
    return {era, birth.year - EraTable[static_cast<std::size_t>(era)].baseYear};
}

// The birth of the era and year columns and the rest of the six inputs; "era" or "year" when
// those columns lie outside their lists.
const char* storedBirth(int era, int year, int month, int day, Birth& birth) {
    if (era < 0 || era > LastEraIndex) return "era";
    const Era& entry = EraTable[static_cast<std::size_t>(era)];
    if (year < 0 || year > std::min(entry.yearsOffered - 1, LastYearIndex)) return "year";
    birth.year = entry.baseYear + year;
    birth.era = era < FirstCenturyEra ? EnteredEra{std::u16string(entry.name), year + 1} : westernEra(birth.year);
    birth.month = month + 1;
    birth.day = day + 1;
    return nullptr;
}

constexpr std::array<const char*, ColumnCount> ColumnNames = {
    "name",
    "furigana",
    "era",
    "year",
    "month",
    "day",
    "hour",
    "clock_minute",
    "sex",
    "prefecture",
    "longitude",
    "utc_offset",
    "repeated_hour_pass",
    "memo",
    "group_name",
    "created",
    "changed",
};

constexpr int IdParameter = ColumnCount + 1;

std::string parameter(int column) { return "?" + std::to_string(column + 1); }

std::optional<int> presentOrNull(int value) { return value >= 0 ? std::optional<int>(value) : std::nullopt; }

}  // namespace

bool holdsPersonColumns(const sqlite::Database& db) {
    sqlite::Statement columns(db, "SELECT name FROM pragma_table_info('persons') ORDER BY cid");
    if (!columns.step() || columns.utf8(0) != "id") return false;
    for (const char* name : ColumnNames)
        if (!columns.step() || columns.utf8(0) != name) return false;
    return !columns.step();
}

std::string storedColumnList() {
    std::string names = "id";
    for (const char* name : ColumnNames) names += std::string(", ") + name;
    return names;
}

std::string selectPersons(const char* rest) { return "SELECT " + storedColumnList() + " FROM persons " + rest; }

std::string insertPerson(bool withId) {
    std::string names;
    std::string values;
    for (int column = 0; column < ColumnCount; ++column) {
        names += std::string(column > 0 ? ", " : "") + ColumnNames[static_cast<std::size_t>(column)];
        values += (column > 0 ? ", " : "") + parameter(column);
    }
    if (withId) {
        names += ", id";
        values += ", ?" + std::to_string(IdParameter);
    }
    return "INSERT INTO persons (" + names + ") VALUES (" + values + ")";
}

std::string updatePerson() {
    std::string sets;
    for (int column = 0; column < ColumnCount; ++column) {
        if (column == static_cast<int>(Column::Created)) continue;
        sets += std::string(sets.empty() ? "" : ", ") + ColumnNames[static_cast<std::size_t>(column)] + " = " +
                parameter(column);
    }
    return "UPDATE persons SET " + sets + " WHERE id = ?" + std::to_string(IdParameter);
}

void bindPerson(sqlite::Statement& statement, const Person& person, std::int64_t created, std::int64_t changed) {
    const BirthInput& input = person.input;
    const Birth birth = birthOf(input);
    const BirthDetails& details = birth.details;
    const StoredYear stored = storedYearOf(birth);
    const auto at = [](Column column) { return static_cast<int>(column) + 1; };
    statement.bind(at(Column::Name), input.name)
        .bind(at(Column::Furigana), person.furigana)
        .bind(at(Column::Era), std::int64_t{stored.era})
        .bind(at(Column::Year), std::int64_t{stored.year})
        .bind(at(Column::Month), std::int64_t{birth.month - 1})
        .bind(at(Column::Day), std::int64_t{birth.day - 1})
        .bind(at(Column::Hour), std::int64_t{birth.hourIndex})
        .bind(at(Column::ClockMinute), presentOrNull(details.clockMinute))
        .bind(at(Column::Sex), presentOrNull(details.sex))
        .bind(at(Column::Prefecture), presentOrNull(details.prefecture))
        .bind(at(Column::Longitude), details.longitudeHundredths)
        .bind(at(Column::UtcOffset), details.utcOffsetMinutes)
        .bind(at(Column::RepeatedHourPass), std::int64_t{details.repeatedHourPass})
        .bind(at(Column::Memo), person.memo)
        .bind(at(Column::Group), person.group)
        .bind(at(Column::Created), created)
        .bind(at(Column::Changed), changed);
    if (statement.parameterCount() >= IdParameter) statement.bind(IdParameter, person.id);
}

PersonRow readPersonRow(const sqlite::Statement& row) {
    // Column 0 is the id; the stored columns follow in their order.
    const auto at = [](Column column) { return static_cast<int>(column) + 1; };
    PersonRow read;
    Person& person = read.person;
    // A number column holds an integer of int's range, or NULL where a detail may be absent;
    // anything else (a flipped type, a huge value) makes the row unreadable.
    const auto number = [&](Column column, bool nullable) -> std::optional<int> {
        const int type = row.type(at(column));
        if (type == SQLITE_NULL && nullable) return std::nullopt;
        const std::int64_t value = row.integer(at(column));
        if (type != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            if (read.fault == nullptr) read.fault = ColumnNames[static_cast<std::size_t>(column)];
            return std::nullopt;
        }
        return static_cast<int>(value);
    };
    person.id = row.integer(0);
    BirthInput& input = person.input;
    input.name = row.text(at(Column::Name));
    person.furigana = row.text(at(Column::Furigana));
    Birth birth;
    const int era = number(Column::Era, false).value_or(0);
    const int year = number(Column::Year, false).value_or(0);
    const int month = number(Column::Month, false).value_or(0);
    const int day = number(Column::Day, false).value_or(0);
    const char* yearFault = storedBirth(era, year, month, day, birth);
    birth.hourIndex = number(Column::Hour, false).value_or(0);
    BirthDetails& details = birth.details;
    details.clockMinute = number(Column::ClockMinute, true).value_or(-1);
    details.sex = number(Column::Sex, true).value_or(-1);
    details.prefecture = number(Column::Prefecture, true).value_or(-1);
    details.longitudeHundredths = number(Column::Longitude, true);
    details.utcOffsetMinutes = number(Column::UtcOffset, true);
    details.repeatedHourPass = number(Column::RepeatedHourPass, false).value_or(0);
    person.memo = row.text(at(Column::Memo));
    person.group = row.text(at(Column::Group));
    person.created = row.integer(at(Column::Created));
    person.changed = row.integer(at(Column::Changed));
    setBirth(input, birth);
    if (read.fault == nullptr) read.fault = yearFault != nullptr ? yearFault : storedBirthFault(birth);
    return read;
}

}  // namespace kazane
