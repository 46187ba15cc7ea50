// SPDX-License-Identifier: GPL-3.0-or-later
// 名簿: the person book's window driven through the real widgets, over the book file of the
// test's own home folder: registering the rows, loading a person into a row, the search, the
// group filter, editing, deleting and undoing, import and export, a damaged book, and a book the
// user may only read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "../chartfile/file_test_support.h"
#include "book/book_backup.h"
#include "book/person_book.h"
#include "gui_test_support.h"
#include "mainwindow/book_window.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/long_work.h"
#include "mainwindow/person_dlg.h"
#include "mainwindow/person_table.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "resources/main_window_template.h"
#include "row_entry_support.h"

using namespace Qt::StringLiterals;

namespace kazane {
namespace {

using resources::RowControls;
using testing::choose;
using testing::whileModal;

constexpr int Upper = 0;
constexpr int Lower = 1;

std::string readBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class BookWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
        window.show();
        // Every question is answered はい and every message kept, unless a test says otherwise.
        platform::answerMessageBoxesWith([this](QMessageBox& box) {
            messages << box.text();
            icons << box.icon();
            return answer;
        });
    }
    void TearDown() override {
        if (window.personBookWindow()) window.personBookWindow()->close();
        QApplication::processEvents();
        platform::answerMessageBoxesWith({});
        platform::FileDialog::answerWith({});
    }

    QAction* bookCommand() const {
        for (QAction* action : window.windowMenu()->actions())
            if (action->text() == u"名簿(&B)...\tCtrl+B"_s) return action;
        return nullptr;
    }
    CBookWindow* openBook() {
        bookCommand()->trigger();
        return window.personBookWindow();
    }
    void enter(int row, const QString& name, const QString& era, const QString& year, const QString& month,
               const QString& day, int hourIndex) {
        window.edit(RowControls[row].name)->setText(name);
        testing::enterDate(window, row, era, year, month, day, hourIndex);
    }
    QStringList rowShows(int row) const {
        return QStringList{window.edit(RowControls[row].name)->text()} + testing::dateShown(window, row);
    }
    // The names the list shows, top to bottom.
    QStringList listed(CBookWindow* book) const {
        QStringList names;
        for (int row = 0; row < book->model()->rowCount(); ++row)
            names << book->model()->index(row, PersonTableModel::Name).data().toString();
        return names;
    }
    // Types into the search box one character at a time, each one a keystroke.
    static void type(QLineEdit* box, const QString& text) {
        for (const QChar character : text) box->insert(QString(character));
    }
    void selectRow(CBookWindow* book, int row) { book->table()->setCurrentIndex(book->model()->index(row, 0)); }
    // The names of the rows selected (highlighted), which the commands act on.
    static QStringList selectedNames(CBookWindow* book) {
        QStringList names;
        for (const QModelIndex& index : book->table()->selectionModel()->selectedRows(PersonTableModel::Name))
            names << index.data().toString();
        return names;
    }
    // Presses the button `text` twice, answering the question about a second copy of a person
    // やめる, which leaves `persons` persons in the book, then 登録する, which adds one.
    void answerTheDuplicateQuestion(CBookWindow* book, const QString& text, std::size_t persons) {
        struct Case {
            QMessageBox::StandardButton answer;
            std::size_t persons;  // in the book afterwards
        };
        const Case cases[] = {{QMessageBox::No, persons}, {QMessageBox::Yes, persons + 1}};
        for (const Case& c : cases) {
            messages.clear();
            answer = c.answer;
            click(book, text);
            EXPECT_EQ(messages, QStringList{u"同じ氏名・生年月日の人が名簿にいます。登録しますか。"_s});
            EXPECT_EQ(book->book().list().size(), c.persons);
        }
    }
    // A click on a column's heading, as the user sorts.
    static void clickHeading(CBookWindow* book, int column) {
        QHeaderView* header = book->table()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    }
    void click(CBookWindow* book, const QString& text) {
        QPushButton* button = book->commandButton(text);
        ASSERT_TRUE(button) << text.toStdString();
        button->click();
    }
    Person stored(const std::u16string& name, int era, int year, int month, int day, int hour) {
        Person person;
        person.input = test::row(name, era, year, month, day, hour);
        return person;
    }

    // Opens the book in the data folder `data`, which the user may read but not write, from the
    // window menu, and tries every command on it.
    void openReadOnly(const QString& data);

