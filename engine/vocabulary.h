// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's vocabulary: the small enumerations every computation and screen speaks of
// (stems, branches, elements, ten gods, stages, special stars), their display tables, and
// the fixed tables of eras, centuries and two-hour periods.
#pragma once

#include <array>
#include <string_view>

namespace kazane {

// Plain signed integers on purpose: −1 is part of their meaning (none or unknown), and no
// table is ever indexed with it.
using Stem = int;         // 天干, 0..9 (甲..癸)
using Branch = int;       // 地支, 0..11 (子..亥)
using Element = int;      // 五行, 0..4 (木 火 土 金 水)
using TenGod = int;       // 通変星, 0..9 (比肩..印綬)
using Stage = int;        // 十二運, 0..11 (長生..養)
using SpecialStar = int;  // 神殺, 0..15

inline constexpr int StemCount = 10;
inline constexpr int BranchCount = 12;
inline constexpr int TenGodCount = 10;
inline constexpr int StageCount = 12;
inline constexpr int SpecialStarCount = 16;
inline constexpr int EraCount = 11;
inline constexpr int HourChoiceCount = 14;
inline constexpr int HourTextCount = 13;  // no entry of its own for the late 子 period (index 13)

// A stem's element is its index halved; even stems are yang (陽), odd ones yin (陰).
constexpr Element stemElement(Stem stem) { return stem / 2; }
constexpr bool isYangStem(Stem stem) { return stem % 2 == 0; }

extern const std::array<std::u16string_view, StemCount> StemNames;
// The element kanji for a yang stem, the circled ideograph of the element for a yin stem:
// one character each, so an element mark is as wide as the stem kanji it replaces.
extern const std::array<std::u16string_view, StemCount> StemElementMarks;
extern const std::array<std::u16string_view, 5> ElementNames;
extern const std::array<std::u16string_view, BranchCount> BranchNames;
// 蔵干: the principal stem hidden in each branch.
extern const std::array<Stem, BranchCount> MainHiddenStem;
// A branch's element, the element of its main hidden stem: the seasons' 寅卯 木, 巳午 火, 申酉 金,
// 亥子 水 and the four seasons' ends 辰戌丑未 土.
inline Element branchElement(Branch branch) { return stemElement(MainHiddenStem[static_cast<std::size_t>(branch)]); }
extern const std::array<std::u16string_view, TenGodCount> TenGodNames;
extern const std::array<std::u16string_view, TenGodCount> TenGodLetters;
extern const std::array<std::u16string_view, StageCount> StageNames;
extern const std::array<std::u16string_view, SpecialStarCount> SpecialStarNames;
// 納音: the thirty names of the sixty pillars taken in pairs, 甲子・乙丑 海中金 to 壬戌・癸亥 大海水.
inline constexpr int NayinCount = 30;
extern const std::array<std::u16string_view, NayinCount> NayinNames;

// A birth year is picked as a Japanese era (0..4) or a century (5..10) plus a year index.
struct Era {
    std::u16string_view name;
    int baseYear;      // the Gregorian year of year index 0
    int yearsOffered;  // length of the era's year list
};
inline constexpr int FirstCenturyEra = 5;
extern const std::array<Era, EraCount> EraTable;

// The Japanese era (0..4) a Gregorian year is counted in, by the year alone as the era lists offer
// them (1989 is 平成元年, 2019 令和元年); the last era runs on past the years its list offers. −1
// for a year before 明治.
int japaneseEraOfYear(int year);

// The years the era and century lists offer: 1600, the first of "16", to 2199, the last of "21".
inline constexpr int FirstInputYear = 1600;
inline constexpr int LastInputYear = 2199;

// The era index of the century that holds a Gregorian year ("16" for 1600-1699 …), or −1 for a
// year outside the input years.
constexpr int centuryEraOf(long long year) {
    if (year < FirstInputYear || year > LastInputYear) return -1;
    return FirstCenturyEra + static_cast<int>((year - FirstInputYear) / 100);
}

// How a chart file names a year given by its century: "西暦" and the Gregorian year.
inline constexpr std::u16string_view WesternEraText = u"西暦";

// The fourteen two-hour periods of the hour list; the position is the hour index.
extern const std::array<std::u16string_view, HourChoiceCount> HourChoices;
// How a chart file names the hour: thirteen texts, for the indices 0 to 12.
extern const std::array<std::u16string_view, HourTextCount> HourTexts;
// The chart file's text for the late 子 period, which HourTexts lacks: written so that a
// late 子 birth never comes back as the early 子 period.
inline constexpr std::u16string_view LateRatHourText = u"23:00～23:59";

}  // namespace kazane
