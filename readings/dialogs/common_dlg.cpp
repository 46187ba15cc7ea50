// SPDX-License-Identifier: GPL-3.0-or-later
// The topic readings: every text from the topic builder, pushed to the controls once.
#include "readings/dialogs/common_dlg.h"

#include <QLabel>

#include "resources/topic_template.h"

namespace kazane {
namespace {

using namespace resources;

// The label controls of one person's half.
struct RowLabels {
    int first;
    int second;
};

// Sets both labels' texts from the row, then shows or hides each one by its own flag, so a hidden
// label still keeps its text.
void applyLabels(platform::Dialog& dialog, const TopicRow& row, RowLabels ids) {
    dialog.label(ids.first)->setText(QString::fromStdU16String(row.firstLabel));
    dialog.label(ids.second)->setText(QString::fromStdU16String(row.secondLabel));
    dialog.showControl(ids.first, row.firstLabelShown);
    dialog.showControl(ids.second, row.secondLabelShown);
}

}  // namespace

CCommonDlg::CCommonDlg(QWidget* parent, const ChartRows& rows) : ReadingDialogBase(TopicTemplate, parent, rows) {}

bool CCommonDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel, IdcTopicUpperPage, IdcTopicLowerPage, IdcTopicUpperFirstLabel,
                  IdcTopicUpperSecondLabel, IdcTopicLowerFirstLabel, IdcTopicLowerSecondLabel});
    setReadingFont({IdcTopicUpperTitle, IdcTopicLowerTitle, IdcTopicUpperFirstLine, IdcTopicLowerFirstLine,
                    IdcTopicUpperSecondLine, IdcTopicLowerSecondLine});

    // The reading is built once here, from the rows the base holds. It must exist before
    // UpdateData below, because DoDataExchange reads its fields.
    reading_ = topicReading(rows_);
    // With an empty caption, the window title and the four labels stay as the template has them.
    // The titles, pages and lines still go through the exchange.
    if (!reading_.caption.empty()) {
        setWindowTitle(QString::fromStdU16String(reading_.caption));
        applyLabels(*this, reading_.upper, {IdcTopicUpperFirstLabel, IdcTopicUpperSecondLabel});
        applyLabels(*this, reading_.lower, {IdcTopicLowerFirstLabel, IdcTopicLowerSecondLabel});
    }
    // Pushes the reading's texts into the controls through DoDataExchange.
    UpdateData(false);
    return true;
}

// Pairs each title, page and line control with the matching field of the upper or lower half. The
// label controls are set separately, in applyLabels.
void CCommonDlg::DoDataExchange(platform::DataExchange& exchange) {
    exchange.text(IdcTopicUpperTitle, reading_.upper.title);
    exchange.text(IdcTopicLowerTitle, reading_.lower.title);
    exchange.text(IdcTopicUpperPage, reading_.upper.page);
    exchange.text(IdcTopicLowerPage, reading_.lower.page);
    exchange.text(IdcTopicUpperFirstLine, reading_.upper.firstLine);
    exchange.text(IdcTopicLowerFirstLine, reading_.lower.firstLine);
    exchange.text(IdcTopicUpperSecondLine, reading_.upper.secondLine);
    exchange.text(IdcTopicLowerSecondLine, reading_.lower.secondLine);
}

}  // namespace kazane
