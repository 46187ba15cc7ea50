// SPDX-License-Identifier: GPL-3.0-or-later
// The person book window's safety commands through the real widgets: rows that cannot be read
// told on the status line, 名簿を検査, バックアップから戻す…, and a damaged book's choices of a
// salvage or the newest good backup.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "../chartfile/file_test_support.h"
#include "book/book_backup.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "gui_test_support.h"
#include "mainwindow/book_window.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/person_table.h"
#include "platform/item_choice.h"
#include "platform/message_box.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

class BookSafetyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        window.show();
        platform::answerMessageBoxesWith([this](QMessageBox& box) {
            messages << box.text();
            details << box.detailedText();
            return answer;
        });
    }
    void TearDown() override {
        if (window.personBookWindow()) window.personBookWindow()->close();
        QApplication::processEvents();
        platform::answerMessageBoxesWith({});
        platform::answerItemChoicesWith({});
    }
    CBookWindow* openBook() {
        for (QAction* action : window.windowMenu()->actions())
            if (action->text() == u"名簿(&B)...\tCtrl+B"_s) action->trigger();
        return window.personBookWindow();
    }
    // A book of `count` persons 一人目, 二人目 … made outside the window.
    void makeBook(int count) {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        opened.book->inOneChange([&] {
            for (int i = 0; i < count; ++i) {
                Person person;
                person.input =
                    test::row(u"人" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)), 9, 1, 0, 0, 0);
                person.memo = std::u16string(60, u'メ');
                opened.book->add(person);
            }
        });
    }
    static QStringList listed(CBookWindow* book) {
        QStringList names;
        for (int row = 0; row < book->model()->rowCount(); ++row)
            names << book->model()->index(row, PersonTableModel::Name).data().toString();
        return names;
    }

    const std::string path = defaultBookPath();
    CKazaneDlg window;
    QStringList messages, details;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

TEST_F(BookSafetyWindowTest, AnUnreadableRowIsToldByIdAndTheCheckFindsIt) {
    makeBook(2);
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    book->commandButton(u"名簿を検査"_s)->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"名簿に異常はありません。"_s);
    book->close();
    QApplication::processEvents();
    {
        sqlite::Database db(path, SQLITE_OPEN_READWRITE);
        db.execute("PRAGMA ignore_check_constraints = ON; UPDATE persons SET era = -123 WHERE id = 2");
    }
    book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(listed(book), QStringList{u"人0"_s});
    EXPECT_TRUE(book->statusLine()->text().contains(u"読めない人が 1 人います（ID 2）"_s))
        << book->statusLine()->text().toStdString();
    book->commandButton(u"名簿を検査"_s)->click();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(u"名簿に異常が"_s)) << messages[1].toStdString();
    EXPECT_TRUE(details[1].contains(u"person 2: era out of range"_s)) << details[1].toStdString();
}

TEST_F(BookSafetyWindowTest, ABackupChosenFromTheListIsRestoredAfterTheQuestion) {
    makeBook(1);
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    book->book().backup(static_cast<long long>(std::time(nullptr)));
    Person later;
    later.input = test::row(u"後から", 9, 1, 0, 0, 0);
    book->book().add(later);
    book->reload();
    ASSERT_EQ(listed(book), (QStringList{u"人0"_s, u"後から"_s}));
    QStringList offered;
    platform::answerItemChoicesWith([&](const QStringList& items) {
        offered = items;
        return 0;
    });
    answer = QMessageBox::No;  // asked, and refused: nothing changes
    book->commandButton(u"バックアップから戻す…"_s)->click();
    EXPECT_EQ(listed(book), (QStringList{u"人0"_s, u"後から"_s}));
    answer = QMessageBox::Yes;
    book->commandButton(u"バックアップから戻す…"_s)->click();
    EXPECT_EQ(listed(book), QStringList{u"人0"_s});
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_TRUE(offered[0].startsWith(u"book-"_s));
    // The book as it was before the restore is the newest backup now.
    EXPECT_EQ(test::readBytes(listBackups(path)[0]).empty(), false);
}

TEST_F(BookSafetyWindowTest, ADamagedBookIsSalvagedIntoANewOneWithAReport) {
    makeBook(3000);
    const std::string whole = test::readBytes(path);
    test::writeBytes(path, whole.substr(0, whole.size() / 2));
    answer = QMessageBox::YesToAll;  // 読める分を新しい名簿に移す
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].count(u'\n'), 1);  // what happened, and where the damaged file is kept
    EXPECT_FALSE(details[0].isEmpty());      // SQLite's words on request
    EXPECT_TRUE(messages[1].contains(u"人を新しい名簿に移しました。"_s)) << messages[1].toStdString();
    EXPECT_GT(book->model()->totalCount(), 0);
    EXPECT_LT(book->model()->totalCount(), 3000);
}

TEST_F(BookSafetyWindowTest, ADamagedBookIsRestoredFromTheNewestGoodBackup) {
    makeBook(2);
    PersonBook::Opened opened = PersonBook::open(path);  // the day's backup
    ASSERT_FALSE(opened.backupMade.empty());
    opened.book.reset();
    test::writeBytes(path, std::string("SQLite format 3\0", 16) + std::string(5000, 'x'));
    answer = QMessageBox::NoToAll;  // 最新のバックアップから戻す
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(listed(book), (QStringList{u"人0"_s, u"人1"_s}));
}

}  // namespace
}  // namespace kazane
