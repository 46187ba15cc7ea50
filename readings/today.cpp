// The program's clock.
#include "readings/today.h"

#include <cstdlib>
#include <ctime>

#include "engine/calendar.h"

namespace kazane {
namespace {

// The digits of text[first, first + count) as a number; nothing when one is not a digit.
std::optional<int> digits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t at = first; at < first + count; ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

}  // namespace

std::optional<CivilDate> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

CivilDate today() {
    if (const char* fixed = std::getenv("KAZANE_TODAY"))
        if (const std::optional<CivilDate> date = parseIsoDate(fixed)) return *date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace kazane
