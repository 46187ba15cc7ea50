// SPDX-License-Identifier: GPL-3.0-or-later
// The personality types: one per month hidden-stem star, two handbook pages each, in the
// handbook's order 食神 … 劫財.
#include "readings/personality.h"

#include "engine/relations.h"
#include "readings/catalogue.h"
#include "readings/computed_chart.h"
#include "readings/reading_names.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

// Indexed by TenGod value, so the entries run 比肩, 劫財, 食神 … 印綬. The handbook's own order is used
// only through handbookOrder in personalityPage.
const std::array<std::u16string_view, TenGodCount> PersonalityTypes = {
    u"他人によく見られたがる意地ッ張り ― 比肩",
    u"他人を避けたがる意地ッ張り ― 劫財",
    u"豊かな心を持つ勝気者 ― 食神",
    u"陽気で毒舌を好む頑張り屋 ― 傷官",
    u"熱しやすく派手好みのしまり屋 ― 偏財",
    u"合理主義に徹するまじめ人間 ― 正財",
    u"侠気あふれる権謀術策家 ― 偏官",
    u"無駄を嫌い信用を重んじる律儀派 ― 正官",
    u"個性的才能を持つヘソまがり ― 偏印",
    u"誇り高き一徹者 ― 印綬",
};

// A never-computed chart gives an all-empty row, which addBlock later drops. Otherwise the label,
// page and type all come from the month pillar's hidden-stem star.
PersonalityRow personalityRow(const ChartRows& rows, int row) {
    const PersonChart& chart = rows.charts[static_cast<std::size_t>(row)];
    if (neverComputed(chart)) return {};
    const TenGod god = chart.monthHiddenGod;
    return {displayName(rows, row), starWord(god, rows.stemNotation) + u"の性格", pageText(personalityPage(god)),
            std::u16string(personalityTypeText(god))};
}

}  // namespace

std::u16string_view personalityTypeText(TenGod monthHiddenGod) {
    // A value outside 0…TenGodCount−1 gives an empty view instead of reading past the table.
    if (monthHiddenGod < 0 || monthHiddenGod >= TenGodCount) return {};
    return PersonalityTypes[static_cast<std::size_t>(monthHiddenGod)];
}

// Two pages a type, from page 30 on in the handbook's order.
int personalityPage(TenGod monthHiddenGod) { return 30 + 2 * handbookOrder(monthHiddenGod); }

// For any other entry of the readings list both rows stay empty. In upper-only mode the lower row
// stays empty and its label is hidden.
PersonalityTexts buildPersonalityTexts(const ChartRows& rows) {
    PersonalityTexts texts;
    if (!readingShows(rows.readingIndex, ReadingDialogKind::Personality)) return texts;
    texts.rows[UpperRow] = personalityRow(rows, UpperRow);
    if (rows.upperOnly)
        texts.lowerLabelShown = false;
    else
        texts.rows[LowerRow] = personalityRow(rows, LowerRow);
    return texts;
}

}  // namespace kazane
