// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison of conventions as a table of columns and as records.
#include "cli/compare_output.h"

#include <algorithm>
#include <vector>

#include "chartfile/utf8.h"
#include "engine/notation.h"
#include "texts/comparison_text.h"

namespace kazane::cli {
namespace {

// Turns a column or row index into a vector subscript; callers pass only indices from zero up to a
// container's size.
constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The columns a text takes on a terminal, a wide character two.
std::size_t columnsOf(std::u16string_view text) {
    // Counts UTF-16 code units, each at or above U+2E80 as two columns and any other as one, so
    // u"年柱" takes 4 columns and u"12" takes 2.
    std::size_t width = 0;
    for (const char16_t c : text) width += c >= 0x2E80 ? 2 : 1;
    return width;
}

// One line of the table: the mark, the label, the columns' texts and what follows them.
struct TableLine {
    // A marked line starts with "* " and an unmarked one with two spaces, so the labels line up
    // either way.
    bool marked = false;
    std::u16string label;
    std::vector<std::u16string> cells;
    // Text written after the last column; empty on every line but those of a differing cell.
    std::u16string after;
};

// Which cells get a line is decided by the first column's chart alone: its hourIndex and
// withStartAge. The comparison must therefore hold at least one column.
std::vector<ComparedCell> cellsOf(const ConventionComparison& comparison) {
    const ComparedChart& chart = comparison.columns.front().chart;
    return comparedCells(chart.hourIndex != 0, chart.withStartAge);
}

// Linear search for the first difference recorded for the cell; null when the cell is the same in
// every column.
const CellDifference* differenceOf(const ConventionComparison& comparison, ComparedCell cell) {
    for (const CellDifference& difference : comparison.differences)
        if (difference.cell == cell) return &difference;
    return nullptr;
}

}  // namespace

std::string comparisonText(const std::string& birthLine, const Birth& birth, const ConventionComparison& comparison,
                           bool classical) {
    const int columnCount = static_cast<int>(comparison.columns.size());
    std::vector<TableLine> lines;
    // The first line has no label, only the numbers 1 to N over the columns.
    TableLine numbers;
    for (int column = 0; column < columnCount; ++column) numbers.cells.push_back(decimalText(column + 1));
    lines.push_back(numbers);
    for (std::size_t row = 0; row < comparison.deciding.size(); ++row) {
        TableLine heading;
        for (int column = 0; column < columnCount; ++column) {
            const ColumnConvention convention = columnConventions(comparison, column)[row];
            // Every column of a row gives the same row of columnConventions, so the title set by
            // the last one stands as the label.
            heading.label = convention.title;
            heading.cells.push_back(convention.choices);
        }
        lines.push_back(heading);
    }
    for (const ComparedCell cell : cellsOf(comparison)) {
        TableLine line;
        line.label = comparedCellLabel(cell);
        for (int column = 0; column < columnCount; ++column)
            line.cells.push_back(comparedCellText(comparison.columns[at(column)].chart, cell,
                                                  columnUnit(comparison, column), classical));
        // A differing cell is marked and followed by "← " and the titles of the conventions that
        // decide it.
        if (const CellDifference* difference = differenceOf(comparison, cell)) {
            line.marked = true;
            line.after = u"← " + decidingTitles(*difference);
        }
        lines.push_back(line);
    }

    // Each column as wide as its widest text, two spaces apart.
    std::size_t labelWidth = 0;
    // Widths are taken over every line, numbers and convention headings included, so a long choice
    // name widens its column for the cells too.
    std::vector<std::size_t> widths(at(columnCount), 0);
    for (const TableLine& line : lines) {
        labelWidth = std::max(labelWidth, columnsOf(line.label));
        for (int column = 0; column < columnCount; ++column)
            widths[at(column)] = std::max(widths[at(column)], columnsOf(line.cells[at(column)]));
    }
    std::u16string text;
    for (const TableLine& line : lines) {
        std::u16string out = line.marked ? u"* " : u"  ";
        // Never negative: labelWidth is the largest label width, so the padding is at least zero.
        out += line.label + std::u16string(labelWidth - columnsOf(line.label), u' ');
        for (int column = 0; column < columnCount; ++column) {
            const std::u16string& cell = line.cells[at(column)];
            out += u"  " + cell + std::u16string(widths[at(column)] - columnsOf(cell), u' ');
        }
        if (!line.after.empty()) out += u"  " + line.after;
        while (!out.empty() && out.back() == u' ') out.pop_back();
        text += out + u"\n";
    }
    text += u"\n";
    for (const std::u16string& sentence : comparisonSentences(birth, comparison, classical)) text += sentence + u"\n";
    // birthLine is already UTF-8 and is joined as is; only the table and the sentences are encoded
    // here.
    return birthLine + "\n" + encodeUtf8(text);
}

std::string comparisonCsv(const Birth& birth, const ConventionComparison& comparison, bool classical) {
    std::u16string out;
    // The combinations by column, each column's in the table's order.
    std::vector<int> order(comparison.combinations.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return comparison.combinations[at(a)].column < comparison.combinations[at(b)].column;
    });
    for (const int index : order) {
        const ComparedCombination& combination = comparison.combinations[at(index)];
        const ComparedChart& compared = comparison.columns[at(combination.column)].chart;
        const PersonChart& chart = compared.chart;
        const FourPillars& p = chart.pillars;
        out +=
            u"流派," + decimalText(combination.column + 1) + u"," + decodeUtf8(conventionWords(combination.settings));
        for (const Pillar* pillar : {&p.year, &p.month, &p.day, &p.hour})
            out += u"," + ganzhiText(pillar->stem, pillar->branch, classical);
        for (const Pillar* pillar : {&p.year, &p.month, &p.day, &p.hour})
            out += u"," + std::u16string(stemText(pillar->hidden, classical));
        // The LUCK field stays empty when the chart has no start age.
        out += u",";
        if (compared.withStartAge) out += startAgeRecord(compared.start, combination.unit);
        // Eight gods in the order year stem, year hidden, month stem, month hidden, day stem, day
        // hidden, hour stem, hour hidden. The day stem's place takes -1 rather than a field of the
        // chart.
        for (const TenGod god : {chart.yearStemGod, chart.yearHiddenGod, chart.monthStemGod, chart.monthHiddenGod, -1,
                                 chart.dayHiddenGod, chart.hourStemGod, chart.hourHiddenGod})
            out += u"," + std::u16string(godText(god, classical));
        for (const Stage stage : {chart.yearStage, chart.monthStage, chart.dayStage, chart.hourStage})
            out += u"," + std::u16string(stageText(stage));
        out += u"\r\n";
    }
    // One record per differing cell. It holds the value of every column, not just the columns that
    // differ, as in "1=甲子;2=乙丑".
    for (const CellDifference& difference : comparison.differences) {
        out += u"差," + comparedCellLabel(difference.cell) + u",";
        for (std::size_t column = 0; column < comparison.columns.size(); ++column) {
            const int index = static_cast<int>(column);
            const ComparedChart& chart = comparison.columns[column].chart;
            const StartAgeUnit unit = columnUnit(comparison, index);
            out += (column > 0 ? u";" : u"") + decimalText(index + 1) + u"=";
            // The start age in the form of the LUCK field.
            if (difference.cell.kind != ComparedCellKind::StartAge)
                out += comparedCellText(chart, difference.cell, unit, classical);
            else if (chart.withStartAge)
                out += startAgeRecord(chart.start, unit);
        }
        out += u"\r\n";
    }
    for (const std::u16string& sentence : comparisonSentences(birth, comparison, classical))
        out += u"説明," + sentence + u"\r\n";
    return encodeUtf8(out);
}

}  // namespace kazane::cli
