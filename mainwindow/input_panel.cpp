// The input rows: the year list follows the era or century, the day list follows the month,
// upper-only mode locks the lower row, and the swap button exchanges the two rows.
#include "mainwindow/kazane_dlg.h"

#include <utility>

#include <QCheckBox>
#include <QComboBox>

#include "engine/calendar.h"
#include "resources/main_window_template.h"

namespace kazane {

using resources::RowControls;

namespace {

constexpr int JapaneseEraCount = 5;  // 明治 … 令和 come first in EraTable, then the centuries

// The length of the day list: February follows the year, the other months are fixed.
int dayListLength(int year, int monthIndex) { return daysInMonth(year, monthIndex + 1); }

}  // namespace

int CKazaneDlg::fillYearList(int row) {
    const BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    const bool japanese = input.eraIndex < JapaneseEraCount;
    eraIsJapanese_[static_cast<std::size_t>(row)] = japanese;
    const int count = EraTable[static_cast<std::size_t>(input.eraIndex)].yearsOffered;

    QComboBox* years = comboBox(RowControls[row].year);
    years->clear();
    for (int i = 0; i < count; ++i) {
        if (japanese)
            years->addItem(i == 0 ? QStringLiteral("元") : QString::number(i + 1));
        else
            years->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    return count;
}

void CKazaneDlg::fillDayList(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    const int days = dayListLength(gregorianYear(input), input.monthIndex);
    QComboBox* dayList = comboBox(RowControls[row].day);
    dayList->clear();
    for (int day = 1; day <= days; ++day) dayList->addItem(QString::number(day));
    clampDayToMonth(input);
}

void CKazaneDlg::eraChanged(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    const int previousEra = input.eraIndex;
    const bool wasJapanese = eraIsJapanese_[static_cast<std::size_t>(row)];
    if (!UpdateData(true)) {
        comboBox(RowControls[row].era)->setCurrentIndex(previousEra);
        input.eraIndex = previousEra;
        return;
    }
    const int count = fillYearList(row);
    const bool isJapanese = eraIsJapanese_[static_cast<std::size_t>(row)];

    // Keep the Gregorian year when the new era or century offers it; otherwise keep the
    // digits (era year N ↔ two-digit year N). Era to era and century to century keep the index.
    const int previousBase = EraTable[static_cast<std::size_t>(previousEra)].baseYear;
    const int newBase = EraTable[static_cast<std::size_t>(input.eraIndex)].baseYear;
    const int absolute = previousBase + input.yearIndex;
    if (wasJapanese && !isJapanese) {
        input.yearIndex = (absolute >= newBase && absolute <= newBase + 99) ? absolute - newBase : input.yearIndex + 1;
    } else if (!wasJapanese && isJapanese) {
        if (absolute >= newBase && absolute <= newBase + count - 1)
            input.yearIndex = absolute - newBase;
        else if (input.yearIndex > 0)
            input.yearIndex -= 1;
    }
    if (input.yearIndex >= count) input.yearIndex = count - 1;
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
    fillYearList(0);
    fillYearList(1);
    fillDayList(0);
    fillDayList(1);
    UpdateData(false);
    computeCharts();
}

}  // namespace kazane
