// SPDX-License-Identifier: GPL-3.0-or-later
// CLoveDlg: the love reading (恋愛), dialog template 136, opened by the readings list's
// entry 2. It builds its texts once when it opens and changes nothing in the rows.
#pragma once

#include "readings/dialogs/reading_dialog_base.h"
#include "readings/love.h"

namespace kazane {

class CLoveDlg : public ReadingDialogBase {
public:
    CLoveDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;

private:
    LoveTexts texts_;
};

}  // namespace kazane
