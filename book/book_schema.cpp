// The person book's schema.
#include "book/book_schema.h"

#include "birth/birth_ranges.h"
#include "book/person_book.h"

namespace kazane {
namespace {

std::string between(const char* column, int first, int last) {
    return std::string(column) + " BETWEEN " + std::to_string(first) + " AND " + std::to_string(last);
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
    }
    return {};
}

}  // namespace kazane
