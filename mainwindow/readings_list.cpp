// The readings list: twelve entries whose position is the reading kind; choosing one recomputes
// both charts and opens that reading's dialog.
#include "mainwindow/kazane_dlg.h"

#include <QListWidget>

#include "platform/qt_text.h"
#include "readings/catalogue.h"
#include "readings/dialogs/open_reading.h"
#include "resources/main_window_template.h"

namespace kazane {

void CKazaneDlg::fillReadingsList() {
    QListWidget* list = listBox(resources::IdcReadings);
    for (const ReadingEntry& reading : Readings) list->addItem(platform::toQString(reading.title));
}

void CKazaneDlg::readingSelected() {
    if (!UpdateData(true)) return;
    computeCharts();
    // Nothing without a selection. The luck reading may ask for a row's sex: the row keeps it.
    openReadingDialog(this, rows_,
                      [this](int row, int sex) { rows_.inputs[static_cast<std::size_t>(row)].details.sex = sex; });
}

}  // namespace kazane
