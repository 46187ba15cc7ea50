// The readings list of the main window opens the reading of each entry, with the rows the
// window has just computed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "gui_test_support.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/dialog.h"
#include "resources/future_template.h"
#include "resources/main_window_template.h"
#include "resources/topic_template.h"

namespace kazane {
namespace {

using testing::whileModal;

TEST(ReadingsList, EveryEntryOpensTheReadingItNames) {
    CKazaneDlg window;
    window.show();
    QListWidget* readings = window.listBox(resources::IdcReadings);
    ASSERT_EQ(readings->count(), 12);
    // From the last entry up, so that every step changes the selection (the list opens on 性格).
    for (int entry = readings->count() - 1; entry >= 0; --entry) {
        QString caption;
        whileModal([&] { readings->setCurrentRow(entry); },
                   [&](QWidget* modal) { caption = modal ? modal->windowTitle() : QString(); });
        // Each reading's caption is the text of its entry.
        EXPECT_EQ(caption.toStdString(), readings->item(entry)->text().toStdString()) << entry;
    }
}

TEST(ReadingsList, ReadingsShowTheNamesAndChartsOfTheWindow) {
    CKazaneDlg window;
    window.show();
    window.edit(resources::RowControls[0].name)->setText(QStringLiteral("山田"));
    QListWidget* readings = window.listBox(resources::IdcReadings);

    struct Case {
        int entry;
        int upperTitleId;
    };
    const Case cases[] = {{7, resources::IdcFutureUpperTitle}, {5, resources::IdcTopicUpperTitle}};
    for (const Case& c : cases) {
        QString title;
        QString lowerTitle;
        whileModal([&] { readings->setCurrentRow(c.entry); },
                   [&](QWidget* modal) {
                       auto* dialog = qobject_cast<platform::Dialog*>(modal);
                       ASSERT_NE(dialog, nullptr);
                       title = dialog->label(c.upperTitleId)->text();
                       lowerTitle = dialog->label(c.upperTitleId + 1)->text();
                   });
        EXPECT_EQ(title, QStringLiteral("山田")) << c.entry;
        EXPECT_EQ(lowerTitle, QStringLiteral("下段")) << c.entry;
    }
}

}  // namespace
}  // namespace kazane
