// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's schema.
#include "book/book_schema.h"

#include <algorithm>
#include <vector>

#include "birth/birth_ranges.h"
#include "book/person_book.h"
#include "book/sqlite.h"

namespace kazane {
namespace {

std::string between(const char* column, int first, int last) {
    return std::string(column) + " BETWEEN " + std::to_string(first) + " AND " + std::to_string(last);
}

std::string number(int value) { return std::to_string(value); }

// A stored integer of [first, last]; `nullable`: or NULL, a detail not given.
std::string integerWithin(const char* column, int first, int last, bool nullable) {
    const std::string c(column);
    const std::string inRange = "typeof(" + c + ") = 'integer' AND " + between(column, first, last);
    return nullable ? c + " IS NULL OR (" + inRange + ")" : inRange;
}

// The western year of a stored birth: its era's first year plus the year in the era.
std::string westernYear() {
    std::string sql = "(CASE era";
    for (int era = 0; era <= LastEraIndex; ++era)
        sql += " WHEN " + number(era) + " THEN " + number(EraTable[static_cast<std::size_t>(era)].baseYear);
    return sql + " END + year)";
}

// The fields of version 3's checks, each named as the quarantine names what failed. A check
// whose parts are NULL (an era out of its list) fails rather than passes.
struct FieldCheck {
    const char* field;
    std::string condition;
};

std::vector<FieldCheck> fieldChecks() {
    std::string lastYear = "CASE era";
    for (int era = 0; era <= LastEraIndex; ++era)
        lastYear += " WHEN " + number(era) + " THEN " +
                    number(std::min(EraTable[static_cast<std::size_t>(era)].yearsOffered - 1, LastYearIndex));
    lastYear += " END";
    const std::string year = westernYear();
    const std::string leap = "(" + year + " % 4 = 0 AND (" + year + " % 100 <> 0 OR " + year + " % 400 = 0))";
    std::string days = "CASE month";
    for (int month = 1; month <= 12; ++month)
        days += " WHEN " + number(month - 1) + " THEN " +
                (month == 2 ? number(daysInMonth(2001, 2)) + " + " + leap : number(daysInMonth(2001, month)));
    days += " END";
    return {
        {"name",
         "typeof(name) = 'text' AND typeof(furigana) = 'text' AND typeof(memo) = 'text' AND "
         "typeof(group_name) = 'text'"},
        {"era", integerWithin("era", 0, LastEraIndex, false)},
        {"year", "typeof(year) = 'integer' AND year BETWEEN 0 AND " + lastYear},
        {"date", integerWithin("month", 0, LastMonthIndex, false) + " AND " +
                     integerWithin("day", 0, LastDayIndex, false) + " AND day < " + days},
        {"period", integerWithin("hour", 0, LastHourIndex, false)},
        {"clock time", integerWithin("clock_minute", 0, LastClockMinute, true)},
        {"sex", integerWithin("sex", 0, 1, true)},
        {"prefecture", integerWithin("prefecture", 0, LastPrefectureIndex, true)},
        {"longitude", integerWithin("longitude", -LongestLongitudeHundredths, LongestLongitudeHundredths, true)},
        {"UTC offset", integerWithin("utc_offset", -LargestUtcOffsetMinutes, LargestUtcOffsetMinutes, true)},
        {"repeated-hour pass", integerWithin("repeated_hour_pass", 0, 2, false)},
        {"times", "typeof(created) = 'integer' AND typeof(changed) = 'integer'"},
    };
}

std::string holds(const std::string& condition) { return "coalesce((" + condition + "), 0)"; }

constexpr const char* StoredColumns =
    "id, name, furigana, era, year, month, day, hour, clock_minute, sex, prefecture, longitude, utc_offset, "
    "repeated_hour_pass, memo, group_name, created, changed";

// 3: the persons table rebuilt with checks of every field from the named ranges (a year within
// its era's list, a date of the calendar, every detail in range); rows that fail them move to
// the quarantine table with the field that failed, kept as they were for a later salvage. The
// ids keep counting from where they were. The index of the import's duplicate look-up.
std::string versionThreeStep() {
    const std::vector<FieldCheck> checks = fieldChecks();
    std::string sql =
        "CREATE TABLE quarantine (id INTEGER PRIMARY KEY, name, furigana, era, year, month, day, hour, "
        "clock_minute, sex, prefecture, longitude, utc_offset, repeated_hour_pass, memo, group_name, created, "
        "changed, why TEXT NOT NULL);"
        "CREATE TABLE persons_checked ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " name TEXT NOT NULL,"
        " furigana TEXT NOT NULL DEFAULT '',"
        " era INTEGER NOT NULL,"
        " year INTEGER NOT NULL,"
        " month INTEGER NOT NULL,"
        " day INTEGER NOT NULL,"
        " hour INTEGER NOT NULL,"
        " clock_minute INTEGER,"
        " sex INTEGER,"
        " prefecture INTEGER,"
        " longitude INTEGER,"
        " utc_offset INTEGER,"
        " repeated_hour_pass INTEGER NOT NULL DEFAULT 0,"
        " memo TEXT NOT NULL DEFAULT '',"
        " group_name TEXT NOT NULL DEFAULT '',"
        " created INTEGER NOT NULL,"
        " changed INTEGER NOT NULL";
    std::string all;
    std::string why = "CASE";
    for (const FieldCheck& check : checks) {
        sql += ", CHECK (" + holds(check.condition) + ")";
        all += (all.empty() ? "" : " AND ") + holds(check.condition);
        why += " WHEN NOT " + holds(check.condition) + " THEN '" + check.field + "'";
    }
    why += " END";
    sql += ");";
    sql += std::string("INSERT INTO quarantine SELECT ") + StoredColumns + ", " + why + " FROM persons WHERE NOT (" +
           all + ");";
    sql += std::string("INSERT INTO persons_checked (") + StoredColumns + ") SELECT " + StoredColumns +
           " FROM persons WHERE " + all + ";";
    // The ids go on from the highest ever given, set-aside rows included.
    sql +=
        "UPDATE sqlite_sequence SET seq = (SELECT max(seq) FROM sqlite_sequence WHERE name IN ('persons', "
        "'persons_checked')) WHERE name = 'persons_checked';"
        "INSERT INTO sqlite_sequence (name, seq) SELECT 'persons_checked', seq FROM sqlite_sequence WHERE name = "
        "'persons' AND NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'persons_checked');"
        "DROP TABLE persons;"
        "ALTER TABLE persons_checked RENAME TO persons;"
        "CREATE INDEX persons_by_name ON persons (name);"
        "CREATE INDEX persons_by_group ON persons (group_name);"
        "CREATE INDEX persons_by_birth ON persons (name, era, year, month, day, hour)";
    return sql;
}

}  // namespace

std::string schemaStep(int from) {
    switch (from) {
        // 1: the persons. The six inputs as entered (era index, year in the era, month, day and
        // period, as the input panel numbers them) and the details, NULL where none was given.
        case 0:
            return "CREATE TABLE persons ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " name TEXT NOT NULL,"
                   " furigana TEXT NOT NULL DEFAULT '',"
                   " era INTEGER NOT NULL CHECK (" +
                   between("era", 0, LastEraIndex) +
                   "),"
                   " year INTEGER NOT NULL CHECK (" +
                   between("year", 0, LastYearIndex) +
                   "),"
                   " month INTEGER NOT NULL CHECK (" +
                   between("month", 0, LastMonthIndex) +
                   "),"
                   " day INTEGER NOT NULL CHECK (" +
                   between("day", 0, LastDayIndex) +
                   "),"
                   " hour INTEGER NOT NULL CHECK (" +
                   between("hour", 0, LastHourIndex) +
                   "),"
                   " clock_minute INTEGER CHECK (" +
                   between("clock_minute", 0, LastClockMinute) +
                   "),"
                   " sex INTEGER CHECK (sex IN (0, 1)),"
                   " prefecture INTEGER CHECK (" +
                   between("prefecture", 0, LastPrefectureIndex) +
                   "),"
                   " longitude INTEGER,"
                   " utc_offset INTEGER,"
                   " repeated_hour_pass INTEGER NOT NULL DEFAULT 0 CHECK (repeated_hour_pass IN (0, 1, 2)),"
                   " memo TEXT NOT NULL DEFAULT '',"
                   " group_name TEXT NOT NULL DEFAULT '',"
                   " created INTEGER NOT NULL,"
                   " changed INTEGER NOT NULL)";
        // 2: the look-ups an import and the group filter make.
        case 1:
            return "CREATE INDEX persons_by_name ON persons (name);"
                   "CREATE INDEX persons_by_group ON persons (group_name)";
        case 2: return versionThreeStep();
    }
    return {};
}

void upgradeSchema(sqlite::Database& db) {
    sqlite::Transaction upgrade(db);
    // Another program may have upgraded it while this one waited for the lock.
    for (auto step = db.integer("PRAGMA user_version"); step >= 0 && step < PersonBook::SchemaVersion; ++step)
        db.execute(schemaStep(static_cast<int>(step)).c_str());
    db.execute(("PRAGMA application_id = " + std::to_string(PersonBook::ApplicationId)).c_str());
    db.execute(("PRAGMA user_version = " + std::to_string(PersonBook::SchemaVersion)).c_str());
    upgrade.commit();
}

}  // namespace kazane
