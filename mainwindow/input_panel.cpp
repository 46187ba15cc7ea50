// SPDX-License-Identifier: GPL-3.0-or-later
// The input rows: the year list follows the era or century, the day list follows the month,
// upper-only mode locks the lower row, and the swap button exchanges the two rows.
#include "mainwindow/kazane_dlg.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>

#include "engine/calendar.h"
#include "mainwindow/input_lists.h"
#include "resources/main_window_template.h"

namespace kazane {

using resources::RowControls;

int CKazaneDlg::fillYearList(int row) {
    const BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    eraIsJapanese_[static_cast<std::size_t>(row)] = input.eraIndex < FirstCenturyEra;
    QComboBox* years = comboBox(RowControls[row].year);
    years->clear();
    years->addItems(yearListTexts(input.eraIndex));
    return years->count();
}

void CKazaneDlg::fillDayList(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    QComboBox* dayList = comboBox(RowControls[row].day);
    dayList->clear();
    dayList->addItems(dayListTexts(gregorianYear(input), input.monthIndex));
    clampDayToMonth(input);
}

void CKazaneDlg::eraChanged(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    const int previousEra = input.eraIndex;
    if (!UpdateData(true)) {
        comboBox(RowControls[row].era)->setCurrentIndex(previousEra);
        input.eraIndex = previousEra;
        return;
    }
    fillYearList(row);
    input.yearIndex = yearIndexForEra(previousEra, input.yearIndex, input.eraIndex);
    recheckBirth(input);
    UpdateData(false);
}

bool CKazaneDlg::readControlsAfterChoice(int comboId, int& member) {
    const int previous = member;
    if (UpdateData(true)) return true;
    comboBox(comboId)->setCurrentIndex(previous);
    member = previous;
    return false;
}

void CKazaneDlg::monthChanged(int row) {
    if (!readControlsAfterChoice(RowControls[row].month, rows_.inputs[static_cast<std::size_t>(row)].monthIndex))
        return;
    fillDayList(row);
    recheckBirth(rows_.inputs[static_cast<std::size_t>(row)]);
    UpdateData(false);
}

bool CKazaneDlg::readControlsAfterClick(int checkBoxId) {
    if (UpdateData(true)) return true;
    QCheckBox* box = checkBox(checkBoxId);
    box->setChecked(!box->isChecked());
    return false;
}

void CKazaneDlg::upperOnlyClicked() {
    if (!readControlsAfterClick(resources::IdcUpperOnly)) return;
    enableLowerRow(!rows_.upperOnly);
    if (chartComputed_ && UpdateData(true)) showCharts();
}

void CKazaneDlg::enableLowerRow(bool enabled) {
    const auto& lower = RowControls[1];
    for (int id :
         {lower.name, lower.era, lower.year, lower.month, lower.day, lower.hour, lower.details, resources::IdcSwap})
        enableControl(id, enabled);
    for (QAction* command : lowerRowCommands_) command->setEnabled(enabled);
}

void CKazaneDlg::swapRows() {
    if (!UpdateData(true)) return;
    std::swap(rows_.inputs[0], rows_.inputs[1]);  // era, year, month, day, hour and name
    std::swap(rowPersonIds_[0], rowPersonIds_[1]);
    fillYearList(0);
    fillYearList(1);
    fillDayList(0);
    fillDayList(1);
    UpdateData(false);
    computeCharts();
}

}  // namespace kazane