    const std::string path = defaultBookPath();
    CKazaneDlg window;
    QStringList messages;
    QList<QMessageBox::Icon> icons;  // of the boxes in `messages`
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

TEST_F(BookWindowTest, CtrlBOpensOneNonModalWindowOverANewBook) {
    ASSERT_TRUE(bookCommand());
    EXPECT_EQ(bookCommand()->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::Key_B));
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->isVisible());
    EXPECT_FALSE(book->isModal());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(book->model()->columnCount(), 7);
    QStringList headings;
    for (int column = 0; column < 7; ++column)
        headings << book->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings,
              (QStringList{u"氏名"_s, u"ふりがな"_s, u"生年月日"_s, u"年齢"_s, u"時刻"_s, u"グループ"_s, u"メモ"_s}));
    EXPECT_EQ(openBook(), book);  // the same window, brought to the front
    // The main window still takes its input while the book is open.
    window.edit(RowControls[Upper].name)->setText(u"入力"_s);
    EXPECT_EQ(window.edit(RowControls[Upper].name)->text(), u"入力"_s);
}

TEST_F(BookWindowTest, RegisterARowLoadItBackAndUpdateThePersonItCameFrom) {
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    enter(Upper, u"山田花子"_s, u"昭和"_s, u"50"_s, u"4"_s, u"12"_s, 6);
    click(book, u"上段を登録"_s);
    ASSERT_EQ(listed(book), QStringList{u"山田花子"_s});
    EXPECT_EQ(book->model()->index(0, PersonTableModel::Birth).data().toString(), u"昭和50年（1975年）4月12日"_s);
    EXPECT_EQ(book->model()->index(0, PersonTableModel::Age).data().toInt(), 50);  // on 2025-06-15
    EXPECT_EQ(book->model()->index(0, PersonTableModel::Time).data().toString(), u"午前9時～午前11時"_s);

    // Another birth in both rows; then the person goes back into the lower row, recomputed.
    enter(Upper, u"別人"_s, u"20"_s, u"01"_s, u"1"_s, u"1"_s, 0);
    enter(Lower, u"別人"_s, u"20"_s, u"01"_s, u"1"_s, u"1"_s, 0);
    window.button(resources::IdcCompute)->click();
    const PersonChart before = window.rows().charts[Lower];
    selectRow(book, 0);
    click(book, u"下段へ"_s);
    EXPECT_EQ(rowShows(Lower),
              (QStringList{u"山田花子"_s, u"昭和"_s, u"50"_s, u"4"_s, u"12"_s, u"午前9時～午前11時"_s}));
    EXPECT_NE(window.rows().charts[Lower].pillars.year.stem, before.pillars.year.stem);
    const std::int64_t id = book->model()->personAt(0)->id;
    EXPECT_EQ(window.rowPersonId(Lower), id);

    // Registering the lower row now updates that person without a question. The upper row was
    // registered as that person too, but holds another name now: asked, いいえ makes a new person.
    choose(window.comboBox(RowControls[Lower].day), u"13"_s);
    click(book, u"下段を登録"_s);
    EXPECT_TRUE(messages.isEmpty());
    answer = QMessageBox::No;
    click(book, u"上段を登録"_s);
    EXPECT_EQ(
        messages,
        QStringList{u"名簿の「山田花子」を「別人」に書き換えますか？\n「いいえ」のときは新しい人として登録します。"_s});
    EXPECT_EQ(listed(book), (QStringList{u"山田花子"_s, u"別人"_s}));
    const std::optional<Person> updated = book->book().get(id);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->input.birth.day, 13);

    // A double click loads into the upper row, with the details the person has.
    Person detailed = *updated;
    detailed.input.birth.details.clockMinute = 9 * 60 + 45;
    detailed.input.birth.details.sex = 1;
    book->book().update(detailed);
    book->reload();
    const QModelIndex first = book->model()->index(0, 0);
    book->table()->setCurrentIndex(first);
    emit book->table()->doubleClicked(first);
    EXPECT_EQ(window.rows().inputs[Upper].birth.details, detailed.input.birth.details);
    EXPECT_EQ(rowShows(Upper)[0], u"山田花子"_s);
    EXPECT_TRUE(window.chartComputed());
}

