// SPDX-License-Identifier: GPL-3.0-or-later
// CSettingsDlg, "設定": how the birth details are used (the term decision, the day change,
// local solar time) and the paper printed on, kept in the profile's Options section.
#pragma once

#include <QDialog>

#include "engine/birth_details.h"

class QComboBox;

namespace kazane {

// The settings the profile holds; anything unknown or missing is the default.
ChartSettings loadChartSettings();
bool saveChartSettings(const ChartSettings& settings);

class CSettingsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CSettingsDlg(QWidget* parent = nullptr);

    // The choices shown; accept() writes them and the paper to the profile.
    ChartSettings chosen() const;
    void accept() override;

    QComboBox* termRuleList() const { return termRule_; }
    QComboBox* dayChangeList() const { return dayChange_; }
    QComboBox* solarTimeList() const { return solarTime_; }
    QComboBox* paperList() const { return paper_; }

private:
    QComboBox* termRule_;
    QComboBox* dayChange_;
    QComboBox* solarTime_;
    QComboBox* paper_;
};

}  // namespace kazane
