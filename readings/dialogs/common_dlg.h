// SPDX-License-Identifier: GPL-3.0-or-later
// CCommonDlg, the topic readings (結婚, SEX, 適業, 財運, 健康, 人間関係): one dialog whose topic
// is the readings list's selection when it opens.
#pragma once

#include "readings/dialogs/reading_dialog_base.h"
#include "readings/topics.h"

namespace kazane {

class CCommonDlg : public ReadingDialogBase {
public:
    CCommonDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;

private:
    TopicReading reading_;
};

}  // namespace kazane