TEST_F(BookWindowTest, TheSearchFiltersAsTheUserTypesAndTheGroupNarrowsIt) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        Person hanako = stored(u"山田花子", 2, 49, 3, 11, 6);
        hanako.furigana = u"やまだはなこ";
        hanako.group = u"家族";
        Person taro = stored(u"山田太郎", 2, 45, 0, 0, 0);
        taro.furigana = u"ヤマダタロウ";
        taro.group = u"お客様";
        Person other = stored(u"田中", 9, 80, 5, 5, 0);
        other.memo = u"やまだ様の紹介";
        other.group = u"お客様";
        for (const Person* p : {&hanako, &taro, &other}) opened.book->add(*p);
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(listed(book), (QStringList{u"山田花子"_s, u"山田太郎"_s, u"田中"_s}));
    type(book->searchBox(), u"ﾔﾏﾀﾞ"_s);
    EXPECT_EQ(listed(book), (QStringList{u"山田花子"_s, u"山田太郎"_s, u"田中"_s}));
    type(book->searchBox(), u" ﾀ"_s);
    EXPECT_EQ(listed(book), (QStringList{u"山田太郎"_s}));
    EXPECT_EQ(book->statusLine()->text().left(8), u"3 人中 1 人"_s);
    book->searchBox()->clear();
    type(book->searchBox(), u"やまだ"_s);
    choose(book->groupList(), u"お客様"_s);
    EXPECT_EQ(listed(book), (QStringList{u"山田太郎"_s, u"田中"_s}));
    choose(book->groupList(), u"すべて"_s);
    book->searchBox()->clear();

    // A click on a heading sorts; the search keeps the order.
    book->table()->sortByColumn(PersonTableModel::Birth, Qt::DescendingOrder);
    EXPECT_EQ(listed(book), (QStringList{u"田中"_s, u"山田花子"_s, u"山田太郎"_s}));
}

// A click on a heading moves the rows; the person selected stays selected, and every command
// acts on that person, not on whoever now stands on the row.
TEST_F(BookWindowTest, AfterSortingEveryCommandActsOnThePersonSelected) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        opened.book->add(stored(u"一郎", 2, 49, 3, 11, 6));  // 昭和50年 = 1975
        opened.book->add(stored(u"二郎", 9, 1, 0, 0, 0));    // 2001
        opened.book->add(stored(u"三郎", 2, 29, 0, 0, 0));   // 昭和30年 = 1955
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    selectRow(book, 0);
    ASSERT_EQ(selectedNames(book), QStringList{u"一郎"_s});

    clickHeading(book, PersonTableModel::Birth);
    ASSERT_EQ(book->table()->horizontalHeader()->sortIndicatorSection(), PersonTableModel::Birth);
    EXPECT_EQ(listed(book), (QStringList{u"三郎"_s, u"一郎"_s, u"二郎"_s}));
    EXPECT_EQ(selectedNames(book), QStringList{u"一郎"_s});

    click(book, u"下段へ"_s);
    EXPECT_EQ(rowShows(Lower)[0], u"一郎"_s);
    book->activateWindow();
    QApplication::processEvents();
    book->table()->setFocus();
    ASSERT_TRUE(book->table()->hasFocus());
    QTest::keyClick(book->table(), Qt::Key_Return);  // Enter loads into the upper row
    EXPECT_EQ(rowShows(Upper)[0], u"一郎"_s);
    QString edited;
    whileModal([&] { click(book, u"編集…"_s); },
               [&](QWidget* modal) {
                   auto* dialog = qobject_cast<CPersonDlg*>(modal);
                   ASSERT_TRUE(dialog);
                   edited = dialog->nameEdit()->text();
               });
    EXPECT_EQ(edited, u"一郎"_s);

    // The other way round, and deleted: the one selected goes, the others stay.
    clickHeading(book, PersonTableModel::Birth);
    EXPECT_EQ(listed(book), (QStringList{u"二郎"_s, u"一郎"_s, u"三郎"_s}));
    EXPECT_EQ(selectedNames(book), QStringList{u"一郎"_s});
    click(book, u"削除"_s);
    EXPECT_EQ(messages, QStringList{u"「一郎」を名簿から削除しますか？"_s});
    EXPECT_EQ(listed(book), (QStringList{u"二郎"_s, u"三郎"_s}));
    std::vector<std::u16string> left;
    for (const Person& person : book->book().list()) left.push_back(person.input.name);
    EXPECT_EQ(left, (std::vector<std::u16string>{u"二郎", u"三郎"}));
}

