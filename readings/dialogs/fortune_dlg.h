// CFortuneDlg: the fortune reading (運勢), dialog template 138, opened by the readings list's
// entry 1. It builds its texts once when it opens and changes nothing in the rows.
#pragma once

#include <QFont>

#include "engine/records.h"
#include "platform/dialog.h"
#include "readings/fortune.h"

namespace kazane {

class CFortuneDlg : public platform::Dialog {
public:
    CFortuneDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnOK() override {}  // Enter leaves the reading open

private:
    ChartRows rows_;
    QFont readingFont_;  // 16 points of the display face
    FortuneTexts texts_;
};

}  // namespace kazane
