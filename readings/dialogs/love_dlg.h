// CLoveDlg: the love reading (恋愛), dialog template 136, opened by the readings list's
// entry 2. It builds its texts once when it opens and changes nothing in the rows.
#pragma once

#include <QFont>

#include "engine/records.h"
#include "platform/dialog.h"
#include "readings/love.h"

namespace kazane {

class CLoveDlg : public platform::Dialog {
public:
    CLoveDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnOK() override {}  // Enter leaves the reading open

private:
    ChartRows rows_;
    QFont readingFont_;  // 16 points of the display face
    LoveTexts texts_;
};

}  // namespace kazane