// Each keystroke of a search narrows the list; the person selected stays selected while shown,
// and is selected again when the search shows it again.
TEST_F(BookWindowTest, TheSelectionStaysOnItsPersonWhileTheSearchIsTyped) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        Person hanako = stored(u"山田花子", 2, 49, 3, 11, 6);
        hanako.furigana = u"やまだはなこ";
        Person taro = stored(u"山田太郎", 2, 45, 0, 0, 0);
        taro.furigana = u"ヤマダタロウ";
        Person other = stored(u"田中", 9, 80, 5, 5, 0);
        other.memo = u"やまだ様の紹介";
        for (const Person* p : {&hanako, &taro, &other}) opened.book->add(*p);
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    selectRow(book, 1);
    for (const QChar key : u"やまだ た"_s) {
        type(book->searchBox(), QString(key));
        EXPECT_EQ(selectedNames(book), QStringList{u"山田太郎"_s}) << book->searchBox()->text().toStdString();
    }
    EXPECT_EQ(listed(book), QStringList{u"山田太郎"_s});

    // Another search hides the person: nothing is selected and the commands on a person wait.
    book->searchBox()->clear();
    EXPECT_EQ(selectedNames(book), QStringList{u"山田太郎"_s});
    type(book->searchBox(), u"はな"_s);
    EXPECT_EQ(listed(book), QStringList{u"山田花子"_s});
    EXPECT_TRUE(selectedNames(book).isEmpty());
    for (const QString& text : {u"上段へ"_s, u"下段へ"_s, u"編集…"_s, u"削除"_s})
        EXPECT_FALSE(book->commandButton(text)->isEnabled()) << text.toStdString();
    book->searchBox()->backspace();
    book->searchBox()->backspace();
    EXPECT_EQ(selectedNames(book), QStringList{u"山田太郎"_s});
    click(book, u"上段へ"_s);
    EXPECT_EQ(rowShows(Upper)[0], u"山田太郎"_s);
}

// 時刻 sorts by the time of day whatever the date, and ふりがな in 五十音 order; a time or a
// furigana that is not known comes last either way. The orders were worked out by hand: the
// clock minute where one was given, else the first minute of the period (午前9時～午前11時 from
// 9:00); the furigana by the kana with their marks taken off (パ as ハ, ょ as よ), katakana and
// hiragana of either width alike.
TEST_F(BookWindowTest, TimeSortsByTheTimeOfDayAndFuriganaInKanaOrder) {
    struct Entry {
        const char16_t* name;
        int year;  // 昭和
        int hourIndex;
        int clockMinute;
        const char16_t* furigana;
    };
    const Entry entries[] = {
        {u"不明", 20, 0, -1, u""},
        {u"夜", 30, 13, 23 * 60 + 30, u"ヤマモト"},
        {u"朝", 40, 5, 8 * 60 + 15, u"ばば"},
        {u"九時台", 50, 6, -1, u"ﾔﾏﾀﾞ"},
        {u"深夜", 60, 1, 10, u"パク"},
        {u"正午", 35, 7, 12 * 60, u"きょうこ"},
        {u"夕方", 45, 9, -1, u"きよう"},
        {u"日の出", 55, 4, 6 * 60 + 1, u"あおき"},
    };
    {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        for (const Entry& entry : entries) {
            Person person = stored(entry.name, 2, entry.year - 1, 0, 0, entry.hourIndex);
            person.input.birth.details.clockMinute = entry.clockMinute;
            person.furigana = entry.furigana;
            opened.book->add(person);
        }
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    struct Case {
        int column;  // PersonTableModel::Time …
        Qt::SortOrder order;
        QStringList expected;
    };
    const Case cases[] = {
        // 0:10, 6:01, 8:15, 午前9時～ (9:00), 12:00, 午後3時～ (15:00), 23:30, 不明
        {PersonTableModel::Time,
         Qt::AscendingOrder,
         {u"深夜"_s, u"日の出"_s, u"朝"_s, u"九時台"_s, u"正午"_s, u"夕方"_s, u"夜"_s, u"不明"_s}},
        {PersonTableModel::Time,
         Qt::DescendingOrder,
         {u"夜"_s, u"夕方"_s, u"正午"_s, u"九時台"_s, u"朝"_s, u"日の出"_s, u"深夜"_s, u"不明"_s}},
        // あおき, きよう, きょうこ, パク, ばば, ﾔﾏﾀﾞ, ヤマモト, (none)
        {PersonTableModel::Furigana,
         Qt::AscendingOrder,
         {u"日の出"_s, u"夕方"_s, u"正午"_s, u"深夜"_s, u"朝"_s, u"九時台"_s, u"夜"_s, u"不明"_s}},
        {PersonTableModel::Furigana,
         Qt::DescendingOrder,
         {u"夜"_s, u"九時台"_s, u"朝"_s, u"深夜"_s, u"正午"_s, u"夕方"_s, u"日の出"_s, u"不明"_s}},
    };
    for (const Case& c : cases) {
        book->table()->sortByColumn(c.column, c.order);
        EXPECT_EQ(listed(book), c.expected) << "column " << c.column << " order " << c.order;
    }
}

// A row with the name and birth of a person already in the book (put there by another program)
// is registered only when the user says so; やめる, the default and Esc, adds nothing.
TEST_F(BookWindowTest, RegisteringAPersonAlreadyInTheBookAsksFirst) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        opened.book->add(stored(u"山田花子", 2, 49, 3, 11, 6));
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    QStringList buttons;
    platform::answerMessageBoxesWith([&](QMessageBox& box) {
        messages << box.text();
        buttons = {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                   box.defaultButton()->text(), box.escapeButton()->text()};
        return answer;
    });
    enter(Upper, u"山田花子"_s, u"昭和"_s, u"50"_s, u"4"_s, u"12"_s, 6);
    answerTheDuplicateQuestion(book, u"上段を登録"_s, 1);
    EXPECT_EQ(listed(book), (QStringList{u"山田花子"_s, u"山田花子"_s}));
    EXPECT_EQ(buttons, (QStringList{u"登録する"_s, u"やめる"_s, u"やめる"_s, u"やめる"_s}));

    // Another day is another person: registered without a question.
    messages.clear();
    enter(Lower, u"山田花子"_s, u"昭和"_s, u"50"_s, u"4"_s, u"13"_s, 6);
    click(book, u"下段を登録"_s);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(book->book().list().size(), 3u);
}

