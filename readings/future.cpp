// SPDX-License-Identifier: GPL-3.0-or-later
// Texts, codes and column labels of the future reading.
#include "readings/future.h"

#include <string_view>

#include "engine/notation.h"
#include "engine/relations.h"
#include "engine/solar_terms.h"
#include "readings/computed_chart.h"
#include "readings/reading_names.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

// Passed to termInstant as the month whose opening term is 立春.
constexpr int RisingSpringMonth = 2;  // 立春 opens the month of 寅 in February

// A chart that was never computed gives an all-empty row, so its labels stay blank.
FutureRow futureRow(const ChartRows& rows, int row) {
    const PersonChart& chart = rows.charts[static_cast<std::size_t>(row)];
    if (neverComputed(chart)) return {};
    const bool classical = rows.stemNotation;
    FutureRow texts;
    texts.title = displayName(rows, row);
    texts.starLabel = starWord(chart.monthHiddenGod, classical) + u"の未来";
    texts.dayStemText = stemText(chart.pillars.day.stem, classical);
    texts.page = pageText(futurePage(chart.monthHiddenGod));
    return texts;
}

// The six yearly codes, starting at startYear, come from the day stem and the month hidden-stem
// star alone.
std::array<YearSymbolCode, FutureYearCount> codesOf(const PersonChart& chart, int startYear) {
    return yearSymbolCodes(startYear, chart.pillars.day.stem, chart.monthHiddenGod);
}

}  // namespace

// Adds the star's handbook index to 186: index 0 gives P.186 and index 9 gives P.195.
int futurePage(TenGod monthStar) { return 186 + handbookOrder(monthStar); }

FutureReading futureReading(const ChartRows& rows) {
    FutureReading reading;
    reading.upper = futureRow(rows, UpperRow);
    // In upper-only mode the lower row stays empty and its labels are hidden.
    if (rows.upperOnly)
        reading.lowerLabelsShown = false;
    else
        reading.lower = futureRow(rows, LowerRow);
    return reading;
}

std::u16string futureYearLabel(int year, bool eraEntered) {
    // An era entry never starts before 明治 1; a year before it keeps the plain form.
    const int era = eraEntered ? japaneseEraOfYear(year) : -1;
    // era is -1 when no era was entered, or when the year lies outside every era, and the plain
    // year is used then. The era's base year counts as year 1, so with a base of 2019 the year
    // 2024 gives 6.
    if (era >= 0) {
        const Era& entry = EraTable[static_cast<std::size_t>(era)];
        return std::u16string(entry.name) + decimalText(year - entry.baseYear + 1) + u"年";
    }
    return decimalText(year) + u"年";
}

std::u16string risingSpringLabel(int year) {
    // Divides the term's instant in minutes by MinutesPerDay and truncates, giving the day written
    // in the label.
    const int day = termInstant(year, RisingSpringMonth) / MinutesPerDay;
    return u"2月" + decimalText(day) + u"日～";
}

// Column k describes year startYear + k, so column 0 is the start year. lowerCodes stays empty in
// upper-only mode.
FutureColumns futureColumns(const ChartRows& rows, int startYear, bool eraEntered) {
    FutureColumns columns;
    for (int k = 0; k < FutureYearCount; ++k) {
        const auto column = static_cast<std::size_t>(k);
        columns.yearLabels[column] = futureYearLabel(startYear + k, eraEntered);
        columns.termLabels[column] = risingSpringLabel(startYear + k);
    }
    columns.upperCodes = codesOf(rows.charts[UpperRow], startYear);
    if (!rows.upperOnly) columns.lowerCodes = codesOf(rows.charts[LowerRow], startYear);
    return columns;
}

}  // namespace kazane
