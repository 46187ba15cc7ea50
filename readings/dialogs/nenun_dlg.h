// SPDX-License-Identifier: GPL-3.0-or-later
// CNenUnDlg, the future reading (未来): six years of yearly symbols for each person, drawn as
// pictures under their year and 立春 labels, with a start year the user can move.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QFont>

#include "readings/dialogs/reading_dialog_base.h"
#include "readings/future.h"

namespace kazane {

class CNenUnDlg : public ReadingDialogBase {
public:
    CNenUnDlg(QWidget* parent, const ChartRows& rows);

    int startYear() const { return startYear_; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;
    // Enter applies the typed start year, like "開始年変更"; it never closes the dialog.
    void OnOK() override;
    void paintEvent(QPaintEvent* event) override;
    // The columns of the start year shown.
    std::optional<ReadingSheet> printedSheet() const override { return readingSheet(rows_, startYear_, eraEntered_); }

private:
    void applyStartYear();
    void buildColumns();
    void drawYearSymbols(QPainter& painter, YearSymbolCode code, int frameId);

    int startYear_ = 0;
    bool eraEntered_ = false;
    FutureReading reading_;
    FutureColumns columns_;  // the labels and codes of the six columns
    QFont symbolFont_;       // drawn with only, never given to a control
};

}  // namespace kazane