// A person deleted here and registered again by another program: undoing the deletion would
// make two, so the user is asked; やめる leaves the book as it is.
TEST_F(BookWindowTest, UndoingADeletionThatWasRegisteredAgainAsksFirst) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        ASSERT_TRUE(opened.book);
        opened.book->add(stored(u"一", 9, 1, 0, 0, 0));
        opened.book->add(stored(u"二", 9, 2, 0, 0, 0));
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    selectRow(book, 0);
    click(book, u"削除"_s);
    ASSERT_EQ(book->book().list().size(), 1u);
    {
        PersonBook::Opened other = PersonBook::open(path);
        ASSERT_TRUE(other.book);
        other.book->add(stored(u"一", 9, 1, 0, 0, 0));
    }
    answerTheDuplicateQuestion(book, u"元に戻す"_s, 2);
    EXPECT_FALSE(book->commandButton(u"元に戻す"_s)->isEnabled());
}

TEST_F(BookWindowTest, DeleteAsksAndIsUndoneUntilTheWindowCloses) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        for (const char16_t* name : {u"一", u"二", u"三"}) opened.book->add(stored(name, 9, 1, 0, 0, 0));
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    selectRow(book, 1);
    answer = QMessageBox::No;
    click(book, u"削除"_s);
    EXPECT_EQ(messages.value(0), u"「二」を名簿から削除しますか？"_s);
    EXPECT_EQ(book->book().list().size(), 3u);

    answer = QMessageBox::Yes;
    click(book, u"削除"_s);
    EXPECT_EQ(listed(book), (QStringList{u"一"_s, u"三"_s}));
    EXPECT_EQ(book->book().list().size(), 2u);
    ASSERT_TRUE(book->commandButton(u"元に戻す"_s)->isEnabled());
    click(book, u"元に戻す"_s);
    EXPECT_EQ(listed(book), (QStringList{u"一"_s, u"二"_s, u"三"_s}));  // in its old place
    EXPECT_EQ(book->book().list().size(), 3u);
    EXPECT_FALSE(book->commandButton(u"元に戻す"_s)->isEnabled());

    selectRow(book, 0);
    click(book, u"削除"_s);
    book->close();
    QApplication::processEvents();  // the window is gone, and its undo list with it
    book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(listed(book), (QStringList{u"二"_s, u"三"_s}));
    EXPECT_FALSE(book->commandButton(u"元に戻す"_s)->isEnabled());
}

