// SPDX-License-Identifier: GPL-3.0-or-later
// The month table of the hidden stems (蔵干): which stem of a branch holds on each day since the
// month's opening term (節), 余気 first and 本気 last. The calendar picks the month pillar's stem
// from it, and the full chart lists every stem of a branch with its span of days.
#pragma once

#include <array>

#include "engine/vocabulary.h"

namespace kazane {

// One stem of a branch and the first day it no longer holds; the last stem (本気) has endDay 0
// and holds to the end of the month.
struct HiddenStemSpan {
    int endDay;  // [0, 20]
    Stem stem;
};

struct HiddenStemRow {
    int count;  // [2, 4]
    std::array<HiddenStemSpan, 4> spans;
};

// The days count from the term's own day, day 0.
inline constexpr std::array<HiddenStemRow, BranchCount> MonthHiddenStems = {{
    {2, {{{11, 8}, {0, 9}}}},                   // 子: 壬 0-10, 癸
    {3, {{{10, 9}, {13, 7}, {0, 5}}}},          // 丑: 癸 0-9, 辛 10-12, 己
    {3, {{{8, 4}, {15, 2}, {0, 0}}}},           // 寅: 戊 0-7, 丙 8-14, 甲
    {2, {{{11, 0}, {0, 1}}}},                   // 卯: 甲 0-10, 乙
    {3, {{{10, 1}, {13, 9}, {0, 4}}}},          // 辰: 乙 0-9, 癸 10-12, 戊
    {3, {{{6, 4}, {15, 6}, {0, 2}}}},           // 巳: 戊 0-5, 庚 6-14, 丙
    {3, {{{11, 2}, {20, 5}, {0, 3}}}},          // 午: 丙 0-10, 己 11-19, 丁
    {3, {{{10, 3}, {13, 1}, {0, 5}}}},          // 未: 丁 0-9, 乙 10-12, 己
    {4, {{{8, 5}, {11, 4}, {14, 8}, {0, 6}}}},  // 申: 己 0-7, 戊 8-10, 壬 11-13, 庚
    {2, {{{11, 6}, {0, 7}}}},                   // 酉: 庚 0-10, 辛
    {3, {{{10, 7}, {13, 3}, {0, 4}}}},          // 戌: 辛 0-9, 丁 10-12, 戊
    {3, {{{8, 4}, {13, 0}, {0, 8}}}},           // 亥: 戊 0-7, 甲 8-12, 壬
}};

// The stem of a month branch on a day since its term (day −1 counts as day 0).
constexpr Stem monthHiddenStem(Branch monthBranch, int daysSinceTerm) {
    const HiddenStemRow& row = MonthHiddenStems[static_cast<std::size_t>(monthBranch)];
    for (int i = 0; i + 1 < row.count; ++i) {
        const HiddenStemSpan& span = row.spans[static_cast<std::size_t>(i)];
        if (span.endDay > daysSinceTerm) return span.stem;
    }
    return row.spans[static_cast<std::size_t>(row.count - 1)].stem;
}

}  // namespace kazane
