// CPersonalityDlg: the personality reading (性格), dialog template 132, opened by the readings
// list's entry 0. It builds its texts once when it opens and changes nothing in the rows.
#pragma once

#include <QFont>

#include "engine/records.h"
#include "platform/dialog.h"
#include "readings/personality.h"

namespace kazane {

class CPersonalityDlg : public platform::Dialog {
public:
    CPersonalityDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnOK() override {}  // Enter leaves the reading open

private:
    ChartRows rows_;
    QFont readingFont_;  // 16 points of the display face
    PersonalityTexts texts_;
};

}  // namespace kazane
