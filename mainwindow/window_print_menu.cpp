// SPDX-License-Identifier: GPL-3.0-or-later
// 印刷…, 印刷プレビュー…, PDFに保存… and 画像として保存… of the window menu: the charts recomputed from
// the controls, as the save command does, then printed without a reading.
#include "mainwindow/kazane_dlg.h"

#include <QMenu>

#include "print/print_commands.h"
#include "readings/today.h"

namespace kazane {

void CKazaneDlg::addPrintCommands() {
    windowMenu_->addActions(print::createPrintCommands(this, [this] {
        computeCharts();
        print::PrintJob job{rows_, std::nullopt, today()};
        job.explanations = explanations_;  // printed when the print dialog's 根拠 option is chosen
        return job;
    }));
}

}  // namespace kazane
