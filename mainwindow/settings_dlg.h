// SPDX-License-Identifier: GPL-3.0-or-later
// CSettingsDlg, "設定": the conventions the charts are computed under (one list each, from their
// table) and the paper printed on, kept in the profile's Options section.
#pragma once

#include <string_view>
#include <vector>

#include <QDialog>

#include "platform/profile.h"

class QComboBox;

namespace kazane {

using platform::loadChartSettings;
using platform::saveChartSettings;

class CSettingsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CSettingsDlg(QWidget* parent = nullptr);

    // The choices shown; accept() writes them and the paper to the profile.
    ChartSettings chosen() const;
    void accept() override;

    // The list of a convention by its key (term-rule); nullptr when there is none.
    QComboBox* conventionList(std::string_view key) const;
    QComboBox* paperList() const { return paper_; }

private:
    std::vector<QComboBox*> conventions_;  // in the order of the table
    QComboBox* paper_;
};

}  // namespace kazane
