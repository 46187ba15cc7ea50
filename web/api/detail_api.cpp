// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart, the luck pillars and the readings of a birth the check took.
#include <optional>

#include "birth/birth_parse.h"
#include "birth/row_chart.h"
#include "chartfile/utf8.h"
#include "engine/full_chart.h"
#include "engine/notation.h"
#include "readings/catalogue.h"
#include "readings/luck_reading.h"
#include "readings/reading_sheet.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {
namespace {

// The birth of `key` checked and its chart: nothing, with the refusal or the chart's error in
// `refusal`, when there is none.
struct TakenBirth {
    // The birth as the check accepted it, used as a row of ChartRows for the luck and readings
    // calls.
    BirthInput row;
    // The chart computed from row under the request's settings; its inner chart feeds
    // computeFullChart and the rows of the readings.
    ShownChart chart;
};
// Reads the sub-object `key` as a birth and checks it; on a refusal only `refusal` is written and
// nothing is returned, so each caller answers with that refusal at once.
std::optional<TakenBirth> takeBirth(Request& request, const char* key, const ChartSettings& settings, Json& refusal) {
    Request birthRequest(request, key);
    const CheckedBirth checked = checkPageBirth(readBirth(birthRequest));
    if (!checked.accepted) {
        refusal = refusalJson(checked);
        return std::nullopt;
    }
    return TakenBirth{checked.row, computeRowChart(checked.row, settings)};
}

// A pillar with a negative stem, such as an unknown hour or a palace left without a value, gives
// empty text.
std::u16string ganzhi(const Pillar& pillar, bool classical) {
    return pillar.stem < 0 ? std::u16string() : ganzhiText(pillar.stem, pillar.branch, classical);
}

// Each pillar carries its hidden stems, each with its god, its span of days fromDay–toDay and
// whether it is the chosen one; a pillar whose nayin is negative gets an empty "nayin".
Json fullChartJson(const FullChart& chart, bool classical) {
    Json pillars = Json::array();
    for (int at = 0; at < PillarCount; ++at) {
        const auto index = static_cast<std::size_t>(at);
        const PillarDetail& detail = chart.details[index];
        Json hidden = Json::array();
        for (int h = 0; h < detail.hiddenCount; ++h) {
            const HiddenStemDetail& stem = detail.hidden[static_cast<std::size_t>(h)];
            hidden.push_back({{"stem", utf8(stemText(stem.stem, classical))},
                              {"god", utf8(godText(stem.god, classical))},
                              {"fromDay", stem.fromDay},
                              {"toDay", stem.toDay},
                              {"chosen", stem.chosen}});
        }
        pillars.push_back(
            {{"name", utf8(PillarNames[index])},
             {"ganzhi", utf8(ganzhi(pillarAt(chart.pillars, at), classical))},
             {"hidden", hidden},
             {"nayin", detail.nayin < 0 ? "" : encodeUtf8(NayinNames[static_cast<std::size_t>(detail.nayin)])},
             {"stage", utf8(stageText(chart.stages[index]))},
             {"energy", chart.energies[index]}});
    }
    Json relations = Json::array();
    // Each relation names its pillars, taking only the first `count` entries of relation.pillars.
    for (const PillarRelation& relation : chart.relations) {
        Json names = Json::array();
        for (int i = 0; i < relation.count; ++i)
            names.push_back(utf8(PillarNames[static_cast<std::size_t>(relation.pillars[static_cast<std::size_t>(i)])]));
        relations.push_back(
            {{"kind", utf8(RelationKindNames[static_cast<std::size_t>(relation.kind)])}, {"pillars", names}});
    }
    Json elements = Json::array();
    // The index e serves both ElementNames and the chart's two counts, so the element arrays must
    // keep the order of ElementNames.
    for (std::size_t e = 0; e < ElementNames.size(); ++e)
        elements.push_back({{"name", utf8(ElementNames[e])},
                            {"visible", chart.visibleElements[e]},
                            {"withHidden", chart.elementsWithHidden[e]}});
    return {{"pillars", pillars},
            {"hourKnown", chart.hourKnown},
            {"conception", utf8(ganzhi(chart.conception, classical))},
            {"lifePalace", utf8(ganzhi(chart.lifePalace, classical))},
            {"bodyPalace", utf8(ganzhi(chart.bodyPalace, classical))},
            {"relations", relations},
            {"elements", elements},
            {"energyTotal", chart.energyTotal},
            {"energyBand", utf8(EnergyBandNames[static_cast<std::size_t>(chart.energyBand)])}};
}

// The seven columns follow luckColumnHeadings, which luckCall sends as "headings"; "current" comes
// from row.current.
Json luckRowsJson(const std::vector<LuckTableRow>& rows) {
    Json list = Json::array();
    for (const LuckTableRow& row : rows) {
        const LuckColumnTexts& c = row.columns;
        list.push_back({{"label", utf8(row.label)},
                        {"ages", utf8(row.ages)},
                        {"years", utf8(row.years)},
                        {"columns", utf8List(std::array{c.pillar, c.stemGod, c.branchGod, c.stage, c.voidMark,
                                                        c.clashes, c.combines})},
                        {"current", row.current}});
    }
    return list;
}

// Today as the page passes it: "YYYY-MM-DD".
CivilDate todayOf(Request& request) {
    // A missing or bad date only marks the request as failed: the caller still gets 2001-01-01 and
    // goes on computing with it.
    const std::optional<CivilDate> today = parseDate(request.text("today"));
    if (!today) request.fail("today: expected YYYY-MM-DD");
    return today.value_or(CivilDate{2001, 1, 1});
}

}  // namespace