TEST_F(BookWindowTest, TheEditDialogChecksItsFieldsAsTheMainWindowDoes) {
    {
        PersonBook::Opened opened = PersonBook::open(path);
        opened.book->add(stored(u"編集前", 9, 1, 0, 0, 0));
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    selectRow(book, 0);
    whileModal([&] { click(book, u"編集…"_s); },
               [&](QWidget* modal) {
                   auto* dialog = qobject_cast<CPersonDlg*>(modal);
                   ASSERT_TRUE(dialog);
                   dialog->nameEdit()->setText(u"編集後"_s);
                   // 平成 keeps 2001 as 平成13; February of 2001 has 28 days.
                   choose(dialog->eraList(), u"平成"_s);
                   EXPECT_EQ(dialog->yearList()->currentText(), u"13"_s);
                   choose(dialog->monthList(), u"2"_s);
                   EXPECT_EQ(dialog->dayList()->count(), 28);
                   dialog->hourList()->setCurrentIndex(6);  // 9:00-10:59
                   dialog->clockEdit()->setText(u"11:30"_s);
                   dialog->accept();
                   EXPECT_TRUE(dialog->isVisible());  // refused with a message
                   dialog->clockEdit()->setText(u"9:30"_s);
                   dialog->groupList()->setCurrentText(u"家族"_s);
                   dialog->accept();
               });
    EXPECT_EQ(messages, QStringList{u"時刻 11:30 は選んだ時間帯（午前9時～午前11時）に入っていません。"_s});
    const Person person = book->book().list().at(0);
    EXPECT_EQ(person.input.name, u"編集後");
    EXPECT_EQ(person.input.birth.year, 2001);
    EXPECT_EQ(person.input.birth.era, (EnteredEra{u"平成", 13}));
    EXPECT_EQ(person.input.birth.month, 2);
    EXPECT_EQ(person.input.birth.details.clockMinute, 9 * 60 + 30);
    EXPECT_EQ(person.group, u"家族");
    EXPECT_EQ(listed(book), QStringList{u"編集後"_s});
    EXPECT_EQ(book->groupList()->findText(u"家族"_s), 1);
}

TEST_F(BookWindowTest, ExportAndImportGoThroughTheFileDialogs) {
    std::filesystem::remove_all(backupFolder(path));  // the window's opening makes the day's backup
    {
        PersonBook::Opened opened = PersonBook::open(path);
        opened.book->add(stored(u"甲", 2, 49, 3, 11, 6));
        opened.book->add(stored(u"乙", 9, 1, 0, 0, 0));
    }
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    const std::size_t backupsBefore = listBackups(path).size();
    const std::string file = (std::filesystem::path(path).parent_path() / "export.csv").string();
    QStringList titles;
    platform::FileDialog::answerWith([&](QFileDialog& dialog) {
        titles << dialog.windowTitle();
        return QString::fromStdString(file);
    });
    click(book, u"書き出し…"_s);
    const std::string bytes = readBytes(file);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF甲,昭和,50,4,12,", 0), 0u);
    EXPECT_NE(bytes.find("\r\n乙,西暦,2001,1,1,不明,"), std::string::npos);

    std::ofstream(file, std::ios::app | std::ios::binary) << "丙,令和,2,3,4,不明\r\nおかしな行\r\n";
    click(book, u"読み込み…"_s);
    EXPECT_EQ(titles, (QStringList{u"名簿を書き出す CSVファイル選択"_s, u"名簿に読み込む CSVファイル選択"_s}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].startsWith(u"1 人を名簿に加えました。加えなかった行が 3 行あります。\n\n"
                               u"1行目：「甲」は同じ氏名・生年月日で名簿にあります。加えませんでした\n"_s))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(u"4行目：命式ファイルの行として読めません（氏名、年号、年）。加えませんでした"_s))
        << messages[0].toStdString();
    EXPECT_EQ(icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    EXPECT_EQ(listed(book), (QStringList{u"甲"_s, u"乙"_s, u"丙"_s}));

    // An import that read every line whole is news, not a warning.
    std::ofstream(file, std::ios::trunc | std::ios::binary) << "丁,令和,3,3,4,不明\r\n";
    click(book, u"読み込み…"_s);
    EXPECT_EQ(messages.value(1), u"1 人を名簿に加えました。"_s);
    EXPECT_EQ(icons.value(1), QMessageBox::Information);
    EXPECT_EQ(listed(book), (QStringList{u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s}));

    // Each import backs the book up once, itself: the first found the book as the opening's
    // backup holds it, the second kept the book with 丙.
    const std::vector<std::string> backups = listBackups(path);
    ASSERT_EQ(backups.size(), backupsBefore + 1);
    EXPECT_EQ(backupPersonCount(backups[0]), 3);
    EXPECT_EQ(backupPersonCount(backups[1]), 2);
}

// A second program changes the book while the window is in the background: the window reads it
// again when it comes to the front.
TEST_F(BookWindowTest, AChangeByAnotherProgramShowsWhenTheWindowComesToTheFront) {
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->model()->totalCount(), 0);
    {
        PersonBook::Opened other = PersonBook::open(path);
        ASSERT_TRUE(other.book);
        other.book->add(stored(u"別のプログラム", 9, 1, 0, 0, 0));
    }
    window.activateWindow();
    QApplication::processEvents();
    book->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(book->isActiveWindow());
    EXPECT_EQ(listed(book), QStringList{u"別のプログラム"_s});
}

