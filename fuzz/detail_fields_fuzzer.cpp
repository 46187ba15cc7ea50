// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the detail fields 23-28 of a chart line: the first byte picks the birth's date and
// period, the rest is six fields separated by commas. Every detail kept lies in its range, and
// the fields written from what was kept read back as the same details without a notice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "birth/birth_ranges.h"
#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace kazane;
using fuzz::require;

// Ordinary days and the days of summer time's start and end (1949), where an hour is skipped or
// repeated.
constexpr CivilDate Dates[] = {{1990, 5, 5}, {1949, 4, 3}, {1949, 9, 11}, {1600, 1, 1}, {2199, 12, 31}, {2024, 2, 29}};

void requireInRange(const BirthDetails& details) {
    require(details.clockMinute >= -1 && details.clockMinute < MinutesPerDay);
    require(details.sex >= -1 && details.sex <= 1);
    require(details.prefecture >= -1 && details.prefecture < PrefectureCount);
    require(!details.longitudeHundredths || (*details.longitudeHundredths >= -LongestLongitudeHundredths &&
                                             *details.longitudeHundredths <= LongestLongitudeHundredths));
    require(!details.utcOffsetMinutes || (*details.utcOffsetMinutes >= -LargestUtcOffsetMinutes &&
                                          *details.utcOffsetMinutes <= LargestUtcOffsetMinutes));
    require(details.repeatedHourPass >= 0 && details.repeatedHourPass <= 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const CivilDate date = Dates[data[0] % std::size(Dates)];
    const int hourIndex = (data[0] / std::size(Dates)) % HourChoiceCount;
    const std::u16string text = decodeUtf8(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    std::array<std::u16string, 6> fields;
    std::size_t field = 0;
    for (const char16_t unit : text) {
        if (unit == u',' && field + 1 < fields.size())
            ++field;
        else
            fields[field] += unit;
    }
    std::vector<ReadNotice> notices;
    const BirthDetails kept = parseDetailFields(fields, date, hourIndex, notices);
    requireInRange(kept);

    std::vector<ReadNotice> again;
    const BirthDetails reread = parseDetailFields(detailFields(kept), date, hourIndex, again);
    require(reread == kept);
    require(again.empty());
    return 0;
}