std::string fullCall(std::string_view text) {
    Request request(text);
    const ChartSettings settings = readSettings(request);
    const bool classical = request.flag("classical");
    Json refusal;
    const std::optional<TakenBirth> birth = takeBirth(request, "birth", settings, refusal);
    if (!birth) return answer(refusal, request);
    // The full chart is computed from the chart inside the taken birth, so the settings act only
    // through takeBirth.
    const FullChart chart = computeFullChart(birth->chart.chart);
    Json result = fullChartJson(chart, classical);
    result["accepted"] = true;
    // With a second birth that the check refuses, the answer keeps "accepted" true for the first
    // birth but drops its chart and puts the refusal under "with".
    if (request.has("with")) {
        const std::optional<TakenBirth> other = takeBirth(request, "with", settings, refusal);
        if (!other) return answer({{"accepted", true}, {"with", refusal}}, request);
        Json mutual = Json::array();
        // The relations run from the first chart's pillars to the second's, so "first" names a
        // pillar of the birth and "second" a pillar of "with".
        for (const MutualRelation& relation : mutualRelations(chart.pillars, other->chart.chart.pillars))
            mutual.push_back({{"kind", utf8(RelationKindNames[static_cast<std::size_t>(relation.kind)])},
                              {"first", utf8(PillarNames[static_cast<std::size_t>(relation.first)])},
                              {"second", utf8(PillarNames[static_cast<std::size_t>(relation.second)])}});
        result["with"] = fullChartJson(computeFullChart(other->chart.chart), classical);
        // The nested chart gets its own "accepted", so the page reads "with" the same way whether
        // it holds a chart or a refusal.
        result["with"]["accepted"] = true;
        result["mutual"] = mutual;
    }
    return answer(result, request);
}

