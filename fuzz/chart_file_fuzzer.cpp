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
    require(input.eraIndex >= 0 && input.eraIndex < EraCount);
    require(input.yearIndex >= 0 && input.yearIndex < EraTable[static_cast<std::size_t>(input.eraIndex)].yearsOffered);
    require(input.monthIndex >= 0 && input.monthIndex < 12);
    require(input.dayIndex >= 0 && input.dayIndex < 31);
    require(input.hourIndex >= 0 && input.hourIndex < HourChoiceCount);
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
            clampDayToMonth(rows.inputs[r]);
            rows.charts[r] = computeChart(rows.inputs[r]);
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
