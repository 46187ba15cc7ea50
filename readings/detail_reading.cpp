// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart's texts for the reading dialog and its printed page.
#include "readings/detail_reading.h"

#include <algorithm>

#include "birth/row_chart.h"
#include "engine/notation.h"
#include "readings/computed_chart.h"
#include "readings/reading_names.h"

namespace kazane {
namespace {

// `at` is a pillar position from 0 to PillarCount − 1; the callers keep it in range.
std::u16string_view pillarName(int at) { return PillarNames[static_cast<std::size_t>(at)]; }

// What a relation joins: the stems for 干合, the branches otherwise.
std::u16string_view joined(RelationKind kind, const Pillar& pillar, bool classical) {
    // Only stems have the classical notation; branches have a single form here.
    return kind == RelationKind::StemCombination ? stemText(pillar.stem, classical) : branchText(pillar.branch);
}

std::u16string_view kindName(RelationKind kind) { return RelationKindNames[static_cast<std::size_t>(kind)]; }

// A negative toDay leaves the period open: fromDay 10 gives "10日～", while 0 to 9 gives "0～9日".
std::u16string daysText(const HiddenStemDetail& hidden) {
    if (hidden.toDay < 0) return decimalText(hidden.fromDay) + u"日～";
    return decimalText(hidden.fromDay) + u"～" + decimalText(hidden.toDay) + u"日";
}

// What chose a pillar's shown hidden stem, as the table's 採用 column words it.
std::u16string choiceText(HiddenStemChoice choice, int daysSinceTerm) {
    switch (choice) {
        case HiddenStemChoice::YearTable: return u"年の表";
        case HiddenStemChoice::MonthTable: return u"月の表（" + decimalText(daysSinceTerm) + u"日）";
        case HiddenStemChoice::MainBeforeSpring: return u"本気（立春前）";
        case HiddenStemChoice::MainBeforeTerm: return u"本気（節入り前）";
        case HiddenStemChoice::Main: break;
    }
    // Main and any value outside the cases both read 本気.
    return u"本気";
}

std::u16string monthDayText(const CivilDate& date) {
    return decimalText(date.month) + u"月" + decimalText(date.day) + u"日";
}

// The birth's place against its month's 節, as the chart on screen was computed: the date as
// entered, the details through the birth check, the row's settings.
struct TermPlace {
    std::array<HiddenStemChoice, PillarCount> choices{};
    // Clamped at 0 by termPlace, so a birth before the 節 also counts 0.
    int daysSinceTerm = 0;  // after the 節 only; the 節's own day (day 0 of the count) is 0
    std::u16string text;
};

// Recomputes the birth chart with a trace, because the stored chart does not keep how the 節 placed
// the birth.
TermPlace termPlace(const BirthInput& input, const ChartSettings& settings) {
    ChartTrace trace;
    const BirthChart chart = computeBirthChart(checkedBirth(input.birth), settings, &trace);
    TermPlace place;
    place.choices = hiddenStemChoices(trace.date);
    place.daysSinceTerm = std::max(trace.date.daysSinceTerm, 0);
    const CivilDate& jst = chart.jstDate;
    // A JST month of 1 to 12 picks that month's 節 name.
    const std::u16string term(MonthTermNames[static_cast<std::size_t>(jst.month - 1)]);
    if (trace.date.beforeTerm) {
        // The minute count divided by a day's minutes, less one, added to the first: a quotient of
        // 5 gives the 5th.
        const CivilDate termDay = addDays({jst.year, jst.month, 1}, trace.date.termInstant / MinutesPerDay - 1);
        place.text = u"節入り前の生まれ（" + term + u"は" + monthDayText(termDay) + u"）";
    } else {
        // If day 0 is not the 節's own day the text says 翌日: a 節 on the 6th counted from the 7th
        // reads "翌日、…7日を0日".
        const CivilDate dayZero = addDays({jst.year, jst.month, 1}, trace.date.termDayCounted - 1);
        place.text = u"節入りから" + decimalText(place.daysSinceTerm) + u"日（" + term + u"の" +
                     (dayZero.day == trace.date.termInstant / MinutesPerDay ? u"" : u"翌日、") + monthDayText(dayZero) +
                     u"を0日）";
    }
    return place;
}

}  // namespace

// The day master's element index d and the element's index e give (e − d + 5) % 5. With d = 3 and
// e = 1 that is 3, so 官.
std::u16string_view elementFamily(Element element, Stem dayStem) {
    static constexpr std::array<std::u16string_view, 5> Families = {u"比劫", u"食傷", u"財", u"官", u"印"};
    // Counted round the 相生 circle from the day master: itself, what it feeds, what it rules,
    // what rules it, what feeds it.
    return Families[static_cast<std::size_t>((element - stemElement(dayStem) + 5) % 5)];
}

// Two pillars are joined with と, three with ・, in both the pillar names and the characters,
// followed by の and the relation's name.
std::u16string relationSentence(const FullChart& chart, const PillarRelation& relation, bool classical) {
    std::u16string pillars, chars;
    for (int i = 0; i < relation.count; ++i) {
        const int at = relation.pillars[static_cast<std::size_t>(i)];
        const std::u16string_view joint = i == 0 ? u"" : relation.count == 2 ? u"と" : u"・";
        pillars += joint;
        pillars += pillarName(at);
        chars += joint;
        chars += joined(relation.kind, pillarAt(chart.pillars, at), classical);
    }
    return pillars + u"：" + chars + u"の" + std::u16string(kindName(relation.kind));
}

DetailPerson buildDetailPerson(const ChartRows& rows, int row) {
    DetailPerson person;
    const auto at = static_cast<std::size_t>(row);
    // The lower row in upper-only mode, or a chart never computed, gives a person with `shown`
    // false and every text empty.
    if ((row == LowerRow && rows.upperOnly) || neverComputed(rows.charts[at])) return person;
    person.shown = true;
    person.title = displayName(rows, row);
    const bool classical = rows.stemNotation;
    person.chart = computeFullChart(rows.charts[at]);
    const FullChart& chart = person.chart;
    const TermPlace place = termPlace(rows.inputs[at], rows.settings);
    person.termDays = place.text;
    // Without a known hour the last pillar, the hour, is left out of the hidden stems, pillars and
    // 納音.
    const int known = chart.hourKnown ? PillarCount : PillarCount - 1;
    for (int p = 0; p < known; ++p) {
        const PillarDetail& detail = chart.details[static_cast<std::size_t>(p)];
        for (int h = 0; h < detail.hiddenCount; ++h) {
            const HiddenStemDetail& hidden = detail.hidden[static_cast<std::size_t>(h)];
            person.hidden.push_back(
                {std::u16string(pillarName(p)), std::u16string(stemText(hidden.stem, classical)),
                 std::u16string(godText(hidden.god, classical)), daysText(hidden), hidden.chosen,
                 hidden.chosen ? choiceText(place.choices[static_cast<std::size_t>(p)], place.daysSinceTerm) : u""});
        }
        const Pillar& pillar = pillarAt(chart.pillars, p);
        person.pillars[static_cast<std::size_t>(p)] = ganzhiText(pillar.stem, pillar.branch, classical);
        person.nayin[static_cast<std::size_t>(p)] = NayinNames[static_cast<std::size_t>(detail.nayin)];
    }
    person.conception = ganzhiText(chart.conception.stem, chart.conception.branch, classical);
    // Both palaces need the hour; without it they read 時刻不明.
    person.lifePalace =
        chart.hourKnown ? ganzhiText(chart.lifePalace.stem, chart.lifePalace.branch, classical) : u"時刻不明";
    person.bodyPalace =
        chart.hourKnown ? ganzhiText(chart.bodyPalace.stem, chart.bodyPalace.branch, classical) : u"時刻不明";
    for (const PillarRelation& relation : chart.relations)
        person.relations.push_back(relationSentence(chart, relation, classical));
    // Stages and energies fill all four places; a missing hour pillar reads 時刻不明 and "-".
    for (std::size_t p = 0; p < PillarCount; ++p) {
        const bool hasPillar = static_cast<int>(p) < known;
        person.stages[p] = hasPillar ? std::u16string(stageText(chart.stages[p])) : u"時刻不明";
        person.energies[p] = hasPillar ? decimalText(chart.energies[p]) : u"-";
    }
    person.energyTotal = decimalText(chart.energyTotal) + u"（" +
                         std::u16string(EnergyBandNames[static_cast<std::size_t>(chart.energyBand)]) + u"）";
    return person;
}

bool detailPairShown(const ChartRows& rows) {
    return !rows.upperOnly && !neverComputed(rows.charts[UpperRow]) && !neverComputed(rows.charts[LowerRow]);
}

// Two lines come first, day stems then day branches, each naming its relations joined by ・ or
// 関係なし. Then each relation between other pillars gets a line of its own.
std::vector<std::u16string> detailPairLines(const ChartRows& rows) {
    std::vector<std::u16string> lines;
    if (!detailPairShown(rows)) return lines;
    const bool classical = rows.stemNotation;
    const FourPillars& first = rows.charts[UpperRow].pillars;
    const FourPillars& second = rows.charts[LowerRow].pillars;
    const std::vector<MutualRelation> relations = mutualRelations(first, second);
    // Position 2 is the day pillar.
    constexpr int Day = 2;
    const auto dayToDay = [](const MutualRelation& r) { return r.first == Day && r.second == Day; };
    // The day stems, then the day branches, each with its relations or none.
    for (const bool stems : {true, false}) {
        std::u16string kinds;
        for (const MutualRelation& relation : relations)
            if (dayToDay(relation) && (relation.kind == RelationKind::StemCombination) == stems) {
                if (!kinds.empty()) kinds += u"・";
                kinds += kindName(relation.kind);
            }
        // The kind only decides whether stems or branches are shown; Clash stands for every branch
        // relation.
        const RelationKind shown = stems ? RelationKind::StemCombination : RelationKind::Clash;
        lines.push_back((stems ? u"日干同士：" : u"日支同士：") + std::u16string(joined(shown, first.day, classical)) +
                        u"と" + std::u16string(joined(shown, second.day, classical)) + u"　" +
                        (kinds.empty() ? u"関係なし" : kinds));
    }
    const std::u16string upper = displayName(rows, UpperRow);
    const std::u16string lower = displayName(rows, LowerRow);
    for (const MutualRelation& relation : relations)
        if (!dayToDay(relation))
            lines.push_back(upper + u"の" + std::u16string(pillarName(relation.first)) + u"と" + lower + u"の" +
                            std::u16string(pillarName(relation.second)) + u"：" +
                            std::u16string(joined(relation.kind, pillarAt(first, relation.first), classical)) + u"と" +
                            std::u16string(joined(relation.kind, pillarAt(second, relation.second), classical)) +
                            u"の" + std::u16string(kindName(relation.kind)));
    return lines;
}

// One block per shown row, upper then lower, then a block for the pair when both charts exist.
void detailSheet(ReadingSheet& sheet, const ChartRows& rows) {
    for (int row = 0; row < 2; ++row) {
        const DetailPerson person = buildDetailPerson(rows, row);
        if (!person.shown) continue;
        SheetBlock block{person.title, {}, {}, {}, {}, {}};
        block.lines.push_back({u"節入りからの日数", person.termDays});
        for (const DetailHiddenRow& hidden : person.hidden)
            block.lines.push_back({hidden.pillar + u"の蔵干", hidden.stem + u"　" + hidden.god + u"　" + hidden.days +
                                                                  (hidden.chosen ? u"　○ " + hidden.rule : u"")});
        for (std::size_t p = 0; p < PillarCount; ++p)
            if (!person.nayin[p].empty())
                block.lines.push_back({std::u16string(pillarName(static_cast<int>(p))) + u"の納音",
                                       person.pillars[p] + u"　" + person.nayin[p]});
        block.lines.push_back({u"胎元", person.conception});
        block.lines.push_back({u"命宮", person.lifePalace});
        block.lines.push_back({u"身宮", person.bodyPalace});
        // The relations as one line of several, so that the list is never split between pages.
        std::u16string relations;
        for (const std::u16string& relation : person.relations)
            relations += (relations.empty() ? u"" : u"\n") + relation;
        block.lines.push_back({u"干支の関係", relations.empty() ? u"なし" : relations});
        std::u16string visible, withHidden;
        // Each element is named with its family as seen from the day stem, then counted without
        // and with hidden stems.
        for (std::size_t e = 0; e < ElementNames.size(); ++e) {
            const std::u16string name =
                std::u16string(ElementNames[e]) + u"（" +
                std::u16string(elementFamily(static_cast<Element>(e), person.chart.pillars.day.stem)) + u"）";
            visible += (e ? u"　" : u"") + name + decimalText(person.chart.visibleElements[e]);
            withHidden += (e ? u"　" : u"") + name + decimalText(person.chart.elementsWithHidden[e]);
        }
        block.lines.push_back({u"五行", visible});
        block.lines.push_back({u"五行（蔵干を含む）", withHidden});
        for (std::size_t p = 0; p < PillarCount; ++p)
            block.lines.push_back(
                {std::u16string(pillarName(static_cast<int>(p))) + u"の十二運",
                 person.stages[p] + u"　" + person.energies[p] + (p == PillarCount - 1 ? u"（合計に含めない）" : u"")});
        block.lines.push_back({u"十二運エネルギー合計", person.energyTotal});
        // A person's block draws that person's chart alone.
        block.detailPictures = SheetDetailPictures{person.chart, std::nullopt, {}};
        sheet.blocks.push_back(std::move(block));
    }
    if (detailPairShown(rows)) {
        SheetBlock pair{u"二人の関係", {}, {}, {}, {}, {}};
        const std::vector<std::u16string> lines = detailPairLines(rows);
        if (lines.empty()) pair.lines.push_back({u"", u"なし"});
        for (const std::u16string& line : lines) pair.lines.push_back({u"", line});
        // The pair's pictures draw both full charts, each titled with its row's title.
        pair.detailPictures = SheetDetailPictures{computeFullChart(rows.charts[UpperRow]),
                                                  computeFullChart(rows.charts[LowerRow]),
                                                  {rowTitle(rows, UpperRow), rowTitle(rows, LowerRow)}};
        sheet.blocks.push_back(std::move(pair));
    }
}

}  // namespace kazane
