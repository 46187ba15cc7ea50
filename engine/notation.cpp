// SPDX-License-Identifier: GPL-3.0-or-later
// Display texts of the two notations.
#include "engine/notation.h"

#include <charconv>
#include <climits>

namespace kazane {
namespace {

// An index outside the table, including −1 for an unknown value, yields an empty view, so unknown
// values print as nothing.
template <typename Table>
std::u16string_view lookup(const Table& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return {};
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

// Twenty-four characters hold any long long with its sign. The ASCII digits widen one to one into
// UTF-16 units.
std::u16string decimalText(long long value) {
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::u16string(std::cbegin(digits), end);
}

// Skips leading spaces and \t through \r, reads an optional sign, then digits up to the first
// other character. Text with no digits gives 0, and u"  -42abc" gives −42.
long long leadingInteger(std::u16string_view text) {
    auto isSpace = [](char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); };
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i] - u'0');
        if (value > INT_MAX) value = INT_MAX + 1LL;  // saturates; stays out of every range
    }
    return negative ? -value : value;
}

// The classical notation uses the stem names; the other uses StemElementMarks.
std::u16string_view stemText(Stem stem, bool classical) {
    return lookup(classical ? StemNames : StemElementMarks, stem);
}

std::u16string_view godText(TenGod god, bool classical) { return lookup(classical ? TenGodNames : TenGodLetters, god); }

std::u16string_view branchText(Branch branch) { return lookup(BranchNames, branch); }
std::u16string_view stageText(Stage stage) { return lookup(StageNames, stage); }
std::u16string_view specialStarText(SpecialStar star) { return lookup(SpecialStarNames, star); }

// Stem text then branch text; an unknown part contributes nothing.
std::u16string ganzhiText(Stem stem, Branch branch, bool classical) {
    std::u16string text(stemText(stem, classical));
    text += branchText(branch);
    return text;
}

// The chosen hidden stem follows the pair, in the same notation.
std::u16string pillarText(const Pillar& pillar, bool classical) {
    std::u16string text = ganzhiText(pillar.stem, pillar.branch, classical);
    text += stemText(pillar.hidden, classical);
    return text;
}

// The list ends at the first −1 or at StarSlots, whichever comes first.
int starCount(const StarList& list) {
    int count = 0;
    while (count < StarSlots && list[static_cast<std::size_t>(count)] != -1) ++count;
    return count;
}

}  // namespace kazane

namespace kazane {
namespace {

// The gap between the two gods of a cell, and the gap that holds the day stem's place.
std::u16string_view godGap(bool classical) { return classical ? u" " : u"   "; }
// The day pillar has no stem god, so this gap keeps its hidden god in line with the other cells.
std::u16string_view dayGodGap(bool classical) { return classical ? u"\u3000\u3000 " : u"      "; }

// Joins the stars in [first, last) after one leading space, separated by commas.
std::u16string joinStars(const StarList& list, int first, int last) {
    std::u16string text = u" ";
    for (int index = first; index < last; ++index) {
        if (index > first) text += u", ";
        text += specialStarText(list[static_cast<std::size_t>(index)]);
    }
    return text;
}

}  // namespace

std::u16string formatStarList(const StarList& list) {
    const int count = starCount(list);
    if (count == 0) return {};
    int firstLine = count - count / 2;  // up to three stars: 1 | 1+1 | 2+1
    if (count > 3) {
        // Each star takes its name's length plus one; the line breaks after the star whose
        // segment holds the middle position, unless that first line would pass 16 characters.
        int total = 0;
        // Example: names of 2, 3, 2 and 4 characters give segments 3, 4, 3 and 5. The total is 15,
        // so the middle is 7.
        for (int index = 0; index < count; ++index)
            total += static_cast<int>(specialStarText(list[static_cast<std::size_t>(index)]).size()) + 1;
        const int middle = total / 2;
        int end = 0;
        // If the break would not fit, every star stays on one line.
        firstLine = count;
        for (int index = 0; index < count; ++index) {
            end += static_cast<int>(specialStarText(list[static_cast<std::size_t>(index)]).size()) + 1;
            if (middle < end) {
                // In that example the third segment ends at 10, past the middle, so three stars go
                // on the first line. A first line ending past 16 keeps every star on a single line
                // instead.
                firstLine = end <= 16 ? index + 1 : count;
                break;
            }
        }
    }
    std::u16string text = joinStars(list, 0, firstLine);
    if (firstLine < count) text += u"\n" + joinStars(list, firstLine, count);
    return text;
}

ChartCells chartCells(const PersonChart& chart, int hourIndex, bool classical) {
    ChartCells cells;
    const FourPillars& p = chart.pillars;
    const std::array<const Pillar*, PillarCount> pillars = {&p.year, &p.month, &p.day, &p.hour};
    const std::array<Stage, PillarCount> stages = {chart.yearStage, chart.monthStage, chart.dayStage, chart.hourStage};
    const std::array<std::pair<TenGod, TenGod>, PillarCount> gods = {{{chart.yearStemGod, chart.yearHiddenGod},
                                                                      {chart.monthStemGod, chart.monthHiddenGod},
                                                                      {-1, chart.dayHiddenGod},
                                                                      {chart.hourStemGod, chart.hourHiddenGod}}};
    // An hourIndex of 0 means the hour is unknown, and its cells stay empty.
    const int shown = hourIndex > 0 ? PillarCount : PillarCount - 1;
    for (int index = 0; index < shown; ++index) {
        const auto i = static_cast<std::size_t>(index);
        cells.basic[i] = pillarText(*pillars[i], classical);
        // The day pillar, position 2, shows only its hidden god, behind the day gap.
        if (index == 2) {
            cells.gods[i] = std::u16string(dayGodGap(classical)) + std::u16string(godText(gods[i].second, classical));
        } else {
            cells.gods[i] = std::u16string(godText(gods[i].first, classical)) + std::u16string(godGap(classical)) +
                            std::u16string(godText(gods[i].second, classical));
        }
        cells.stages[i] = stageText(stages[i]);
        // Stars wrap onto a second line as formatStarList decides.
        cells.stars[i] = formatStarList(chart.stars[i]);
    }
    return cells;
}

}  // namespace kazane
