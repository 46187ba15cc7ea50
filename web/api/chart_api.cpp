// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lists, the chart of a birth with its 根拠, and the full chart.
#include <array>

#include "birth/birth_text.h"
#include "birth/row_chart.h"
#include "engine/full_chart.h"
#include "engine/notation.h"
#include "texts/explanation.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {
namespace {

// The grid's columns as the page names them, and the 根拠 paragraphs a cell of each shows: the
// 基本欄 holds the pillar and its hidden stem.
struct GridColumn {
    const char* name;
    std::array<CellKind, 2> kinds;
    int kindCount;
};
constexpr std::array<GridColumn, 4> GridColumns = {{
    {"basic", {CellKind::Basic, CellKind::Hidden}, 2},
    {"gods", {CellKind::Gods}, 1},
    {"stages", {CellKind::TwelveStage}, 1},
    {"stars", {CellKind::Stars}, 1},
}};

Json paragraphsJson(const ChartExplanation& explanation) {
    Json paragraphs = Json::array();
    for (const CellExplanation& cell : explanation.cells)
        paragraphs.push_back({{"heading", utf8(cell.heading)}, {"lines", utf8List(cell.lines)}});
    return paragraphs;
}

// Each cell's text and the paragraphs (their places in "paragraphs") it explains itself by.
Json cellsJson(const ChartCells& cells, const ChartExplanation& explanation) {
    const std::array<const std::array<std::u16string, PillarCount>*, 4> texts = {&cells.basic, &cells.gods,
                                                                                 &cells.stages, &cells.stars};
    Json columns = Json::object();
    for (std::size_t column = 0; column < GridColumns.size(); ++column) {
        Json list = Json::array();
        for (int pillar = 0; pillar < PillarCount; ++pillar) {
            Json why = Json::array();
            for (int k = 0; k < GridColumns[column].kindCount; ++k)
                if (const CellExplanation* cell =
                        explanation.find(pillar, GridColumns[column].kinds[static_cast<std::size_t>(k)]))
                    why.push_back(cell - explanation.cells.data());
            list.push_back({{"text", utf8((*texts[column])[static_cast<std::size_t>(pillar)])}, {"why", why}});
        }
        columns[GridColumns[column].name] = list;
    }
    return columns;
}

// The birth as the window shows it once taken: its line, and its details beside it (the clock
// time is in the line).
Json birthJson(const CheckedBirth& checked) {
    const BirthInput& row = checked.row;
    return {{"accepted", true},
            {"line", utf8(birthLine(row.birth))},
            {"details", utf8(detailsSummary(row.birth.details, false))},
            {"period", row.birth.hourIndex},
            {"passUnanswered", checked.passUnanswered}};
}

}  // namespace

std::string tablesCall() {
    Json eras = Json::array();
    for (int index = 0; index < FirstCenturyEra; ++index) {
        const Era& era = EraTable[static_cast<std::size_t>(index)];
        eras.push_back({{"name", utf8(era.name)}, {"baseYear", era.baseYear}, {"years", era.yearsOffered}});
    }
    Json prefectures = Json::array();
    for (const Prefecture& prefecture : Prefectures) prefectures.push_back(utf8(prefecture.name));
    Json conventions = Json::array();
    for (const Convention& convention : Conventions) {
        Json choices = Json::array();
        for (const ConventionChoice& choice : convention.choices)
            choices.push_back({{"word", std::string(choice.word)}, {"name", utf8(choice.name)}});
        conventions.push_back({{"key", std::string(convention.key)},
                               {"title", utf8(convention.title)},
                               {"luck", convention.scope == ConventionScope::Luck},
                               {"choices", choices}});
    }
    // The sixty pillars, 甲子 first, in both notations: a search names them by their places.
    Json sixty = Json::array();
    for (int place = 0; place < 60; ++place)
        sixty.push_back({utf8(ganzhiText(place % StemCount, place % BranchCount, false)),
                         utf8(ganzhiText(place % StemCount, place % BranchCount, true))});
    const Json tables = {{"eras", eras},
                         {"western", utf8(WesternEraText)},
                         {"firstYear", FirstInputYear},
                         {"lastYear", LastInputYear},
                         {"periods", utf8List(HourChoices)},
                         {"prefectures", prefectures},
                         {"conventions", conventions},
                         {"pillars", utf8List(PillarNames)},
                         {"headings", utf8List(GridHeadings)},
                         {"classicalHeadings", utf8List(ClassicalGridHeadings)},
                         {"sixty", sixty}};
    return tables.dump();
}

std::string chartCall(std::string_view text) {
    Request request(text);
    Request birthRequest(request, "birth");
    const PageBirth page = readBirth(birthRequest);
    const ChartSettings settings = readSettings(request);
    const bool classical = request.flag("classical");
    const CheckedBirth checked = checkPageBirth(page);
    if (!checked.accepted) return answer(refusalJson(checked), request);

    Json result = birthJson(checked);
    // One check and one computation: the cells, the notices and the explanations of one chart.
    const TracedRowChart traced = traceRowChart(checked.row, settings);
    const ShownChart& chart = traced.shown;
    result["notices"] = utf8List(chart.notices);
    result["noticeLine"] = utf8(chart.noticeLine());
    const ChartExplanation explanation = explainTracedRow(traced, classical);
    result["headings"] = utf8List(gridHeadings(classical));
    result["pillars"] = utf8List(PillarNames);
    result["cells"] = cellsJson(chartCells(chart.chart, traced.input.birth.hourIndex, classical), explanation);
    result["paragraphs"] = paragraphsJson(explanation);
    return answer(result, request);
}

}  // namespace kazane::web
