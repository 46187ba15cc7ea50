// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the future reading (未来): the two persons' titles, stars, day stems and pages,
// which are fixed when the dialog opens, and the six columns of a start year, which follow
// every change of the start year.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/records.h"
#include "readings/yearly_symbols.h"

namespace kazane {

// The chapter of the month star: page 186 on, in the handbook order of the ten gods (A…H, R, S).
int futurePage(TenGod monthStar);

struct FutureRow {
    std::u16string title;        // the name, or 上段 / 下段
    std::u16string starLabel;    // A星の未来, or 食神の未来 in classical notation
    std::u16string dayStemText;  // ㊍, or 乙 in classical notation
    std::u16string page;         // P.186
};

struct FutureReading {
    FutureRow upper;
    FutureRow lower;               // all empty in upper-only mode
    bool lowerLabelsShown = true;  // 月柱右 and 日柱左 of the lower row
};

FutureReading futureReading(const ChartRows& rows);

// Column 1, the start year, is the rightmost one on the screen and the first entry here.
struct FutureColumns {
    std::array<std::u16string, FutureYearCount> yearLabels;  // 2024年, or 令和6年 after an era entry
    std::array<std::u16string, FutureYearCount> termLabels;  // 2月4日～, the day of 立春
    std::array<YearSymbolCode, FutureYearCount> upperCodes{};
    std::optional<std::array<YearSymbolCode, FutureYearCount>> lowerCodes;  // none when upper only
};

FutureColumns futureColumns(const ChartRows& rows, int startYear, bool eraEntered);

// "%d年", or with eraEntered the era that contains the year: "%s%d年" (2024 → 令和6年).
std::u16string futureYearLabel(int year, bool eraEntered);

// "2月%d日～" with the day of the month of 立春 of the year.
std::u16string risingSpringLabel(int year);

}  // namespace kazane
