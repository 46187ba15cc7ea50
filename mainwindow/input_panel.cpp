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

// The era comes from dateListsOf, so the list holds the years of the era that DoDataExchange will
// select.
int CKazaneDlg::fillYearList(int row) {
    const BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    QComboBox* years = comboBox(RowControls[row].year);
    years->clear();
    years->addItems(yearListTexts(dateListsOf(input.birth).era));
    return years->count();
}

void CKazaneDlg::fillDayList(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    QComboBox* dayList = comboBox(RowControls[row].day);
    dayList->clear();
    // The days follow the row's current year and month. clampDayToMonth is then applied so the
    // birth's day fits the rebuilt list.
    dayList->addItems(dayListTexts(input.birth.year, input.birth.month));
    clampDayToMonth(input.birth);
}

void CKazaneDlg::eraChanged(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    // Taken before the read: UpdateData(true) overwrites the birth with the new era and the old
    // year index. yearIndexForEra needs the old era and index.
    const DateLists before = dateListsOf(input.birth);
    if (!readDateAfterChoice(row)) return;
    // The year list changes with the era: the year kept is the one yearIndexForEra gives.
    DateLists lists = dateListsOf(input.birth);
    // The era is read straight from its list. The old year index may not fit the new era, so the
    // year comes from yearIndexForEra.
    lists.era = comboBox(RowControls[row].era)->currentIndex();
    lists.year = yearIndexForEra(before.era, before.year, lists.era);
    input.birth = birthOfLists(lists, input.birth);
    // Rebuilt after the birth changed, so it offers the new era's years before UpdateData(false)
    // selects one.
    fillYearList(row);
    recheckBirth(input);
    UpdateData(false);
}

bool CKazaneDlg::readControlsAfterChoice(int comboId, int& member) {
    // Saved first, because a failed UpdateData(true) may already have written the member. Both the
    // list and the member are put back.
    const int previous = member;
    if (UpdateData(true)) return true;
    comboBox(comboId)->setCurrentIndex(previous);
    member = previous;
    return false;
}

bool CKazaneDlg::readDateAfterChoice(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    const Birth previous = input.birth;
    if (UpdateData(true)) return true;
    // A failed read may have changed the row's birth part way. Restoring it and pushing it back
    // also resets its lists.
    input.birth = previous;
    UpdateData(false);
    return false;
}

void CKazaneDlg::monthChanged(int row) {
    if (!readDateAfterChoice(row)) return;
    fillDayList(row);
    recheckBirth(rows_.inputs[static_cast<std::size_t>(row)]);
    UpdateData(false);
}

bool CKazaneDlg::readControlsAfterClick(int checkBoxId) {
    if (UpdateData(true)) return true;
    QCheckBox* box = checkBox(checkBoxId);
    // The box has already toggled itself when clicked fires, so a failed read toggles it back.
    box->setChecked(!box->isChecked());
    return false;
}

void CKazaneDlg::upperOnlyClicked() {
    if (!readControlsAfterClick(resources::IdcUpperOnly)) return;
    enableLowerRow(!rows_.upperOnly);
    // Shown charts are redrawn for the new mode: the lower cells empty or filled again.
    if (chartComputed_ && UpdateData(true)) showCharts();
}

void CKazaneDlg::enableLowerRow(bool enabled) {
    const auto& lower = RowControls[1];
    for (int id :
         {lower.name, lower.era, lower.year, lower.month, lower.day, lower.hour, lower.details, resources::IdcSwap})
        enableControl(id, enabled);
    // The menu commands that act on the lower row are greyed along with its controls.
    for (QAction* command : lowerRowCommands_) command->setEnabled(enabled);
}

void CKazaneDlg::swapRows() {
    if (!UpdateData(true)) return;
    std::swap(rows_.inputs[0], rows_.inputs[1]);  // the names and the births
    // Swapped with the rows, so each row keeps its link to the person of the book.
    std::swap(rowPersonIds_[0], rowPersonIds_[1]);
    // Both rows' year and day lists are rebuilt, since their eras and months may differ.
    // UpdateData(false) then selects them, and the charts are computed anew.
    fillYearList(0);
    fillYearList(1);
    fillDayList(0);
    fillDayList(1);
    UpdateData(false);
    computeCharts();
}

}  // namespace kazane
