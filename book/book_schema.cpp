// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's schema.
#include "book/book_schema.h"

#include <array>
#include <vector>

#include "birth/birth_ranges.h"
#include "book/person_book.h"
#include "book/sqlite.h"

namespace kazane {
namespace {

constexpr std::array<StoredEra, 11> VersionThreeEras = {{
    {"明治", 1868, 45, false},
    {"大正", 1912, 15, false},
    {"昭和", 1926, 63, false},
    {"平成", 1989, 31, false},
    {"令和", 2019, 99, false},
    {"16", 1600, 100, true},
    {"17", 1700, 100, true},
    {"18", 1800, 100, true},
    {"19", 1900, 100, true},
    {"20", 2000, 100, true},
    {"21", 2100, 100, true},
}};

// The era name of a year entered without an era, as version 4 stores it.
constexpr const char* WesternEra = "西暦";

constexpr std::array<const char*, 18> VersionThreeColumns = {
    "id",   "name",         "furigana", "era",        "year",      "month",      "day",
    "hour", "clock_minute", "sex",      "prefecture", "longitude", "utc_offset", "repeated_hour_pass",
    "memo", "group_name",   "created",  "changed",
};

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

// The days of the month `month` (an SQL expression, January numbered `january`) of the western
// year `year` (another), February's leap day by the Gregorian rule.
std::string daysOfMonth(const std::string& month, int january, const std::string& year) {
    constexpr std::array<int, 12> Days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const std::string leap = "(" + year + " % 4 = 0 AND (" + year + " % 100 <> 0 OR " + year + " % 400 = 0))";
    std::string days = "CASE " + month;
    for (int m = 0; m < 12; ++m)
        days += " WHEN " + number(january + m) + " THEN " +
                (m == 1 ? number(Days[1]) + " + " + leap : number(Days[static_cast<std::size_t>(m)]));
    return days + " END";
}

// A value for each stored era index of `eras` (NULL for an index the list does not hold).
template <typename Value>
std::string byEra(std::span<const StoredEra> eras, Value&& value) {
    std::string sql = "CASE era";
    for (std::size_t era = 0; era < eras.size(); ++era)
        sql += " WHEN " + std::to_string(era) + " THEN " + value(eras[era]);
    return sql + " END";
}

// The western year of a birth of versions 1 to 3: its era's first year plus the year index.
std::string westernYear(std::span<const StoredEra> eras) {
    return "(" + byEra(eras, [](const StoredEra& era) { return number(era.firstYear); }) + " + year)";
}

// The bounds of the details, as a version checks them.
struct DetailBounds {
    int lastClockMinute;
    int lastPrefecture;
    int longestLongitude;
    int largestUtcOffset;
};

// The fields of a version's checks, each named as the quarantine names what failed. A check
// whose parts are NULL (an era out of its list) fails rather than passes.
struct FieldCheck {
    const char* field;
    std::string condition;
};

std::vector<FieldCheck> detailChecks(const DetailBounds& bounds) {
    return {
        {"clock time", integerWithin("clock_minute", 0, bounds.lastClockMinute, true)},
        {"sex", integerWithin("sex", 0, 1, true)},
        {"prefecture", integerWithin("prefecture", 0, bounds.lastPrefecture, true)},
        {"longitude", integerWithin("longitude", -bounds.longestLongitude, bounds.longestLongitude, true)},
        {"UTC offset", integerWithin("utc_offset", -bounds.largestUtcOffset, bounds.largestUtcOffset, true)},
        {"repeated-hour pass", integerWithin("repeated_hour_pass", 0, 2, false)},
        {"times", "typeof(created) = 'integer' AND typeof(changed) = 'integer'"},
    };
}

constexpr const char* TextsCheck =
    "typeof(name) = 'text' AND typeof(furigana) = 'text' AND typeof(memo) = 'text' AND typeof(group_name) = 'text'";

// Version 3's checks, as released: a year within its era's list, a date of the calendar.
std::vector<FieldCheck> versionThreeChecks(std::span<const StoredEra> eras) {
    const std::string lastYear =
        byEra(eras, [](const StoredEra& era) { return number(std::min(era.yearsOffered - 1, 99)); });
    std::vector<FieldCheck> checks = {
        {"name", TextsCheck},
        {"era", integerWithin("era", 0, static_cast<int>(eras.size()) - 1, false)},
        {"year", "typeof(year) = 'integer' AND year BETWEEN 0 AND " + lastYear},
        {"date", integerWithin("month", 0, 11, false) + " AND " + integerWithin("day", 0, 30, false) + " AND day < " +
                     daysOfMonth("month", 0, westernYear(eras))},
        {"period", integerWithin("hour", 0, 13, false)},
    };
    for (FieldCheck& check : detailChecks({1439, 46, 18000, 840})) checks.push_back(std::move(check));
    return checks;
}

// Version 4's checks: a western date of the calendar within the years a birth may have, and the
// era as entered: 西暦 with the western year, or an era's name with a year in it that began
// within those years. They hold whatever eras a program knows.
std::vector<FieldCheck> versionFourChecks() {
    std::vector<FieldCheck> checks = {
        {"name", TextsCheck},
        {"year", integerWithin("year", FirstInputYear, LastInputYear, false)},
        {"date", integerWithin("month", 1, 12, false) + " AND typeof(day) = 'integer' AND day BETWEEN 1 AND " +
                     daysOfMonth("month", 1, "year")},
        {"period", integerWithin("hour", 0, LastHourIndex, false)},
        {"era", std::string("typeof(era_name) = 'text' AND era_name <> '' AND typeof(era_year) = 'integer' AND "
                            "CASE WHEN era_name = '") +
                    WesternEra + "' THEN era_year = year ELSE era_year BETWEEN 1 AND year - " +
                    number(FirstInputYear - 1) + " END"},
    };
    for (FieldCheck& check :
         detailChecks({LastClockMinute, LastPrefectureIndex, LongestLongitudeHundredths, LargestUtcOffsetMinutes}))
        checks.push_back(std::move(check));
    return checks;
}

std::string holds(const std::string& condition) { return "coalesce((" + condition + "), 0)"; }

// Every check as one condition, and the CASE that names the first that fails.
struct CombinedChecks {
    std::string constraints;  // ", CHECK (…), CHECK (…)"
    std::string all;
    std::string why;
};

CombinedChecks combined(const std::vector<FieldCheck>& checks) {
    CombinedChecks sql;
    sql.why = "CASE";
    for (const FieldCheck& check : checks) {
        sql.constraints += ", CHECK (" + holds(check.condition) + ")";
        sql.all += (sql.all.empty() ? "" : " AND ") + holds(check.condition);
        sql.why += " WHEN NOT " + holds(check.condition) + " THEN '" + check.field + "'";
    }
    sql.why += " END";
    return sql;
}

std::string joined(std::span<const char* const> names, std::size_t from = 0) {
    std::string list;
    for (std::size_t i = from; i < names.size(); ++i) list += std::string(list.empty() ? "" : ", ") + names[i];
    return list;
}

// The ids of the rebuilt table `table` go on from the highest ever given, set-aside rows
// included; the old table goes and the new one takes its name.
std::string replacePersonsWith(const std::string& table) {
    return "UPDATE sqlite_sequence SET seq = (SELECT max(seq) FROM sqlite_sequence WHERE name IN ('persons', '" +
           table + "')) WHERE name = '" + table +
           "';"
           "INSERT INTO sqlite_sequence (name, seq) SELECT '" +
           table +
           "', seq FROM sqlite_sequence WHERE name = "
           "'persons' AND NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = '" +
           table +
           "');"
           "DROP TABLE persons;"
           "ALTER TABLE " +
           table + " RENAME TO persons;";
}

// 3: the persons table rebuilt with checks of every field (a year within its era's list, a date
// of the calendar, every detail in range); rows that fail them move to the quarantine table with
// the field that failed, kept as they were for a later salvage. The ids keep counting from where
// they were. The index of the import's duplicate look-up.
std::string versionThreeStep(std::span<const StoredEra> eras) {
    const CombinedChecks checks = combined(versionThreeChecks(eras));
    const std::string columns = joined(VersionThreeColumns);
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
        " changed INTEGER NOT NULL" +
        checks.constraints + ");";
    sql += "INSERT INTO quarantine SELECT " + columns + ", " + checks.why + " FROM persons WHERE NOT (" + checks.all +
           ");";
    sql +=
        "INSERT INTO persons_checked (" + columns + ") SELECT " + columns + " FROM persons WHERE " + checks.all + ";";
    sql += replacePersonsWith("persons_checked");
    sql +=
        "CREATE INDEX persons_by_name ON persons (name);"
        "CREATE INDEX persons_by_group ON persons (group_name);"
        "CREATE INDEX persons_by_birth ON persons (name, era, year, month, day, hour)";
    return sql;
}

// A column of versions 1 to 3 as version 4 stores it: only an integer is converted.
std::string whenInteger(const char* column, const std::string& value) {
    return std::string("CASE WHEN typeof(") + column + ") = 'integer' THEN " + value + " END";
}

// The birth of a row (or an index entry) of versions 1 to 3 as version 4 stores it.
std::string convertedBirth(std::span<const StoredEra> eras) {
    return whenInteger("year", westernYear(eras)) + " AS year, " + whenInteger("month", "month + 1") + " AS month, " +
           whenInteger("day", "day + 1") + " AS day, hour";
}

// The columns of versions 1 to 3 as version 4 stores them, in its order: the era index and the
// year index become the western year and the era as entered, its name and its year (西暦 and
// the western year for a century).
std::string convertedColumns(std::span<const StoredEra> eras) {
    const std::string eraName = byEra(eras, [](const StoredEra& era) {
        return "'" + std::string(era.century ? std::string_view(WesternEra) : era.name) + "'";
    });
    const std::string eraYear = byEra(eras, [](const StoredEra& era) {
        return era.century ? number(era.firstYear) + " + year" : std::string("year + 1");
    });
    return "id, name, furigana, " + convertedBirth(eras) + ", " + eraName + " AS era_name, " +
           whenInteger("year", eraYear) +
           " AS era_year, clock_minute, sex, prefecture, longitude, utc_offset, repeated_hour_pass, memo, group_name, "
           "created, changed";
}

constexpr const char* VersionFourColumns =
    "name, furigana, year, month, day, hour, era_name, era_year, clock_minute, sex, prefecture, longitude, "
    "utc_offset, repeated_hour_pass, memo, group_name, created, changed";

// 4: the birth stored as a date: the western year, month and day as entered, the period, and the
// era as entered by its name and its year in it (西暦 for a year entered by its century). The
// checks test the date, not a list's index, so that a new era changes no stored birth. Every
// person is converted through the era list its indices refer to; a row that converts into
// nothing a birth can be moves to the quarantine as it was. The index of births serves the
// duplicate look-up, the order by birth and a salvage.
std::string versionFourStep(std::span<const StoredEra> eras) {
    const CombinedChecks checks = combined(versionFourChecks());
    const std::string converted = "(SELECT " + convertedColumns(eras) + " FROM persons)";
    std::string sql =
        "CREATE TABLE persons_dated ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " name TEXT NOT NULL,"
        " furigana TEXT NOT NULL DEFAULT '',"
        " year INTEGER NOT NULL,"
        " month INTEGER NOT NULL,"
        " day INTEGER NOT NULL,"
        " hour INTEGER NOT NULL,"
        " era_name TEXT NOT NULL,"
        " era_year INTEGER NOT NULL,"
        " clock_minute INTEGER,"
        " sex INTEGER,"
        " prefecture INTEGER,"
        " longitude INTEGER,"
        " utc_offset INTEGER,"
        " repeated_hour_pass INTEGER NOT NULL DEFAULT 0,"
        " memo TEXT NOT NULL DEFAULT '',"
        " group_name TEXT NOT NULL DEFAULT '',"
        " created INTEGER NOT NULL,"
        " changed INTEGER NOT NULL" +
        checks.constraints + ");";
    sql += "INSERT INTO quarantine SELECT " + joined(VersionThreeColumns) +
           ", why FROM persons JOIN (SELECT id AS dated, " + checks.why + " AS why FROM " + converted +
           ") ON dated = persons.id WHERE why IS NOT NULL;";
    sql += std::string("INSERT INTO persons_dated (id, ") + VersionFourColumns + ") SELECT id, " + VersionFourColumns +
           " FROM " + converted + " WHERE " + checks.all + ";";
    sql += replacePersonsWith("persons_dated");
    sql +=
        "CREATE INDEX persons_by_name ON persons (name);"
        "CREATE INDEX persons_by_group ON persons (group_name);"
        "CREATE INDEX persons_by_birth ON persons (name, year, month, day, hour, clock_minute)";
    return sql;
}

}  // namespace

std::span<const StoredEra> versionThreeEras() { return VersionThreeEras; }

std::span<const char* const> versionThreeColumnNames() { return VersionThreeColumns; }

std::string selectVersionThreePersons(const char* rest) {
    return "SELECT " + convertedColumns(VersionThreeEras) + " FROM persons " + rest;
}

std::string versionThreeBirthColumns() { return convertedBirth(VersionThreeEras); }

std::string schemaStep(int from, std::span<const StoredEra> eras) {
    switch (from) {
        // 1: the persons. The six inputs as entered (era index, year in the era, month, day and
        // period, as the input panel numbered them) and the details, NULL where none was given.
        case 0:
            return "CREATE TABLE persons ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " name TEXT NOT NULL,"
                   " furigana TEXT NOT NULL DEFAULT '',"
                   " era INTEGER NOT NULL CHECK (" +
                   between("era", 0, static_cast<int>(eras.size()) - 1) +
                   "),"
                   " year INTEGER NOT NULL CHECK (year BETWEEN 0 AND 99),"
                   " month INTEGER NOT NULL CHECK (month BETWEEN 0 AND 11),"
                   " day INTEGER NOT NULL CHECK (day BETWEEN 0 AND 30),"
                   " hour INTEGER NOT NULL CHECK (hour BETWEEN 0 AND 13),"
                   " clock_minute INTEGER CHECK (clock_minute BETWEEN 0 AND 1439),"
                   " sex INTEGER CHECK (sex IN (0, 1)),"
                   " prefecture INTEGER CHECK (prefecture BETWEEN 0 AND 46),"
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
        case 2: return versionThreeStep(eras);
        case 3: return versionFourStep(eras);
    }
    return {};
}

void upgradeSchema(sqlite::Database& db, std::span<const StoredEra> eras) {
    sqlite::Transaction upgrade(db);
    // Another program may have upgraded it while this one waited for the lock.
    for (auto step = db.integer("PRAGMA user_version"); step >= 0 && step < PersonBook::SchemaVersion; ++step)
        db.execute(schemaStep(static_cast<int>(step), eras).c_str());
    db.execute(("PRAGMA application_id = " + std::to_string(PersonBook::ApplicationId)).c_str());
    db.execute(("PRAGMA user_version = " + std::to_string(PersonBook::SchemaVersion)).c_str());
    upgrade.commit();
}

}  // namespace kazane
