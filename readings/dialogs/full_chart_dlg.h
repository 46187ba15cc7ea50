// SPDX-License-Identifier: GPL-3.0-or-later
// CFullChartDlg: the full chart reading (命式詳細), opened by the readings list's twelfth entry. A page
// per person (the lower one only when it is shown) with the hidden stems, 納音, 胎元・命宮・身宮,
// the relations as sentences and as a picture, the five-element pentagon and the twelve stages'
// energy; with two persons a page 二人の関係 with the relations between their charts.
#pragma once

#include <array>

#include "readings/detail_reading.h"
#include "readings/dialogs/reading_dialog_base.h"

class QTabWidget;

namespace kazane {

class CFullChartDlg : public ReadingDialogBase {
public:
    CFullChartDlg(QWidget* parent, const ChartRows& rows);

    const DetailPerson& person(int row) const { return persons_[static_cast<std::size_t>(row)]; }

protected:
    bool OnInitDialog() override;

private:
    QWidget* buildPage(int row);
    QWidget* buildPairPage();

    std::array<DetailPerson, 2> persons_;
    QTabWidget* tabs_ = nullptr;
};

}  // namespace kazane
