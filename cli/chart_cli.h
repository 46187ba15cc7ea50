// kazane-chart: charts from the command line, one at a time, in batch from standard input,
// and the stored solar-term rows. Kept apart from main() so that tests can run it in-process.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records.h"

namespace kazane::cli {

struct Date {
    int year;
    int month;
    int day;
};

// "YYYY-MM-DD" naming a real Gregorian date in 1600..2199; the error says what is wrong.
std::optional<Date> parseDate(std::string_view text, std::string& error);

// An hour index "0".."13" or a clock time "HH:MM", mapped the way the hour list reads.
std::optional<int> parseHour(std::string_view text, std::string& error);

// The same, and the clock time's minutes since midnight in `clockMinute` (−1 for an index).
std::optional<int> parseHour(std::string_view text, std::string& error, int& clockMinute);

// A birth as the input panel would hold it: the century, the two-digit year, the month, the day,
// the hour index and the birth's details with the clock time's minute (−1 for none).
BirthInput birthInput(const Date& date, int hourIndex, const BirthDetails& details = {}, int clockMinute = -1);

// What the options give every chart of the run.
struct ChartOptions {
    BirthDetails details;  // sex, place, longitude, offset, summer-time pass; no clock time
    ChartSettings settings;
};

// One option that takes a value, as --name=value or --name value, at args[i]. Returns 0 when it
// is not that option, 1 when the value was taken (i then at the value), −1 when it is missing.
int optionValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value);

// Runs the tool with the arguments after the program name; returns the exit status.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace kazane::cli
