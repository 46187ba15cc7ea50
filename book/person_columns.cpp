// SPDX-License-Identifier: GPL-3.0-or-later
// The persons table's columns, listed once.
#include "book/person_columns.h"

#include <sqlite3.h>

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "birth/birth_ranges.h"
#include "book/book_schema.h"
#include "book/sqlite.h"

namespace kazane {
namespace {

// The stored columns in the order of their parameters ?1 … ?18; the id comes after them.
enum class Column {
    // The order here is the order of the parameters, of ColumnNames and of the columns after the
    // id in storedColumnList; readPersonRow and bindPerson both count on it, so a column added or
    // moved must change all of them together.
    Name,
    Furigana,
    Year,  // the date as entered: western year, month 1-12, day 1-31
    Month,
    Day,
    Hour,     // the period 0-13
    EraName,  // the era as entered: 明治 … or 西暦, with the year in it
    EraYear,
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
    // Count is not a column: it closes the list, so ColumnCount grows with any column added before
    // it.
    Count
};

constexpr int ColumnCount = static_cast<int>(Column::Count);

// The SQL name of each Column at its index, so ColumnNames[c] and parameter ?(c + 1) always name
// the same column; Group is stored as group_name.
constexpr std::array<const char*, ColumnCount> ColumnNames = {
    "name",       "furigana",           "year",         "month",      "day",        "hour",
    "era_name",   "era_year",           "clock_minute", "sex",        "prefecture", "longitude",
    "utc_offset", "repeated_hour_pass", "memo",         "group_name", "created",    "changed",
};

// 19 with these 18 columns: the id's parameter comes after every stored column's, so the insert
// with an id, the insert without one and the update share one numbering.
constexpr int IdParameter = ColumnCount + 1;

// Column 0 becomes "?1": columns count from 0 here, SQL parameters from 1.
std::string parameter(int column) { return "?" + std::to_string(column + 1); }

// A detail of -1 (or any negative) is bound as NULL; readPersonRow turns a NULL back into -1.
std::optional<int> presentOrNull(int value) { return value >= 0 ? std::optional<int>(value) : std::nullopt; }

// Both ends are inclusive.
bool within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

// The names are compared one row at a time in cid order, so a column missing, renamed or moved
// fails. From version 4 on, the list is id followed by ColumnNames.
bool holdsPersonColumns(const sqlite::Database& db, std::int64_t version) {
    std::vector<const char*> expected{"id"};
    if (version >= 4) {
        expected.insert(expected.end(), ColumnNames.begin(), ColumnNames.end());
    } else {
        // The version-three list replaces the whole list, the leading "id" included, and is
        // compared exactly as it stands.
        const std::span<const char* const> old = versionThreeColumnNames();
        expected.assign(old.begin(), old.end());
    }
    sqlite::Statement columns(db, "SELECT name FROM pragma_table_info('persons') ORDER BY cid");
    for (const char* name : expected)
        if (!columns.step() || columns.utf8(0) != name) return false;
    // A row left after the last expected name is an extra column, which also fails.
    return !columns.step();
}

std::string storedColumnList() {
    // The id is column 0 and each Column sits at its index plus 1, as readPersonRow reads them.
    std::string names = "id";
    for (const char* name : ColumnNames) names += std::string(", ") + name;
    return names;
}

// `rest` is appended unchanged, as SQL.
std::string selectPersons(const char* rest) { return "SELECT " + storedColumnList() + " FROM persons " + rest; }

std::string insertPerson(bool withId) {
    std::string names;
    std::string values;
    // For the 18 columns this gives "name, furigana, …, changed" and "?1, ?2, …, ?18", each
    // parameter numbered column + 1.
    for (int column = 0; column < ColumnCount; ++column) {
        names += std::string(column > 0 ? ", " : "") + ColumnNames[static_cast<std::size_t>(column)];
        values += (column > 0 ? ", " : "") + parameter(column);
    }
    // With an id the row is stored under the given id (?19); without one, SQLite assigns it.
    if (withId) {
        names += ", id";
        values += ", ?" + std::to_string(IdParameter);
    }
    return "INSERT INTO persons (" + names + ") VALUES (" + values + ")";
}

std::string updatePerson() {
    std::string sets;
    for (int column = 0; column < ColumnCount; ++column) {
        // The created time is never rewritten; the other columns keep their numbers, so ?17 is
        // absent and the created value bindPerson binds is not used by this statement.
        if (column == static_cast<int>(Column::Created)) continue;
        sets += std::string(sets.empty() ? "" : ", ") + ColumnNames[static_cast<std::size_t>(column)] + " = " +
                parameter(column);
    }
    return "UPDATE persons SET " + sets + " WHERE id = ?" + std::to_string(IdParameter);
}

void bindPerson(sqlite::Statement& statement, const Person& person, std::int64_t created, std::int64_t changed) {
    const Birth birth = person.input.birth;
    const BirthDetails& details = birth.details;
    // The same numbering as parameter(): Name is ?1, Changed ?18.
    const auto at = [](Column column) { return static_cast<int>(column) + 1; };
    statement.bind(at(Column::Name), person.input.name)
        .bind(at(Column::Furigana), person.furigana)
        .bind(at(Column::Year), std::int64_t{birth.year})
        .bind(at(Column::Month), std::int64_t{birth.month})
        .bind(at(Column::Day), std::int64_t{birth.day})
        .bind(at(Column::Hour), std::int64_t{birth.hourIndex})
        .bind(at(Column::EraName), birth.era.name)
        .bind(at(Column::EraYear), std::int64_t{birth.era.year})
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
    // Only a statement whose highest parameter reaches ?19 (the update or the insert with an id)
    // takes the id; the plain insert has 18 parameters, and a bind to ?19 there would be out of
    // range.
    if (statement.parameterCount() >= IdParameter) statement.bind(IdParameter, person.id);
}

// The checks run in a fixed order and only the first field out of range is named.
const char* faultOfStoredBirth(const Birth& birth) {
    if (!within(birth.year, FirstInputYear, LastInputYear)) return "year";
    // The date is checked only once the year is known to be in range.
    if (!isValidDate({birth.year, birth.month, birth.day})) return "date";
    if (!within(birth.hourIndex, 0, LastHourIndex)) return "period";
    const EnteredEra& era = birth.era;
    // An era name is required. For 西暦 the era year must equal the western year; any other era year
    // must run from 1 to birth.year - FirstInputYear + 1, so a birth in FirstInputYear allows only
    // era year 1 and each later year allows one more.
    if (era.name.empty() ||
        (era.name == WesternEraText ? era.year != birth.year : !within(era.year, 1, birth.year - (FirstInputYear - 1))))
        return "era";
    const BirthDetails& details = birth.details;
    // -1 stands for a detail not given, so it passes each of these checks.
    if (!within(details.clockMinute, -1, LastClockMinute)) return "clock time";
    if (!within(details.sex, -1, 1)) return "sex";
    if (!within(details.prefecture, -1, LastPrefectureIndex)) return "prefecture";
    // An absent longitude or offset passes; a present one must lie within ± its limit.
    if (details.longitudeHundredths &&
        !within(*details.longitudeHundredths, -LongestLongitudeHundredths, LongestLongitudeHundredths))
        return "longitude";
    if (details.utcOffsetMinutes &&
        !within(*details.utcOffsetMinutes, -LargestUtcOffsetMinutes, LargestUtcOffsetMinutes))
        return "UTC offset";
    if (!within(details.repeatedHourPass, 0, 2)) return "repeated-hour pass";
    return nullptr;
}

PersonRow readPersonRow(const sqlite::Statement& row) {
    // Column 0 is the id; the stored columns follow in their order.
    const auto at = [](Column column) { return static_cast<int>(column) + 1; };
    PersonRow read;
    Person& person = read.person;
    // A number column holds an integer of int's range, or NULL where a detail may be absent;
    // anything else (a flipped type, a huge value) makes the row unreadable.
    const auto number = [&](Column column, bool nullable) -> std::optional<int> {
        // The value is read with integer(), 64 bits wide, so a value beyond int's range is caught
        // here instead of being cut to 32 bits. A NULL in a column that may not hold one fails the
        // type test.
        const int type = row.type(at(column));
        if (type == SQLITE_NULL && nullable) return std::nullopt;
        const std::int64_t value = row.integer(at(column));
        if (type != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            // Only the first fault is kept, named by its SQL column ("month", "era_year" …).
            if (read.fault == nullptr) read.fault = ColumnNames[static_cast<std::size_t>(column)];
            return std::nullopt;
        }
        return static_cast<int>(value);
    };
    person.id = row.integer(0);
    person.input.name = row.text(at(Column::Name));
    person.furigana = row.text(at(Column::Furigana));
    Birth birth;
    const std::optional<int> year = number(Column::Year, false);
    const std::optional<int> month = number(Column::Month, false);
    const std::optional<int> day = number(Column::Day, false);
    const std::optional<int> hour = number(Column::Hour, false);
    // A faulty column reads as 0 (or -1 for a detail), so the person can still be built and
    // listed; the fault already marks the row.
    birth.year = year.value_or(0);
    birth.month = month.value_or(0);
    birth.day = day.value_or(0);
    birth.hourIndex = hour.value_or(0);
    // The type is checked because text() would also return a number column as its digits, which
    // would pass as an era name.
    if (row.type(at(Column::EraName)) != SQLITE_TEXT && read.fault == nullptr) read.fault = "era_name";
    birth.era.name = row.text(at(Column::EraName));
    birth.era.year = number(Column::EraYear, false).value_or(0);
    BirthDetails& details = birth.details;
    // A NULL detail becomes -1, which bindPerson stores as NULL again.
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
    // The range checks run only when every column held a number of its kind, so a column fault is
    // the one reported.
    if (read.fault == nullptr) read.fault = faultOfStoredBirth(birth);
    // The date and period are kept as a birth when their own columns were integers in range, even
    // if another field makes the row faulty: a row with a bad era_name still yields its birth.
    if (year && month && day && hour && within(*year, FirstInputYear, LastInputYear) &&
        isValidDate({*year, *month, *day}) && within(*hour, 0, LastHourIndex))
        read.birth = birth;
    // The person always carries the birth as read, in range or not; read.fault tells which it is.
    person.input.birth = birth;
    return read;
}

}  // namespace kazane
