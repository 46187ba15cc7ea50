// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: a birth date chosen in a row of the main window as the user
// chooses it, and the row's lists as they show it.
#pragma once

#include <QComboBox>
#include <QStringList>

#include "gui_test_support.h"
#include "mainwindow/kazane_dlg.h"
#include "resources/main_window_template.h"

namespace kazane::testing {

// The era (or century), year, month and day by their texts, and the hour list's entry.
inline void enterDate(CKazaneDlg& window, int row, const QString& era, const QString& year, const QString& month,
                      const QString& day, int hourIndex) {
    const auto& ids = resources::RowControls[row];
    choose(window.comboBox(ids.era), era);
    choose(window.comboBox(ids.year), year);
    choose(window.comboBox(ids.month), month);
    choose(window.comboBox(ids.day), day);
    window.comboBox(ids.hour)->setCurrentIndex(hourIndex);
}

// Era, year, month, day and hour as the row's lists show them.
inline QStringList dateShown(const CKazaneDlg& window, int row) {
    const auto& ids = resources::RowControls[row];
    return {window.comboBox(ids.era)->currentText(), window.comboBox(ids.year)->currentText(),
            window.comboBox(ids.month)->currentText(), window.comboBox(ids.day)->currentText(),
            window.comboBox(ids.hour)->currentText()};
}

}  // namespace kazane::testing
