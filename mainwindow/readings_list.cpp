// The readings list: ten entries whose position is the reading kind; choosing one recomputes
// both charts and opens that reading's dialog.
#include "mainwindow/kazane_dlg.h"

#include <QListWidget>

#include "readings/dialogs/open_reading.h"
#include "resources/main_window_template.h"

namespace kazane {

void CKazaneDlg::fillReadingsList() {
    QListWidget* list = listBox(resources::IdcReadings);
    for (std::u16string_view title : resources::ReadingTitles)
        list->addItem(QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size())));
}

void CKazaneDlg::readingSelected() {
    if (!UpdateData(true)) return;
    computeCharts();
    if (rows_.readingIndex >= 0 && rows_.readingIndex < resources::ReadingCount) openReadingDialog(this, rows_);
}

}  // namespace kazane
