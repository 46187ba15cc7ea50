// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a chart's notices and of a clock time that cannot be used: one text each, for the
// window, print and kazane-chart. Clock times are written HH:MM throughout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/birth_chart.h"
#include "texts/message_language.h"

namespace kazane {

// The mark in front of a notice, in the window and in every reading that uses the chart.
inline constexpr std::u16string_view NoticeMark = u"※";

std::u16string noticeText(const ChartNotice& notice);

// The chart's notices, each worded, in the order the computation found them.
std::vector<std::u16string> noticeTexts(const BirthChart& chart);

// Notices on one line behind the mark, separated by an ideographic space; empty when there are none.
std::u16string noticeLine(const std::vector<std::u16string>& notices);
std::u16string noticeLine(const BirthChart& chart);

// A chart as it is shown: its cells and its notices in words. The notices of a stored birth's
// check come first where the birth has them.
struct ShownChart {
    PersonChart chart;
    int hourIndex = 0;  // the period the hour pillar was taken from
    std::vector<std::u16string> notices;

    std::u16string noticeLine() const { return kazane::noticeLine(notices); }
};
ShownChart shownChart(const BirthChart& chart);

// The clock time that never existed because the clocks went from 0:00 to 1:00 when summer time
// began, on `date` at `minuteOfDay`.
std::u16string skippedHourText(const CivilDate& date, int minuteOfDay, MessageLanguage language);

}  // namespace kazane
