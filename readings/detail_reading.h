// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the full chart (命式詳細) for a row of the main window: the hidden stems with their
// ten gods and days, 納音, 胎元・命宮・身宮, the relations between the pillars in plain Japanese,
// the twelve stages' energy, and the relations between the two rows' charts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/full_chart.h"
#include "engine/records.h"
#include "readings/reading_sheet.h"

namespace kazane {

struct DetailHiddenRow {
    std::u16string pillar;  // 年柱 …
    std::u16string stem;    // in the notation
    std::u16string god;     // star letter or name
    std::u16string days;    // 0～7日, 14日～
    bool chosen = false;    // the stem the grid shows
};

struct DetailPerson {
    std::u16string title;  // the name, or 上段 / 下段
    bool shown = false;    // a row with a chart
    FullChart chart;
    std::vector<DetailHiddenRow> hidden;
    std::array<std::u16string, PillarCount> pillars;   // 干支 in the notation; empty for an unknown hour
    std::array<std::u16string, PillarCount> nayin;     // empty for an unknown hour
    std::u16string conception;                         // 胎元
    std::u16string lifePalace;                         // 命宮, or 時刻不明
    std::u16string bodyPalace;                         // 身宮, or 時刻不明
    std::vector<std::u16string> relations;             // one sentence a relation, in the chart's order
    std::array<std::u16string, PillarCount> stages;    // 長生 …, 時刻不明
    std::array<std::u16string, PillarCount> energies;  // 9 …, -
    std::u16string energyTotal;                        // 合計 26（強）
};

// Row 0 (upper) or 1 (lower) of the rows; the lower row is not shown in upper-only mode.
DetailPerson buildDetailPerson(const ChartRows& rows, int row);

// Whether the rows have two persons to compare: both computed and not upper-only.
bool detailPairShown(const ChartRows& rows);

// The relations between the upper and the lower chart as sentences: first the two day stems and
// the two day branches with their relations (関係なし for none), then every other pair of pillars
// in kind order.
std::vector<std::u16string> detailPairLines(const ChartRows& rows);

// The ten-god family (比劫 食傷 財 官 印) an element stands in against the day stem.
std::u16string_view elementFamily(Element element, Stem dayStem);

// "年柱と月柱：申と辰の半会"
std::u16string relationSentence(const FullChart& chart, const PillarRelation& relation, bool classical);

// The blocks of the printed page: a block per person, then the pair's.
void detailSheet(ReadingSheet& sheet, const ChartRows& rows);

}  // namespace kazane
