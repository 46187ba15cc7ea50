// SPDX-License-Identifier: GPL-3.0-or-later
// The readings list: twelve entries whose position is the reading kind; choosing one recomputes
// both charts and opens that reading's dialog, and Enter or Space opens it again.
#include "mainwindow/kazane_dlg.h"

#include <functional>
#include <utility>

#include <QKeyEvent>
#include <QListWidget>

#include "platform/qt_text.h"
#include "readings/catalogue.h"
#include "readings/dialogs/open_reading.h"
#include "resources/main_window_template.h"

namespace kazane {
namespace {

// Enter, Return and Space on the list run `reopen`; the list would only move its selection or
// pass Enter on to the window.
class ReopenKeys : public QObject {
public:
    ReopenKeys(QObject* parent, std::function<void()> reopen) : QObject(parent), reopen_(std::move(reopen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Space))
            return QObject::eventFilter(watched, event);
        reopen_();
        return true;
    }

private:
    std::function<void()> reopen_;
};

}  // namespace

void CKazaneDlg::fillReadingsList() {
    QListWidget* list = listBox(resources::IdcReadings);
    for (const ReadingEntry& reading : Readings) list->addItem(platform::toQString(reading.title));
}

void CKazaneDlg::connectReadingsKeys() {
    QListWidget* list = listBox(resources::IdcReadings);
    list->installEventFilter(new ReopenKeys(list, [this, list] {
        if (list->currentRow() >= 0) readingSelected();
    }));
}

void CKazaneDlg::readingSelected() {
    if (!UpdateData(true)) return;
    computeCharts();
    // Nothing without a selection. The luck reading may ask for a row's sex: the row keeps it,
    // and its summary shows it at once.
    openReadingDialog(this, rows_, [this](int row, int sex) {
        rows_.inputs[static_cast<std::size_t>(row)].birth.details.sex = sex;
        showDetailSummaries();
    });
}

}  // namespace kazane
