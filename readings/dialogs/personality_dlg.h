// SPDX-License-Identifier: GPL-3.0-or-later
// CPersonalityDlg: the personality reading (性格), dialog template 132, opened by the readings
// list's entry 0. It builds its texts once when it opens and changes nothing in the rows.
#pragma once

#include "readings/dialogs/reading_dialog_base.h"
#include "readings/personality.h"

namespace kazane {

class CPersonalityDlg : public ReadingDialogBase {
public:
    CPersonalityDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;

private:
    PersonalityTexts texts_;
};

}  // namespace kazane
