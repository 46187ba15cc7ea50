// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the chart-file reader with arbitrary file bytes, through the path the open commands
// take (bytes, text, rows). Beyond not crashing, every row read must be one the window can
// hold, and must come back the same when it is saved and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chartfile/csv_file.h"
#include "engine/calendar.h"
#include "engine/chart.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace kazane;
using fuzz::require;
using fuzz::sameInputs;
using fuzz::savedName;

void requireHoldable(const BirthInput& input) {
    const Birth& birth = input.birth;
    require(gregorianYear(birth.era) == birth.year);
    require(birth.year >= FirstInputYear && birth.year <= LastInputYear);
    require(birth.month >= 1 && birth.month <= 12);
    require(birth.day >= 1 && birth.day <= 31);
    require(input.birth.hourIndex >= 0 && input.birth.hourIndex < HourChoiceCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    ChartRows rows;
    const int result = CCsvFile(&rows).ReadChartBytes(bytes);
    requireHoldable(rows.inputs[0]);
    requireHoldable(rows.inputs[1]);

    ChartRows upperOnly;
    upperOnly.upperOnly = true;
    require(CCsvFile(&upperOnly).ReadChartBytes(bytes) == result);
    require(sameInputs(upperOnly.inputs[0], rows.inputs[0]) && sameInputs(upperOnly.inputs[1], BirthInput{}));

    ChartRows lower;
    const int lowerResult = CCsvFile(&lower).ReadLowerRowBytes(bytes);
    require(lowerResult == result);
    require(sameInputs(lower.inputs[1], rows.inputs[0]));

    if (result == 1) {
        // Saved as the window would save it, and read back.
        for (std::size_t r = 0; r < 2; ++r) {
            clampDayToMonth(rows.inputs[r].birth);
            rows.charts[r] = computeChart(rows.inputs[r].birth);
        }
        rows.stemNotation = size % 2 == 1;
        ChartRows again;
        require(CCsvFile(&again).ReadChartBytes(CCsvFile::Utf8FileBytes(CCsvFile(&rows).ChartText())) == 1);
        for (std::size_t r = 0; r < 2; ++r) {
            BirthInput expected = rows.inputs[r];
            expected.name = savedName(expected.name);
            require(sameInputs(again.inputs[r], expected));
        }
    }
    return 0;
}
