// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own windows as the program shows them: the four file dialogs, the question before a
// file is replaced and the menu of a name edit speak Japanese, the file list's columns are as
// wide as their contents, and a folder shows without any file in it being opened, also in
// /proc, /dev and a folder of FIFOs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "mainwindow/kazane_dlg.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "resources/main_window_template.h"

using namespace Qt::StringLiterals;

// Failed comparisons show the texts, not their bytes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kazane {
namespace {

// A text reads as Japanese when it holds kana or kanji, or no Latin letter at all ("2025/06/15").
bool readsJapanese(const QString& text) {
    bool latin = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F)) return true;
        latin = latin || (u < 0x80 && c.isLetter());
    }
    return !latin;
}

// Every text a user sees in `window` that is not Japanese: labels, buttons and their tooltips,
// the actions of its menus and the column heads of its lists.
QStringList englishTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible()) texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible()) texts << button->text() << button->toolTip();
    for (const QAction* action : window.findChildren<QAction*>()) texts << action->text();
    for (const QTreeView* list : window.findChildren<QTreeView*>())
        for (int column = 0; column < list->model()->columnCount(); ++column)
            texts << list->model()->headerData(column, Qt::Horizontal).toString();
    QStringList english;
    for (const QString& text : texts)
        if (!readsJapanese(text)) english << text;
    return english;
}

// The file list of a shown dialog once it lists `entries` rows with their sizes, kinds and dates.
QTreeView* listedFiles(QFileDialog& dialog, int entries) {
    auto* list = dialog.findChild<QTreeView*>();
    if (!list) return nullptr;
    const auto complete = [&] {
        const QModelIndex root = list->rootIndex();
        if (list->model()->rowCount(root) < entries) return false;
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            if (list->model()->index(row, 2, root).data().toString().isEmpty()) return false;
        return true;
    };
    return QTest::qWaitFor(complete, 5000) ? list : nullptr;
}

class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window.show();
    }
    void TearDown() override {
        platform::FileDialog::answerWith({});
        platform::answerMessageBoxesWith({});
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    // The next dialog opens beside this file.
    void rememberFile(const QString& file) { platform::WriteProfileString(u"Misc"_s, u"recentFile"_s, file); }

    QTemporaryDir folder;
    CKazaneDlg window;
};

TEST_F(QtDialogsTest, FileDialogsAndTheReplaceQuestionSpeakJapaneseAndFitTheirColumns) {
    {
        QFile chart(path(u"山田-佐藤.csv"_s));
        ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
        chart.write(
            "\xEF\xBB\xBF"
            "山田,昭和,50,4,30,\r\n");
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"charts"_s));
    rememberFile(path(u"山田-佐藤.csv"_s));
    window.edit(resources::RowControls[0].name)->setText(u"山田"_s);
    window.edit(resources::RowControls[1].name)->setText(u"佐藤"_s);

    const std::function<void()> commands[] = {
        [&] { window.OpenChartFile(false); },
        [&] { window.OpenChartFile(true); },
        [&] { window.SaveChartFile(false); },
        [&] { window.SaveChartFile(true); },
    };
    for (const auto& command : commands) {
        QString title;
        QStringList question;
        int asked = 0;
        platform::FileDialog::answerWith([&](QFileDialog& dialog) {
            if (asked++ > 0) return QString();  // after いいえ: cancel
            dialog.show();
            title = dialog.windowTitle();
            QTreeView* list = listedFiles(dialog, 2);
            EXPECT_NE(list, nullptr) << title.toStdString();
            if (!list) return QString();
            EXPECT_EQ(englishTexts(dialog), QStringList()) << title.toStdString();
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row)
                for (int column = 1; column < 4; ++column) {
                    const QString shown = list->model()->index(row, column, root).data().toString();
                    EXPECT_TRUE(readsJapanese(shown)) << shown.toStdString();
                }
            // Every column but the names as wide as its widest entry: "368 バイト", never "368...tes".
            for (int column = 1; column < 4; ++column)
                EXPECT_GE(list->header()->sectionSize(column),
                          static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
                    << title.toStdString() << " column " << column;
            return path(u"山田-佐藤.csv"_s);  // an existing file: a save asks first
        });
        platform::answerMessageBoxesWith([&](QMessageBox& box) {
            box.show();
            question << box.windowTitle() << box.text();
            EXPECT_EQ(englishTexts(box), QStringList()) << box.text().toStdString();
            EXPECT_EQ(box.button(QMessageBox::Yes) ? box.button(QMessageBox::Yes)->text() : QString(), u"はい(&Y)"_s);
            EXPECT_EQ(box.button(QMessageBox::No) ? box.button(QMessageBox::No)->text() : QString(), u"いいえ(&N)"_s);
            return QMessageBox::No;
        });
        command();
        if (title.contains(u"保存"_s)) {
            EXPECT_EQ(question, (QStringList{title, u"山田-佐藤.csv は既に存在します。\n置き換えますか?"_s}));
            EXPECT_EQ(asked, 2) << "いいえ keeps the dialog open";
        } else {
            EXPECT_TRUE(question.isEmpty()) << question.join(u'|').toStdString();
        }
    }
}

TEST_F(QtDialogsTest, NameEditMenuSpeaksJapanese) {
    QLineEdit* name = window.edit(resources::RowControls[0].name);
    name->setText(u"山田"_s);
    QMenu* menu = name->createStandardContextMenu();
    QStringList english;
    for (const QAction* action : menu->actions())
        if (!readsJapanese(action->text())) english << action->text();
    EXPECT_EQ(english, QStringList());
    EXPECT_GE(menu->actions().size(), 6);
    delete menu;
}

// Watches a folder for any file in it being opened or read.
class OpenWatch {
public:
    explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        if (fd_ >= 0) inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() {
        if (fd_ >= 0) close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    // The names of the files opened or read so far (the folder itself, read to list it, is not named).
    QStringList filesOpened() const {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) names << QString::fromUtf8(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd_;
};

TEST_F(QtDialogsTest, FoldersShowWithoutOpeningAnyFileInThem) {
    // A file whose name says nothing of its kind, a chart, and a FIFO nobody writes to.
    for (const char* name : {"notes", "chart.csv"}) {
        QFile file(path(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("山田,昭和,50,4,30,\r\n");
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(path(u"fifo"_s)).constData(), 0600), 0);
    const OpenWatch watch(folder.path());
    ASSERT_TRUE(watch.watching());

    struct Case {
        QString folder;
        int entries;
    };
    // The open dialog lists folders and charts; the other files are described all the same.
    const Case cases[] = {{folder.path(), 1}, {u"/proc"_s, 10}, {u"/dev"_s, 1}};
    for (const Case& c : cases) {
        rememberFile(c.folder + u"/chart.csv"_s);
        bool listed = false;
        platform::FileDialog::answerWith([&](QFileDialog& dialog) {
            dialog.show();
            listed = listedFiles(dialog, c.entries) != nullptr;
            dialog.grab();  // draws every entry's icon and kind
            return QString();
        });
        window.OpenChartFile(false);
        EXPECT_TRUE(listed) << c.folder.toStdString();
        EXPECT_EQ(watch.filesOpened(), QStringList()) << c.folder.toStdString();
    }
}

}  // namespace
}  // namespace kazane
