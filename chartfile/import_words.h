// SPDX-License-Identifier: GPL-3.0-or-later
// An import's result in words, one wording for the book window, kazane-chart and the web edition
// alike: what became of a line that was not read whole, and the count of persons added and lines
// left out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chartfile/person_line.h"
#include "texts/message_language.h"

namespace kazane {

// What became of one line, its name in quotes where it has one: "「甲」は同じ氏名・生年月日で
// 名簿にあります。加えませんでした". Without the line's number, which each place shows its own way.
std::u16string importProblemText(const ImportProblem& problem, MessageLanguage language);

// The persons added and the lines left out (`problems` those of the whole import, in line order):
// "2 人を名簿に加えました。加えなかった行が 1 行あります。", "2 added, 1 not added".
std::u16string importSummaryText(std::size_t added, const std::vector<ImportProblem>& problems,
                                 MessageLanguage language);

}  // namespace kazane
