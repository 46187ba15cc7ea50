// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the person book: its window from the window menu, and the rows
// loaded from it and read for it.
#include "mainwindow/book_window.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/window_placement.h"

namespace kazane {

void CKazaneDlg::showPersonBook() {
    if (!bookWindow_) bookWindow_ = CBookWindow::open(this, defaultBookPath());
    if (bookWindow_) platform::bringToFront(bookWindow_);
}

void CKazaneDlg::loadRow(int row, const BirthInput& input, std::int64_t personId) {
    if (!UpdateData(true)) return;
    rows_.inputs[static_cast<std::size_t>(row)] = input;
    rowPersonIds_[static_cast<std::size_t>(row)] = personId;
    fillYearList(row);
    fillDayList(row);
    UpdateData(false);
    computeCharts();
}

bool CKazaneDlg::readRow(int row, BirthInput& input) {
    if (!UpdateData(true)) return false;
    input = rows_.inputs[static_cast<std::size_t>(row)];
    // Another period chosen in the hour list since the minute was given: the minute no longer holds.
    if (input.birth.details.clockMinute >= 0 &&
        hourIndexOfMinute(input.birth.details.clockMinute) != input.birth.hourIndex)
        input.birth.details.clockMinute = -1;
    return true;
}

}  // namespace kazane
