// SPDX-License-Identifier: GPL-3.0-or-later
// The readings list of the main window opens the reading of each entry, with the rows the
// window has just computed.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

// Runs `action` and closes every modal window it opens; the captions of those windows, in order.
QStringList modalsOpenedBy(const std::function<void()>& action) {
    QStringList captions;
    QPointer<QWidget> last;
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last) return;
        last = modal;
        captions << modal->windowTitle();
        modal->close();
    });
    closer.start();
    action();
    QApplication::processEvents();
    return captions;
}

// The selected entry opens again on Return, Enter, Space or a double click, once each time; a
// change of selection still opens it by itself.
TEST(ReadingsList, TheSelectedEntryOpensAgainOnEnterSpaceOrADoubleClick) {
    CKazaneDlg window;
    window.show();
    QListWidget* readings = window.listBox(resources::IdcReadings);
    constexpr int Entry = 3;
    const QString title = readings->item(Entry)->text();
    EXPECT_EQ(modalsOpenedBy([&] { readings->setCurrentRow(Entry); }), QStringList{title});
    readings->setFocus();
    const QPoint entry = readings->viewport()->mapTo(&window, readings->visualItemRect(readings->item(Entry)).center());
    struct Case {
        const char* how;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Return", [&] { QTest::keyClick(readings, Qt::Key_Return); }},
        {"Enter", [&] { QTest::keyClick(readings, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [&] { QTest::keyClick(readings, Qt::Key_Space); }},
        {"double click", [&] { QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, entry); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(modalsOpenedBy(c.act), QStringList{title});
        EXPECT_EQ(readings->currentRow(), Entry);
    }
    // The arrow keys open the entry they move to.
    EXPECT_EQ(modalsOpenedBy([&] { QTest::keyClick(readings, Qt::Key_Down); }),
              QStringList{readings->item(Entry + 1)->text()});
}

}  // namespace
}  // namespace kazane
