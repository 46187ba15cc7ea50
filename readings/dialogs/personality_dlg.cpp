// SPDX-License-Identifier: GPL-3.0-or-later
// The personality reading's dialog: fonts, the texts of both rows and the upper-only hiding.
#include "readings/dialogs/personality_dlg.h"

#include "resources/personality_template.h"

namespace kazane {

using namespace resources;

CPersonalityDlg::CPersonalityDlg(QWidget* parent, const ChartRows& rows)
    : ReadingDialogBase(PersonalityTemplate, parent, rows) {}

// Sets the fonts before the texts. The label font is applied only when start-up found a preferred
// face; the reading font is always applied. The texts are built from the rows the dialog copied
// when it was made, so later changes in the main window do not reach an open dialog.
bool CPersonalityDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel, IdcPersonalityUpperPage, IdcPersonalityLowerPage,
                  IdcPersonalityUpperStarLabel, IdcPersonalityLowerStarLabel});
    setReadingFont({IdcPersonalityUpperTitle, IdcPersonalityLowerTitle, IdcPersonalityUpperStar,
                    IdcPersonalityLowerStar, IdcPersonalityUpperType, IdcPersonalityLowerType});

    // texts_ must be filled before UpdateData(false), because DoDataExchange reads it to fill the
    // controls. In upper-only mode the lower star label is hidden through lowerLabelShown.
    texts_ = buildPersonalityTexts(rows_);
    showControl(IdcPersonalityLowerStarLabel, texts_.lowerLabelShown);
    UpdateData(false);
    return true;
}

// Pairs each row's four control ids with the four strings of texts_.rows, index 0 being the upper
// row and 1 the lower. UpdateData(false) uses this to move the strings into the controls.
void CPersonalityDlg::DoDataExchange(platform::DataExchange& exchange) {
    struct RowIds {
        int title, star, page, type;
    };
    const RowIds ids[2] = {
        {IdcPersonalityUpperTitle, IdcPersonalityUpperStar, IdcPersonalityUpperPage, IdcPersonalityUpperType},
        {IdcPersonalityLowerTitle, IdcPersonalityLowerStar, IdcPersonalityLowerPage, IdcPersonalityLowerType},
    };
    for (std::size_t row = 0; row < 2; ++row) {
        exchange.text(ids[row].title, texts_.rows[row].title);
        exchange.text(ids[row].star, texts_.rows[row].starLabel);
        exchange.text(ids[row].page, texts_.rows[row].page);
        exchange.text(ids[row].type, texts_.rows[row].typeText);
    }
}

}  // namespace kazane
