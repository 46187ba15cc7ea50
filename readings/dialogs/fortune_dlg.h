// SPDX-License-Identifier: GPL-3.0-or-later
// CFortuneDlg: the fortune reading (運勢), dialog template 138, opened by the readings list's
// entry 1. It builds its texts once when it opens and changes nothing in the rows.
#pragma once

#include "readings/dialogs/reading_dialog_base.h"
#include "readings/fortune.h"

namespace kazane {

class CFortuneDlg : public ReadingDialogBase {
public:
    CFortuneDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;

private:
    FortuneTexts texts_;
};

}  // namespace kazane
