// SPDX-License-Identifier: GPL-3.0-or-later
// The texts every screen, page and list writes of a birth: its line, its details, the grid's words.
// What was typed is read by birth/birth_parse.h.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/records.h"

namespace kazane {

// dateText, clockFieldText and momentText, the calendar's own, are engine/civil_date.h's.
std::u16string utcOffsetText(int minutes);     // +09:00, -05:00
std::u16string longitudeText(int hundredths);  // 139.69, -74.01

// The birth's line as the window, the pages and the book show it: the year as entered (an era's
// first year written 元年) with the western year beside it, the date, the two-hour period and the
// clock time: "昭和50年（1975年）3月12日　午前11時～午後1時　11:23". Its two halves on their own.
std::u16string birthDateText(const Birth& birth);  // 昭和50年（1975年）3月12日
std::u16string birthTimeText(const Birth& birth);  // 午前11時～午後1時　11:23, 不明
std::u16string birthLine(const Birth& birth);

// The clock time typed, with the pass of a repeated summer-time hour: "00:30（夏時刻）"; empty for none.
std::u16string clockSummary(const BirthDetails& details);
// The details given, in one line: "08:15（夏時刻） 女 東京都", "西経74.01° UTC-05:00"; empty for
// none. Without the clock time where the birth line beside it shows it.
std::u16string detailsSummary(const BirthDetails& details, bool withClock = true);

// The grid's words (the pillars' names, PillarNames, are the engine's): the four columns'
// headings in either notation.
inline constexpr std::array<std::u16string_view, 4> GridHeadings = {u"基本欄", u"アルファベット星", u"補運", u"吉凶星"};
inline constexpr std::array<std::u16string_view, 4> ClassicalGridHeadings = {u"基本欄", u"通変星", u"十二運",
                                                                             u"特殊星[神殺]"};
constexpr const std::array<std::u16string_view, 4>& gridHeadings(bool classical) {
    return classical ? ClassicalGridHeadings : GridHeadings;
}

}  // namespace kazane