// Only row 0 of ChartRows is filled, and upperOnly is set to match, so buildLuckPerson reads the
// one birth.
std::string luckCall(std::string_view text) {
    Request request(text);
    const ChartSettings settings = readSettings(request);
    ChartRows rows;
    rows.settings = settings;
    rows.stemNotation = request.flag("classical");
    rows.upperOnly = true;
    Json refusal;
    const std::optional<TakenBirth> birth = takeBirth(request, "birth", settings, refusal);
    if (!birth) return answer(refusal, request);
    rows.inputs[0] = birth->row;
    rows.charts[0] = birth->chart.chart;
    const CivilDate today = todayOf(request);
    // The default choices come from today's date, while the method always comes from the request's
    // conventions rather than from those defaults.
    LuckChoices choices = defaultLuckChoices(today.year, today.month, today.day);
    choices.method = settings.luckMethod;
    choices.firstYear = request.integer("firstYear", choices.firstYear, FirstLuckYear, LastLuckYear);
    // firstYear must be read first, because lastYear's default and its lower bound are both taken
    // from it: a firstYear of 2024 gives 2033 by default and refuses anything before 2024.
    choices.lastYear = request.integer("lastYear", choices.firstYear + 9, choices.firstYear, LastLuckYear);
    choices.monthYear = request.integer("monthYear", choices.monthYear, FirstLuckYear, LastLuckYear);
    const LuckPerson person = buildLuckPerson(rows, 0, choices);
    return answer({{"accepted", true},
                   {"shown", person.shown},
                   {"needsSex", person.needsSex},
                   {"problem", utf8(person.problem)},
                   {"method", utf8(person.method)},
                   {"direction", utf8(person.direction)},
                   {"startAge", utf8(person.startAge)},
                   {"startAgeWhy", utf8(person.startAgeWhy)},
                   {"headings", utf8List(luckColumnHeadings(rows.stemNotation))},
                   {"pillars", luckRowsJson(person.pillars)},
                   {"years", luckRowsJson(person.years)},
                   {"months", luckRowsJson(person.months)}},
                  request);
}

std::string readingsCall(std::string_view text) {
    Request request(text);
    ChartRows rows;
    rows.settings = readSettings(request);
    rows.stemNotation = request.flag("classical");
    // Row b is taken only when the request has "b"; otherwise upperOnly is set and the loop below
    // stops before b.
    rows.upperOnly = !request.has("b");
    Json refusal;
    for (const char* key : {"a", "b"}) {
        if (key[0] == 'b' && rows.upperOnly) break;
        const std::optional<TakenBirth> birth = takeBirth(request, key, rows.settings, refusal);
        // The refusal names the row it came from, "a" or "b", so the page can show it beside the
        // right birth.
        if (!birth) return answer({{"accepted", false}, {"row", key}, {"refusal", refusal}}, request);
        const std::size_t row = key[0] == 'a' ? 0 : 1;
        rows.inputs[row] = birth->row;
        rows.charts[row] = birth->chart.chart;
        // Each row's notice line is kept alongside its chart for the reading sheets.
        rows.notices[row] = birth->chart.noticeLine();
    }
    const CivilDate today = todayOf(request);
    Json readings = Json::array();
    for (int index = 0; index < ReadingCount; ++index) {
        rows.readingIndex = index;
        // A reading that has no sheet for these rows is skipped, so "readings" can be shorter than
        // ReadingCount; each sheet that is kept carries its catalogue name so the page can tell
        // which reading it is.
        const std::optional<ReadingSheet> sheet = readingSheet(rows, today.year);
        if (!sheet) continue;
        Json blocks = Json::array();
        for (const SheetBlock& block : sheet->blocks) {
            Json lines = Json::array();
            for (const SheetLine& line : block.lines)
                lines.push_back({{"label", utf8(line.label)}, {"text", utf8(line.text)}});
            Json pictures = Json::array();
            for (const SheetPictureRow& picture : block.pictures)
                pictures.push_back({{"label", utf8(picture.label)}, {"codes", picture.codes}});
            blocks.push_back({{"heading", utf8(block.heading)},
                              {"lines", lines},
                              {"columnLabels", utf8List(block.columnLabels)},
                              {"pictures", pictures}});
        }
        readings.push_back({{"name", std::string(Readings[static_cast<std::size_t>(index)].name)},
                            {"title", utf8(sheet->title)},
                            {"blocks", blocks}});
    }
    return answer({{"accepted", true}, {"readings", readings}}, request);
}

}  // namespace kazane::web
