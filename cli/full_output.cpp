// SPDX-License-Identifier: GPL-3.0-or-later
// The records and the tables of the full chart.
#include "cli/full_output.h"

#include "chartfile/utf8.h"
#include "engine/notation.h"

namespace kazane::cli {
namespace {

// pillarAt picks the pillar by index; `at` must be a valid pillar index, as pillarName below also
// assumes.
const Pillar& pillarOf(const FullChart& chart, int at) { return pillarAt(chart.pillars, at); }

std::u16string_view pillarName(int at) { return PillarNames[static_cast<std::size_t>(at)]; }

// 干支 in the notation: the stem's kanji or element mark, then the branch.
std::u16string ganzhi(const Pillar& pillar, bool classical) {
    // Only the stem follows the notation; the branch is written the same either way.
    std::u16string text(stemText(pillar.stem, classical));
    text += branchText(pillar.branch);
    return text;
}

// What a relation joins: the stems for 干合, the branches otherwise.
std::u16string_view relationChar(RelationKind kind, const Pillar& pillar, bool classical) {
    return kind == RelationKind::StemCombination ? stemText(pillar.stem, classical) : branchText(pillar.branch);
}

// The characters of each joined pillar in the relation's stored order, with nothing between them;
// only the first relation.count entries of relation.pillars are read.
std::u16string relationChars(const FullChart& chart, const PillarRelation& relation, bool classical) {
    std::u16string chars;
    for (int i = 0; i < relation.count; ++i)
        chars += relationChar(relation.kind, pillarOf(chart, relation.pillars[static_cast<std::size_t>(i)]), classical);
    return chars;
}

// The pillars' names joined by `joint`: "+" in the records, "・" in the tables.
std::u16string relationPillars(const PillarRelation& relation, std::u16string_view joint) {
    std::u16string names;
    for (int i = 0; i < relation.count; ++i) {
        if (i > 0) names += joint;
        names += pillarName(relation.pillars[static_cast<std::size_t>(i)]);
    }
    return names;
}

std::u16string mutualChars(const FullChart& chart, const FullChart& partner, const MutualRelation& relation,
                           bool classical) {
    // The first character comes from this chart's pillar and the second from the partner's, in
    // that order.
    std::u16string chars(relationChar(relation.kind, pillarOf(chart, relation.first), classical));
    chars += relationChar(relation.kind, pillarOf(partner, relation.second), classical);
    return chars;
}

// A section's heading, a blank line before every one but the first.
void addHeading(std::u16string& out, std::u16string_view heading) {
    // out is empty only before the first heading, so every later section is set off by one blank
    // line.
    if (!out.empty()) out += u'\n';
    out += heading;
    out += u'\n';
}

// Without an hour, the last pillar is left out of the per-pillar loops, so the hour pillar must be
// the last index.
int knownPillars(const FullChart& chart) { return chart.hourKnown ? PillarCount : PillarCount - 1; }

// The cells of one line, joined by `separator` and ended by `end`.
void addLine(std::u16string& out, std::initializer_list<std::u16string_view> cells, char16_t separator,
             std::u16string_view end) {
    bool first = true;
    for (const std::u16string_view cell : cells) {
        if (!first) out += separator;
        out += cell;
        first = false;
    }
    out += end;
}

// Name and count pairs all joined by `separator`. In a record the whole string goes in as one
// cell, so its commas become field separators of the same line.
std::u16string elementCells(const ElementCounts& counts, char16_t separator) {
    std::u16string cells;
    for (std::size_t e = 0; e < counts.size(); ++e) {
        if (e > 0) cells += separator;
        cells += ElementNames[e];
        cells += separator;
        cells += decimalText(counts[e]);
    }
    return cells;
}

// A negative value means "none" and is written as `empty`: nothing in the records, "-" in the
// tables.
std::u16string numberOrEmpty(int value, std::u16string_view empty) {
    return value < 0 ? std::u16string(empty) : decimalText(value);
}

}  // namespace

std::string fullChartCsv(const FullChart& chart, bool classical, const FullChart* partner) {
    constexpr std::u16string_view End = u"\r\n";
    std::u16string out;
    const int known = knownPillars(chart);
    for (int at = 0; at < known; ++at) {
        const PillarDetail& detail = chart.details[static_cast<std::size_t>(at)];
        for (int h = 0; h < detail.hiddenCount; ++h) {
            const HiddenStemDetail& hidden = detail.hidden[static_cast<std::size_t>(h)];
            // Fields: pillar, stem, god, first day, last day (empty when the range is open-ended),
            // and 1 or 0 for whether the stem is the one taken.
            addLine(out,
                    {u"蔵干", pillarName(at), stemText(hidden.stem, classical), godText(hidden.god, classical),
                     decimalText(hidden.fromDay), numberOrEmpty(hidden.toDay, u""), hidden.chosen ? u"1" : u"0"},
                    u',', End);
        }
    }
    for (int at = 0; at < known; ++at)
        addLine(out,
                {u"納音", pillarName(at),
                 NayinNames[static_cast<std::size_t>(chart.details[static_cast<std::size_t>(at)].nayin)]},
                u',', End);
    addLine(out, {u"胎元", ganzhi(chart.conception, classical)}, u',', End);
    // Records leave the palaces out when the hour is unknown, while the tables write 時刻不明 in their
    // place.
    if (chart.hourKnown) {
        addLine(out, {u"命宮", ganzhi(chart.lifePalace, classical)}, u',', End);
        addLine(out, {u"身宮", ganzhi(chart.bodyPalace, classical)}, u',', End);
    }
    for (const PillarRelation& relation : chart.relations)
        addLine(out,
                {u"関係", RelationKindNames[static_cast<std::size_t>(relation.kind)], relationPillars(relation, u"+"),
                 relationChars(chart, relation, classical)},
                u',', End);
    addLine(out, {u"五行", elementCells(chart.visibleElements, u',')}, u',', End);
    addLine(out, {u"五行蔵干", elementCells(chart.elementsWithHidden, u',')}, u',', End);
    std::u16string energies;
    // Runs over every pillar, the hour's too when it is unknown, giving "name,energy," pairs and
    // then 合計 with the total. A negative energy leaves its field empty.
    for (int at = 0; at < PillarCount; ++at) {
        energies += pillarName(at);
        energies += u',';
        energies += numberOrEmpty(chart.energies[static_cast<std::size_t>(at)], u"");
        energies += u',';
    }
    addLine(out, {u"十二運エネルギー", energies + u"合計," + decimalText(chart.energyTotal)}, u',', End);
    // Recomputed from both charts' pillars; each relation gives one record, with this chart's
    // pillar first.
    if (partner)
        for (const MutualRelation& relation : mutualRelations(chart.pillars, partner->pillars))
            addLine(out,
                    {u"相互", RelationKindNames[static_cast<std::size_t>(relation.kind)], pillarName(relation.first),
                     pillarName(relation.second), mutualChars(chart, *partner, relation, classical)},
                    u',', End);
    return encodeUtf8(out);
}

std::string fullChartText(const FullChart& chart, bool classical, const FullChart* partner) {
    constexpr std::u16string_view End = u"\n";
    constexpr char16_t Tab = u'\t';
    std::u16string out;
    const int known = knownPillars(chart);

    addHeading(out, u"【蔵干】");
    // The god column's heading follows the notation, as godText does in the rows below.
    addLine(out, {u"柱", u"蔵干", classical ? u"通変星" : u"アルファベット星", u"節入りからの日数", u"採用"}, Tab, End);
    for (int at = 0; at < known; ++at) {
        const PillarDetail& detail = chart.details[static_cast<std::size_t>(at)];
        for (int h = 0; h < detail.hiddenCount; ++h) {
            const HiddenStemDetail& hidden = detail.hidden[static_cast<std::size_t>(h)];
            // An open-ended range ends in "日～" after its first day. With fromDay 7 and toDay 13
            // the cell is "7～13日"; with toDay -1 it is "7日～".
            const std::u16string days = hidden.toDay < 0
                                            ? decimalText(hidden.fromDay) + u"日～"
                                            : decimalText(hidden.fromDay) + u"～" + decimalText(hidden.toDay) + u"日";
            addLine(out,
                    {pillarName(at), stemText(hidden.stem, classical), godText(hidden.god, classical), days,
                     hidden.chosen ? u"○" : u""},
                    Tab, End);
        }
    }

    addHeading(out, u"【納音】");
    addLine(out, {u"柱", u"干支", u"納音"}, Tab, End);
    for (int at = 0; at < known; ++at)
        addLine(out,
                {pillarName(at), ganzhi(pillarOf(chart, at), classical),
                 NayinNames[static_cast<std::size_t>(chart.details[static_cast<std::size_t>(at)].nayin)]},
                Tab, End);

    addHeading(out, u"【胎元・命宮・身宮】");
    addLine(out, {u"胎元", ganzhi(chart.conception, classical)}, Tab, End);
    addLine(out, {u"命宮", chart.hourKnown ? ganzhi(chart.lifePalace, classical) : u"時刻不明"}, Tab, End);
    addLine(out, {u"身宮", chart.hourKnown ? ganzhi(chart.bodyPalace, classical) : u"時刻不明"}, Tab, End);

    addHeading(out, u"【干支の関係】");
    addLine(out, {u"関係", u"柱", u"干支"}, Tab, End);
    // A section is never left with only its heading; "なし" stands in when there are no relations.
    if (chart.relations.empty()) addLine(out, {u"なし"}, Tab, End);
    for (const PillarRelation& relation : chart.relations)
        addLine(out,
                {RelationKindNames[static_cast<std::size_t>(relation.kind)], relationPillars(relation, u"・"),
                 relationChars(chart, relation, classical)},
                Tab, End);

    addHeading(out, u"【五行】");
    // The names line starts with a tab so that the element names sit over the counts, under an
    // empty label cell.
    std::u16string names, visible(u"干支"), withHidden(u"蔵干を含む");
    for (std::size_t e = 0; e < ElementNames.size(); ++e) {
        names += Tab + std::u16string(ElementNames[e]);
        visible += Tab + decimalText(chart.visibleElements[e]);
        withHidden += Tab + decimalText(chart.elementsWithHidden[e]);
    }
    // Each line is passed as one cell, so addLine adds only the line end.
    for (const std::u16string_view line :
         {std::u16string_view(names), std::u16string_view(visible), std::u16string_view(withHidden)})
        addLine(out, {line}, Tab, End);

    addHeading(out, u"【十二運エネルギー】");
    addLine(out, {u"柱", u"十二運", u"エネルギー"}, Tab, End);
    // Every pillar gets a line. Its stage shows only where the pillar is known, and the one at
    // index 3 carries the note that it is not in the total. energyTotal itself comes from the
    // chart as given.
    for (int at = 0; at < PillarCount; ++at) {
        const auto i = static_cast<std::size_t>(at);
        addLine(out,
                {pillarName(at), at < known ? stageText(chart.stages[i]) : u"時刻不明",
                 numberOrEmpty(chart.energies[i], u"-"), at == 3 ? u"（合計に含めない）" : u""},
                Tab, End);
    }
    addLine(out, {u"合計", decimalText(chart.energyTotal), EnergyBandNames[static_cast<std::size_t>(chart.energyBand)]},
            Tab, End);

    // The partner section appears only with a partner, and "なし" shows when the two charts share no
    // relation.
    if (partner) {
        addHeading(out, u"【相手との関係】");
        addLine(out, {u"関係", u"本人", u"相手", u"干支"}, Tab, End);
        const std::vector<MutualRelation> relations = mutualRelations(chart.pillars, partner->pillars);
        if (relations.empty()) addLine(out, {u"なし"}, Tab, End);
        for (const MutualRelation& relation : relations)
            addLine(out,
                    {RelationKindNames[static_cast<std::size_t>(relation.kind)], pillarName(relation.first),
                     pillarName(relation.second), mutualChars(chart, *partner, relation, classical)},
                    Tab, End);
    }
    // Built in UTF-16 throughout and encoded once here, as fullChartCsv does.
    return encodeUtf8(out);
}

}  // namespace kazane::cli
