// SPDX-License-Identifier: GPL-3.0-or-later
// The person book window's safety commands through the real widgets: rows that cannot be read
// told on the status line, 名簿を検査, バックアップから戻す…, and a damaged book's choices of a
// salvage or the newest good backup.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>

#include "../book/book_test_support.h"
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

// A style that lays a dialog's buttons out as one desktop does.
class ButtonLayoutStyle : public QProxyStyle {
public:
    QDialogButtonBox::ButtonLayout layout = QDialogButtonBox::WinLayout;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonLayout) return layout;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The buttons of a box from left to right under each desktop's button layout.
QList<QStringList> buttonOrders(QMessageBox& box, ButtonLayoutStyle& style) {
    QList<QStringList> orders;
    auto* buttons = box.findChild<QDialogButtonBox*>();
    for (const auto layout : {QDialogButtonBox::WinLayout, QDialogButtonBox::MacLayout, QDialogButtonBox::KdeLayout,
                              QDialogButtonBox::GnomeLayout}) {
        style.layout = layout;
        buttons->setStyle(&style);  // lays the buttons out again
        box.show();
        QApplication::processEvents();
        QList<QAbstractButton*> shown = box.buttons();
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QAbstractButton* button : shown)
            if (!button->text().startsWith(u"詳細"_s)) texts << button->text();  // the box's own 詳細
        orders << texts;
        buttons->setStyle(nullptr);
    }
    box.hide();
    return orders;
}

class BookSafetyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
        window.show();
        platform::answerMessageBoxesWith([this](QMessageBox& box) {
            messages << box.text();
            details << box.detailedText();
            icons << box.icon();
            if (!box.detailedText().isEmpty()) orders = buttonOrders(box, style);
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
    QList<QMessageBox::Icon> icons;
    ButtonLayoutStyle style;
    QList<QStringList> orders;  // of the last box with details: the damaged book's choices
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
        db.execute("PRAGMA ignore_check_constraints = ON; UPDATE persons SET era_year = -123 WHERE id = 2");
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

// Each backup offered by its local date and time and its number of persons, newest first.
TEST_F(BookSafetyWindowTest, ABackupChosenFromTheListIsRestoredAfterTheQuestion) {
    const QByteArray zone = qgetenv("TZ");
    const bool zoneSet = qEnvironmentVariableIsSet("TZ");
    const auto restoreZone = qScopeGuard([&] {
        if (zoneSet)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        ::tzset();
    });
    qputenv("TZ", "Asia/Tokyo");
    ::tzset();
    makeBook(1);
    CBookWindow* book = openBook();  // the day's backup: 人0
    ASSERT_TRUE(book);
    Person later;
    later.input = test::row(u"後から", 9, 1, 0, 0, 0);
    book->book().add(later);
    book->book().backup(1700000000);  // 2023-11-14 22:13:20 UTC
    book->book().add(later);
    book->reload();
    ASSERT_EQ(book->model()->totalCount(), 3);
    QStringList offered;
    platform::answerItemChoicesWith([&](const QStringList& items) {
        offered = items;
        return 1;
    });
    answer = QMessageBox::No;  // asked, and refused: nothing changes
    book->commandButton(u"バックアップから戻す…"_s)->click();
    EXPECT_EQ(book->model()->totalCount(), 3);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered[0].endsWith(u"　1 人"_s)) << offered[0].toStdString();
    EXPECT_EQ(offered[1], u"2023年11月15日（水） 07:13:20　2 人"_s);
    EXPECT_TRUE(messages.back().contains(offered[1])) << messages.back().toStdString();
    answer = QMessageBox::Yes;
    book->commandButton(u"バックアップから戻す…"_s)->click();
    EXPECT_EQ(listed(book), (QStringList{u"人0"_s, u"後から"_s}));
    EXPECT_TRUE(book->statusLine()->text().contains(u"2023年11月15日（水） 07:13:20 のバックアップから戻しました。"_s))
        << book->statusLine()->text().toStdString();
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
    EXPECT_EQ(messages[0].count(u'\n'), 1);  // what happened, and where the damaged file would be kept
    EXPECT_FALSE(messages[0].contains(u"手を加えていません"_s));
    EXPECT_FALSE(details[0].isEmpty());  // SQLite's words on request
    EXPECT_TRUE(messages[1].contains(u"人を新しい名簿に移しました。"_s)) << messages[1].toStdString();
    EXPECT_GT(book->model()->totalCount(), 0);
    EXPECT_LT(book->model()->totalCount(), 3000);
    // The question gave the count the salvage then saved.
    EXPECT_TRUE(messages[0].contains(u"読める人は %1 人です。"_s.arg(book->model()->totalCount())))
        << messages[0].toStdString();
    const QStringList choices{u"新しい名簿を作る"_s, u"読める分を新しい名簿に移す"_s, u"やめる"_s};
    ASSERT_EQ(orders.size(), 4);
    for (const QStringList& order : orders) EXPECT_EQ(order, choices) << order.join(u' ').toStdString();
}

// A page of the table spoilt: the persons on it are named one a line by their ids, with the
// names and births the index of births still holds.
TEST_F(BookSafetyWindowTest, ASalvageNamesEveryPersonItCouldNotMove) {
    constexpr int Count = 60;
    makeBook(Count);
    test::spoilPage(path, test::leafPages(path, "persons").at(1));
    answer = QMessageBox::YesToAll;  // 読める分を新しい名簿に移す
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    ASSERT_EQ(messages.size(), 2);
    const int moved = book->model()->totalCount();
    ASSERT_GT(moved, 0);
    ASSERT_LT(moved, Count);
    const QString& news = messages[1];
    EXPECT_TRUE(
        news.startsWith(u"%1 人を新しい名簿に移しました。\n移せなかった人: %2 人、"_s.arg(moved).arg(Count - moved)))
        << news.toStdString();
    const QStringList lines = news.split(u'\n').filter(u"ID "_s);
    EXPECT_EQ(lines.size(), Count - moved) << news.toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QRegularExpression(u"^ID \\d+　「人\\d」　2001-01-01 不明$"_s)))
            << line.toStdString();
    EXPECT_EQ(icons[1], QMessageBox::Warning);  // news of persons lost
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
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(u"読める人は 0 人です。"_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"最新のバックアップ: "_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"　2 人\n"_s)) << messages[0].toStdString();
    const QStringList choices{u"新しい名簿を作る"_s, u"読める分を新しい名簿に移す"_s, u"最新のバックアップから戻す"_s,
                              u"やめる"_s};
    ASSERT_EQ(orders.size(), 4);
    for (const QStringList& order : orders) EXPECT_EQ(order, choices) << order.join(u' ').toStdString();
    // Told as news of work that went well, with the backup's date and count.
    EXPECT_TRUE(messages[1].endsWith(u" のバックアップから戻しました。"_s)) << messages[1].toStdString();
    EXPECT_TRUE(messages[0].contains(messages[1].section(u" のバックアップ"_s, 0, 0))) << messages[1].toStdString();
    EXPECT_EQ(icons[1], QMessageBox::Information);
}

}  // namespace
}  // namespace kazane
