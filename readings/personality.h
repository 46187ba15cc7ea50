// SPDX-License-Identifier: GPL-3.0-or-later
// The personality reading (性格): for each person the type that the month pillar's hidden-stem
// star decides, its star label and its handbook page.
#pragma once

#include <array>
#include <string>

#include "engine/records.h"

namespace kazane {

// The texts of one person's half of the dialog; all empty for a row that is not shown.
struct PersonalityRow {
    std::u16string title;      // the name, or 上段 / 下段
    std::u16string starLabel;  // "A星の性格", "食神の性格"
    std::u16string page;       // "P.30"
    std::u16string typeText;   // "豊かな心を持つ勝気者 ― 食神"
};

struct PersonalityTexts {
    std::array<PersonalityRow, 2> rows;  // upper, lower
    bool lowerLabelShown = true;         // the lower "月柱右" label
};

// The type text and the handbook page of each 通変星 as the month hidden-stem star.
std::u16string_view personalityTypeText(TenGod monthHiddenGod);
int personalityPage(TenGod monthHiddenGod);

// Every text of the dialog. Rows other than the personality entry of the readings list get
// empty texts, as the dialog shows them when opened for another entry.
PersonalityTexts buildPersonalityTexts(const ChartRows& rows);

}  // namespace kazane
