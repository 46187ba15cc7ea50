// SPDX-License-Identifier: GPL-3.0-or-later
// "図式作成": both charts computed by the engine and written into the 32 cells, in the
// notation that check box 1019 chooses; the check box also swaps the column headings.
#include "mainwindow/kazane_dlg.h"

#include "birth/row_chart.h"
#include "engine/notation.h"
#include "mainwindow/settings_dlg.h"
#include "resources/main_window_template.h"

namespace kazane {
void CKazaneDlg::computeCharts() {
    if (!UpdateData(true)) return;
    rows_.settings = loadChartSettings();
    // The lower chart is computed in upper-only mode too: clearing the mode shows it at once.
    for (std::size_t row = 0; row < 2; ++row) {
        BirthInput& input = rows_.inputs[row];
        // One check and one computation: what the row no longer holds (a minute outside a period
        // chosen since) goes and its reason leads the notices, as a detail the check dropped on
        // reading does. The chart is kept with its trace, which 根拠 explains.
        chartsOnScreen_[row] = traceRowChart(input, rows_.settings);
        input.birth = chartsOnScreen_[row].input.birth;
        rows_.charts[row] = chartsOnScreen_[row].shown.chart;
        rows_.notices[row] = chartsOnScreen_[row].shown.noticeLine();
    }
    chartComputed_ = true;
    showCharts();
}

void CKazaneDlg::showCharts() {
    for (int row = 0; row < 2; ++row) {
        const auto r = static_cast<std::size_t>(row);
        ChartCells cells;  // all empty: the lower row in upper-only mode
        if (row == 0 || !rows_.upperOnly)
            cells = chartCells(rows_.charts[r], rows_.inputs[r].birth.hourIndex, rows_.stemNotation);
        const std::array<const std::array<std::u16string, PillarCount>*, resources::ChartColumnCount> columns = {
            &cells.basic, &cells.gods, &cells.stages, &cells.stars};
        for (int column = 0; column < resources::ChartColumnCount; ++column)
            for (int pillar = 0; pillar < PillarCount; ++pillar) {
                const auto index =
                    static_cast<std::size_t>(resources::cellId(row, column, pillar) - resources::FirstCellId);
                cells_[index] = QString::fromStdU16String(
                    (*columns[static_cast<std::size_t>(column)])[static_cast<std::size_t>(pillar)]);
            }
    }
    updateCellExplanations();
    showNotices();
    UpdateData(false);
}

void CKazaneDlg::stemNotationClicked() {
    if (!readControlsAfterClick(resources::IdcStemNotation)) return;
    showHeadings();
    if (chartComputed_) showCharts();
    if (comparisonWindow_) comparisonWindow_->refresh();  // 流派比較 follows the notation
}

void CKazaneDlg::showHeadings() {
    for (const auto& pair : resources::HeadingPairs) {
        showControl(pair.defaultNotation, !rows_.stemNotation);
        showControl(pair.classicalNotation, rows_.stemNotation);
    }
}

}  // namespace kazane