// Long work (the backup before an import, the integrity check) uses the book's connection on a
// thread of its own. The window coming to the front meanwhile leaves the book alone and checks
// it for another program's changes once the work has ended.
TEST_F(BookWindowTest, ComingToTheFrontDuringLongWorkChecksTheBookOnlyAfterIt) {
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    const std::string file = (std::filesystem::path(path).parent_path() / "import.csv").string();
    std::ofstream(file, std::ios::trunc | std::ios::binary) << "丙,令和,2,3,4,不明\r\n";
    platform::FileDialog::answerWith([&](QFileDialog&) { return QString::fromStdString(file); });
    struct Case {
        const char16_t* command;
        const char16_t* added;  // by another program while the window was behind
        QStringList during;     // what the list shows while the work runs
        QStringList after;
    };
    const Case cases[] = {
        {u"読み込み…", u"別のプログラム", {}, {u"別のプログラム"_s, u"丙"_s}},
        {u"名簿を検査", u"もう一人", {u"別のプログラム"_s, u"丙"_s}, {u"別のプログラム"_s, u"丙"_s, u"もう一人"_s}},
    };
    for (const Case& c : cases) {
        window.activateWindow();
        QApplication::processEvents();
        PersonBook::open(path).book->add(stored(c.added, 9, 1, 0, 0, 0));
        bool activated = false;
        QStringList during;
        probeLongWorkWith([&] {
            book->activateWindow();
            QApplication::processEvents();
            activated = activated || book->isActiveWindow();
            during = listed(book);
        });
        click(book, QString::fromUtf16(c.command));
        probeLongWorkWith({});
        EXPECT_TRUE(activated);
        EXPECT_EQ(during, c.during);
        EXPECT_EQ(listed(book), c.after);
    }
}

TEST_F(BookWindowTest, ADamagedBookIsKeptAndANewOneOfferedBesideIt) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::string garbage(4096, '\x5A');
    std::ofstream(path, std::ios::binary) << garbage;

    answer = QMessageBox::No;
    EXPECT_FALSE(openBook());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"名簿のファイルが壊れているため開けません。"_s));
    EXPECT_EQ(readBytes(path), garbage);

    answer = QMessageBox::Yes;
    CBookWindow* book = openBook();
    ASSERT_TRUE(book);
    EXPECT_EQ(book->model()->totalCount(), 0);
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        if (entry.path().filename().string().starts_with("book.damaged-")) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0].string()), garbage);
    EXPECT_TRUE(messages[1].contains(QString::fromStdString(kept[0].filename().string())));
    std::filesystem::remove(kept[0]);
}

// The data folder of a read-only book: set for the copy of this program that opens it as another
// user.
constexpr char ReadOnlyDataVariable[] = "KAZANE_TEST_READ_ONLY_DATA";

void BookWindowTest::openReadOnly(const QString& data) {
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    CBookWindow* book = openBook();
    qputenv("XDG_DATA_HOME", home);
    ASSERT_TRUE(book);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(book->book().readOnly());
    EXPECT_EQ(book->windowTitle(), u"名簿（読み取り専用）"_s);
    EXPECT_TRUE(book->statusLine()->text().contains(u"この名簿は読み取り専用です"_s));
    ASSERT_EQ(listed(book), QStringList{u"読むだけ"_s});
    selectRow(book, 0);
    for (const QString& text : {u"上段を登録"_s, u"下段を登録"_s, u"編集…"_s, u"削除"_s, u"読み込み…"_s})
        EXPECT_FALSE(book->commandButton(text)->isEnabled()) << text.toStdString();

    // Reached without their buttons (the Delete key deletes), the commands still refuse: no
    // question, no dialog, no message, nothing written.
    enter(Upper, u"新しい人"_s, u"平成"_s, u"5"_s, u"6"_s, u"7"_s, 3);
    QStringList titles;
    platform::FileDialog::answerWith([&](QFileDialog& dialog) {
        titles << dialog.windowTitle();
        return QString();
    });
    for (const auto& command :
         std::initializer_list<std::function<void()>>{[&] { book->registerRow(Upper); }, [&] { book->editSelected(); },
                                                      [&] { book->deleteSelected(); }, [&] { book->importFile(); }})
        whileModal(command, [](QWidget* modal) { EXPECT_FALSE(modal); });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_EQ(listed(book), QStringList{u"読むだけ"_s});
    EXPECT_EQ(book->book().list().size(), 1u);

    // Reading the book into a row works as ever.
    click(book, u"下段へ"_s);
    EXPECT_EQ(rowShows(Lower),
              (QStringList{u"読むだけ"_s, u"昭和"_s, u"50"_s, u"4"_s, u"12"_s, u"午前9時～午前11時"_s}));
    EXPECT_EQ(window.rowPersonId(Lower), book->model()->personAt(0)->id);
    EXPECT_TRUE(window.chartComputed());
    book->close();
    QApplication::processEvents();
}

