// CCommonDlg, the topic readings (結婚, SEX, 適業, 財運, 健康, 人間関係): one dialog whose topic
// is the readings list's selection when it opens.
#pragma once

#include <QFont>

#include "engine/records.h"
#include "platform/dialog.h"
#include "readings/topics.h"

namespace kazane {

class CCommonDlg : public platform::Dialog {
    Q_OBJECT

public:
    CCommonDlg(QWidget* parent, const ChartRows& rows);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnOK() override {}  // Enter leaves the reading open

private:
    const ChartRows rows_;
    TopicReading reading_;
    QFont readingFont_;
};

}  // namespace kazane
