// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of a chart's cells (根拠): for each cell the instants, counts and rules that
// decided it, written from what the chart's own computation recorded (ChartTrace).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/birth_chart.h"

namespace kazane {

// What a cell of the chart shows; each pillar has one of each.
enum class CellKind { Basic, Hidden, Gods, TwelveStage, Stars };

// The heading of a pillar's cell: 年柱, 年柱の蔵干, 年柱の通変星, 年柱の十二運, 年柱の特殊星.
std::u16string cellHeading(int pillar, CellKind kind);

// One paragraph: its heading without the brackets (年柱, 年柱の蔵干 …, 空亡, 設定) and its lines.
struct CellExplanation {
    std::u16string heading;
    int pillar = -1;  // 0..3; −1 for 空亡 and 設定
    CellKind kind = CellKind::Basic;
    std::vector<std::u16string> lines;
};

struct ChartExplanation {
    std::vector<CellExplanation> cells;  // in the order of the text: pillar by pillar, then 空亡, 設定

    // The paragraph of a pillar's cell, or of a heading; nullptr when there is none (an unknown
    // hour, a list without stars).
    const CellExplanation* find(int pillar, CellKind kind) const;
    const CellExplanation* find(std::u16string_view heading) const;
};

// A chart computed with its trace and the explanations written from it. `chart.error` set: no
// explanation.
struct ExplainedChart {
    BirthChart chart;
    ChartTrace trace;
    ChartExplanation explanation;
};
ExplainedChart explainChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                            const ChartSettings& settings, bool classical);

// The chart with its trace, its explanation left empty: what a front end keeps with the chart it
// shows, so that 根拠 explains that chart, in whichever notation, without computing it again.
ExplainedChart traceChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                          const ChartSettings& settings);
// The explanation of a traced chart of the birth `entered`, `hourIndex`, `details` under
// `settings`; empty when the chart has an error. The 設定 paragraph compares the chart with the
// same birth under each default.
ChartExplanation explainTracedChart(const ExplainedChart& traced, const CivilDate& entered, int hourIndex,
                                    const BirthDetails& details, const ChartSettings& settings, bool classical);
ExplainedChart explainChart(const Birth& birth, const ChartSettings& settings, bool classical);

// The paragraphs as text: each 【heading】 on a line of its own, then its lines; a blank line
// between paragraphs; LF line ends.
std::u16string explanationText(const ChartExplanation& explanation);

// The one-line form of a paragraph (a cell's tooltip): its lines joined by "　".
std::u16string oneLineText(const CellExplanation& cell);

// The paragraphs a cell of the grid shows, by its column in the grid's order (0 基本欄, 1 通変星,
// 2 十二運, 3 特殊星) and its pillar: the 基本欄 holds the pillar and its hidden stem. Empty for a
// cell without a paragraph (an unknown hour).
std::vector<const CellExplanation*> cellParagraphs(const ChartExplanation& explanation, int column, int pillar);

}  // namespace kazane