// A book the user may read but not write: its file and folder belong to root when the tests run
// as root, who may write anything, and the window then runs in a copy of this program as nobody;
// for any other user they are made read-only and the window runs here.
TEST_F(BookWindowTest, AReadOnlyBookSaysSoRefusesChangesAndStillLoadsARow) {
    if (qEnvironmentVariableIsSet(ReadOnlyDataVariable)) {
        openReadOnly(qEnvironmentVariable(ReadOnlyDataVariable));
        return;
    }
    test::ScratchFolder scratch;
    const std::filesystem::path data = scratch.path() / "data";
    const std::string file = (data / "Hoshiro Applications/Kazane/book.sqlite").string();
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    {
        PersonBook::Opened opened = PersonBook::open(file);
        ASSERT_TRUE(opened.book);
        opened.book->add(stored(u"読むだけ", 2, 49, 3, 11, 6));
    }
    // Root's file and folder are left writable by their owner: they refuse nobody all the same.
    const bool root = ::geteuid() == 0;
    const mode_t fileMode = root ? 0644 : 0444, folderMode = root ? 0755 : 0555, passable = 0755;
    ASSERT_EQ(::chmod(file.c_str(), fileMode), 0);
    for (const std::filesystem::path& step : {scratch.path(), data, data / "Hoshiro Applications"})
        ASSERT_EQ(::chmod(step.c_str(), passable), 0);
    ASSERT_EQ(::chmod(folder.c_str(), folderMode), 0);
    const std::string before = test::readBytes(file);
    const QString dataFolder = QString::fromStdString(data.string());

    if (root) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ReadOnlyDataVariable), dataFolder);
        environment.remove(u"XDG_RUNTIME_DIR"_s);  // root's
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(test::Nobody) != 0 || ::setuid(test::Nobody) != 0)
                ::_exit(100);
        });
        const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
        // This program's own file, which nobody reaches even when a folder above it is root's alone.
        child.start(u"/proc/self/exe"_s, {u"--gtest_filter=%1.%2"_s.arg(QString::fromUtf8(self->test_suite_name()),
                                                                        QString::fromUtf8(self->name()))});
        const bool finished = child.waitForFinished(240000);
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            << "exit " << child.exitCode() << "\n"
            << output.toStdString();
        EXPECT_TRUE(output.contains(u"[  PASSED  ] 1 test"_s)) << output.toStdString();
    } else {
        openReadOnly(dataFolder);
    }
    EXPECT_TRUE(test::readBytes(file) == before);
    EXPECT_EQ(scratch.listing(), "data ");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"book.sqlite"});
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace kazane

namespace kazane {
namespace {

// The edit dialog keeps a birth as a row of the main window does: a typed clock time chooses its
// period, another period drops the minute, and the repeated summer-time hour is asked about.
TEST(PersonDialog, ThePeriodFollowsTheClockTimeAsInARow) {
    Person person;
    person.input.birth = withDate(Birth{}, {1949, 9, 11}, true);  // 昭和24年9月11日: 0:00-0:59 came twice
    CPersonDlg dialog(nullptr, person, {});
    dialog.show();
    QTest::keyClicks(dialog.clockEdit(), u"23:40"_s);
    EXPECT_EQ(dialog.hourList()->currentIndex(), 13);  // the late 子 period
    choose(dialog.hourList(), dialog.hourList()->itemText(3));
    EXPECT_EQ(dialog.clockEdit()->text(), QString());

    dialog.clockEdit()->clear();
    dialog.clockEdit()->insert(u"０：３０"_s);        // full-width, as an input method types it
    EXPECT_EQ(dialog.hourList()->currentIndex(), 1);  // the early 子 period
    QStringList asked;
    platform::answerMessageBoxesWith([&asked](QMessageBox& box) {
        asked << box.text();
        return QMessageBox::No;  // 2回目（標準時）
    });
    dialog.accept();
    platform::answerMessageBoxesWith({});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(u"2回ありました"_s)) << asked[0].toStdString();
    EXPECT_EQ(dialog.person().input.birth.details.clockMinute, 30);
    EXPECT_EQ(dialog.person().input.birth.details.repeatedHourPass, 2);
    EXPECT_EQ(dialog.person().input.birth.hourIndex, 1);
}

}  // namespace
}  // namespace kazane
