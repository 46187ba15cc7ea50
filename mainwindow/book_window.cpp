// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's window.
#include "mainwindow/book_window.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "birth/birth_check.h"
#include "book/book_backup.h"
#include "book/book_recovery.h"
#include "book/book_transfer.h"
#include "book/import_words.h"
#include "book/sqlite.h"
#include "chartfile/csv_file.h"
#include "mainwindow/chart_file_commands.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/long_work.h"
#include "mainwindow/person_dlg.h"
#include "mainwindow/person_table.h"
#include "mainwindow/settings_dlg.h"
#include "platform/file_dialog.h"
#include "platform/item_choice.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/qt_text.h"

namespace kazane {
namespace {

// Book and backup paths are narrow strings, read as UTF-8 by fromStdString.
QString qPath(const std::string& path) { return QString::fromStdString(path); }

QString personName(const Person& person) {
    // Used in every status line and question, so a person without a name is still named.
    return person.input.name.empty() ? QStringLiteral("（氏名なし）") : platform::toQString(person.input.name);
}

// The folder the import and export dialogs start in: that of the chart-file dialogs.
QString startFolder() {
    return initialChartFolder(platform::GetProfileString(QStringLiteral("Misc"), QStringLiteral("recentFile")),
                              QCoreApplication::applicationDirPath());
}

// When a backup was made, in local time, as its name gives it (the name itself when it gives none).
QString backupTime(const std::string& path) {
    // Only the file name is parsed for the time, not the folders above it.
    const std::string name = std::filesystem::path(path).filename().string();
    const std::optional<long long> instant = backupInstant(name);
    if (!instant) return qPath(name);
    // A Japanese locale, so ddd gives the weekday in Japanese.
    return QLocale(QLocale::Japanese, QLocale::Japan)
        .toString(QDateTime::fromSecsSinceEpoch(*instant), QStringLiteral("yyyy年M月d日（ddd） HH:mm:ss"));
}

// A backup as the user knows it: when it was made and how many persons it holds.
QString backupDescription(const std::string& path) {
    // An empty count means the backup file could not be read. The line then says so instead of
    // giving a number.
    const std::optional<long long> persons = backupPersonCount(path);
    return persons ? QStringLiteral("%1　%2 人").arg(backupTime(path)).arg(*persons)
                   : QStringLiteral("%1　読めません").arg(backupTime(path));
}

// A line of an import that was not read whole, in the words kazane-chart uses.
QString problemText(const ImportProblem& problem) {
    return QStringLiteral("%1行目：%2")
        .arg(problem.line)
        .arg(platform::toQString(importProblemText(problem, MessageLanguage::Japanese)));
}

// What a salvage moved and every person it could not move, each with what the damaged book
// still tells of it (its id always; its name and birth where an index kept them).
QString salvageNews(const SalvageReport& report) {
    QString news = QStringLiteral("%1 人を新しい名簿に移しました。").arg(report.saved);
    // The counts line appears only when something went missing: lost persons or unreadable parts.
    if (!report.lost.empty() || !report.problems.empty())
        news += QStringLiteral("\n移せなかった人: %1 人、読めなかった部分: %2 か所")
                    .arg(report.lost.size())
                    .arg(report.problems.size());
    // A box shows a few dozen lines; the rest are counted.
    constexpr std::size_t MostShown = 20;
    // At most MostShown persons are listed. With 25 lost, 20 lines appear and then ほか 5 人.
    for (std::size_t i = 0; i < report.lost.size() && i < MostShown; ++i) {
        const LostPerson& lost = report.lost[i];
        news += QStringLiteral("\nID %1　%2　%3")
                    .arg(lost.id)
                    .arg(lost.name ? QStringLiteral("「%1」").arg(platform::toQString(*lost.name))
                                   : QStringLiteral("（氏名不明）"))
                    .arg(lost.birth ? platform::toQString(westernBirthText(*lost.birth))
                                    : QStringLiteral("（生年月日不明）"));
    }
    if (report.lost.size() > MostShown) news += QStringLiteral("\nほか %1 人").arg(report.lost.size() - MostShown);
    // The ids above the highest one found, up to the highest one handed out, exist nowhere. With
    // highestSeen 40 and highestGiven 43 this reads ID 41～43.
    if (report.highestGiven > report.highestSeen)
        news += QStringLiteral(
                    "\nID %1～%2 は使われていましたが、どこにも見つかりません（前に削除されたか、失われました）。")
                    .arg(report.highestSeen + 1)
                    .arg(report.highestGiven);
    return news;
}

}  // namespace

CBookWindow* CBookWindow::open(CKazaneDlg* mainWindow, const std::string& path) {
    // The first open of a day backs the book up, and an old book is upgraded: long work.
    PersonBook::Opened opened;
    // The lambda writes the result into opened by reference. The failure is judged after the long
    // work has ended.
    runLongWork(mainWindow, QStringLiteral("名簿を開いています…"), [&] { opened = PersonBook::open(path); });
    if (opened.failure == BookFailure::Damaged) {
        // The damaged file's new name is made from its path and the current time. It is used only
        // once the user picks anything other than やめる.
        const std::string aside = damagedBookName(path, static_cast<long long>(std::time(nullptr)));
        // One line says what happened; SQLite's words, however many, wait behind 詳細.
        QString details = qPath(path) + QLatin1Char('\n') + QString::fromStdString(opened.detail);
        std::string goodBackup;
        long long readable = 0;
        runLongWork(mainWindow, QStringLiteral("名簿を調べています…"), [&] {
            // checkBookFile's findings are added below SQLite's detail, for the 詳細 part of the
            // question.
            for (const std::string& problem : checkBookFile(path)) details += QLatin1Char('\n') + qPath(problem);
            readable = readablePersonCount(path);
            // Takes the first backup, in listBackups' order, in which checkBookFile finds nothing.
            // When none passes, goodBackup stays empty and the restore choice is not offered.
            for (const std::string& backup : listBackups(path))
                if (checkBookFile(backup).empty()) {
                    goodBackup = backup;
                    break;
                }
        });
        // Choice indices: 0 new book, 1 salvage, 2 restore (only with a good backup), and やめる
        // last. With no good backup, やめる is index 2 and is caught below as the last item, so the
        // restore branch cannot run.
        QStringList choices{QStringLiteral("新しい名簿を作る"), QStringLiteral("読める分を新しい名簿に移す")};
        if (!goodBackup.empty()) choices << QStringLiteral("最新のバックアップから戻す");
        choices << QStringLiteral("やめる");
        QString question =
            QStringLiteral("名簿のファイルが壊れているため開けません。読める人は %1 人です。\n").arg(readable);
        if (!goodBackup.empty())
            question += QStringLiteral("最新のバックアップ: %1\n").arg(backupDescription(goodBackup));
        question += QStringLiteral("やめる以外を選ぶと、壊れたファイルは同じフォルダーに %1 という名前で残ります。")
                        .arg(qPath(std::filesystem::path(aside).filename().string()));
        const int chosen = platform::askChoice(mainWindow, question, details, choices);
        // やめる is always the last item, so this test holds for both the three-item and the
        // four-item list.
        if (chosen == choices.size() - 1) return nullptr;
        // The damaged file is renamed before any salvage or restore. If the rename fails, nothing
        // else is done and no window opens.
        if (!setAsideDamagedBook(path, aside)) {
            platform::messageBox(
                mainWindow, QStringLiteral("壊れた名簿のファイルの名前を変えられませんでした。\n%1").arg(qPath(path)));
            return nullptr;
        }
        QString told;
        bool whole = true;  // the news is of work that went well
        try {
            // Choice 0 runs neither branch: told stays empty, no box appears, and only the reopen
            // below follows.
            if (chosen == 1) {
                SalvageReport report;
                runLongWork(mainWindow, QStringLiteral("読める分を移しています…"),
                            [&] { report = salvageBook(aside, path); });
                told = salvageNews(report);
                // Any lost person, any unreadable part or a gap in ids makes the report a warning
                // rather than plain news.
                whole = report.lost.empty() && report.problems.empty() && report.highestGiven <= report.highestSeen;
            } else if (chosen == 2) {
                PersonBook::Opened fresh = PersonBook::open(path);
                // A failed open is thrown as sqlite::Error so that it ends in the same catch and
                // message as a failed restore.
                if (!fresh.book) throw sqlite::Error(0, fresh.detail);
                runLongWork(mainWindow, QStringLiteral("バックアップから戻しています…"),
                            [&] { fresh.book->restoreFrom(goodBackup, static_cast<long long>(std::time(nullptr))); });
                told = QStringLiteral("%1 のバックアップから戻しました。").arg(backupTime(goodBackup));
            }
        } catch (const sqlite::Error& error) {
            whole = false;
            told = QStringLiteral("名簿を作り直せませんでした。\n(%1)").arg(QString::fromUtf8(error.what()));
        }
        // Picks the box for the news: information when the work went well, a warning otherwise.
        if (!told.isEmpty()) (whole ? platform::informationBox : platform::messageBox)(mainWindow, told);
        // The book is opened again whatever was chosen, so the switch below judges the book as it
        // now stands.
        opened = PersonBook::open(path);
    }
    switch (opened.failure) {
        case BookFailure::None: break;
        // A book from a newer program is left untouched and no window opens.
        case BookFailure::Newer:
            platform::messageBox(mainWindow, QStringLiteral("この名簿は新しい版のカザネで作られているため開けません。"
                                                            "ファイルには手を加えていません。\n%1")
                                                 .arg(qPath(path)));
            return nullptr;
        default:
            platform::messageBox(mainWindow, QStringLiteral("名簿を開けませんでした。\n%1\n(%2)")
                                                 .arg(qPath(path), QString::fromStdString(opened.detail)));
            return nullptr;
    }
    // The window takes ownership of the opened book.
    return new CBookWindow(mainWindow, std::move(opened.book));
}

CBookWindow::CBookWindow(CKazaneDlg* mainWindow, std::unique_ptr<PersonBook> book)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), book_(std::move(book)) {
    // Closing the window deletes it, together with the book it owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(book_->readOnly() ? QStringLiteral("名簿（読み取り専用）") : QStringLiteral("名簿"));
    setWindowIcon(mainWindow->windowIcon());

    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("氏名・ふりがな・メモで検索"));
    search_->setClearButtonEnabled(true);
    groups_ = new QComboBox(this);
    groups_->setMinimumContentsLength(8);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("検索"), this));
    filters->addWidget(search_, 1);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(QStringLiteral("グループ"), this));
    filters->addWidget(groups_);

    model_ = new PersonTableModel(this);
    table_ = new QTableView(this);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    // Column −1 shows the model's own order, the order of adding, while the header still shows a
    // sort indicator.
    table_->sortByColumn(-1, Qt::AscendingOrder);  // the order added until a heading is clicked
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setVisible(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setWordWrap(false);
    // The birth's columns as wide as their longest texts, in the table's own face.
    const auto fit = [this](const QString& longest) { return table_->fontMetrics().horizontalAdvance(longest) + 16; };
    const int widths[] = {110,
                          120,
                          fit(QStringLiteral("昭和64年（1989年）12月31日")),
                          44,
                          fit(QStringLiteral("午前11時～午後1時　00:00（標準時）")),
                          80};
    for (int column = 0; column < 6; ++column) table_->setColumnWidth(column, widths[column]);

    auto* commands = new QHBoxLayout;
    // Buttons marked as writing are gathered in writers_, so enableCommands can grey them all for
    // a read-only book. Auto-default is off so that Enter reaches keyPressEvent instead of
    // pressing a focused button.
    auto addButton = [&](const QString& text, auto&& run, bool writes) {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, run);
        commands->addWidget(button);
        if (writes) writers_.push_back(button);
        return button;
    };
    toUpper_ = addButton(
        QStringLiteral("上段へ"), [this] { loadIntoRow(0); }, false);
    toLower_ = addButton(
        QStringLiteral("下段へ"), [this] { loadIntoRow(1); }, false);
    commands->addSpacing(8);
    addButton(
        QStringLiteral("上段を登録"), [this] { registerRow(0); }, true);
    addButton(
        QStringLiteral("下段を登録"), [this] { registerRow(1); }, true);
    commands->addSpacing(8);
    edit_ = addButton(
        QStringLiteral("編集…"), [this] { editSelected(); }, true);
    delete_ = addButton(
        QStringLiteral("削除"), [this] { deleteSelected(); }, true);
    undo_ = addButton(
        QStringLiteral("元に戻す"), [this] { undoDelete(); }, false);
    commands->addStretch();
    addButton(
        QStringLiteral("読み込み…"), [this] { importFile(); }, true);
    addButton(
        QStringLiteral("書き出し…"), [this] { exportFile(); }, false);
    addButton(
        QStringLiteral("名簿を検査"), [this] { checkBook(); }, false);
    addButton(
        QStringLiteral("バックアップから戻す…"), [this] { restoreBackup(); }, true);
    commands->addSpacing(8);
    addButton(
        QStringLiteral("閉じる"), [this] { close(); }, false);

    status_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    layout->addWidget(status_);

    connect(search_, &QLineEdit::textChanged, this, &CBookWindow::filterChanged);
    connect(groups_, &QComboBox::currentIndexChanged, this, &CBookWindow::filterChanged);
    // A double-click loads the person into the upper row, the same as Enter.
    connect(table_, &QTableView::doubleClicked, this, [this] { loadIntoRow(0); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CBookWindow::selectionChanged);
    // A model reset drops the selection, so the buttons are set again to match.
    connect(model_, &QAbstractItemModel::modelReset, this, &CBookWindow::enableCommands);

    resize(900, 460);
    // Centred on the main window.
    move(mainWindow->frameGeometry().center() - rect().center());
    // The first fill of the table, groups and status line.
    reload();
}

CBookWindow::~CBookWindow() = default;

// Finds a button by its label and returns the first match, or null when no label matches.
QPushButton* CBookWindow::commandButton(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

template <typename Change>
bool CBookWindow::change(Change&& run) {
    try {
        run();
        return true;
    } catch (const sqlite::Error& error) {
        platform::messageBox(this,
                             QStringLiteral("名簿に書き込めませんでした。\n(%1)").arg(QString::fromUtf8(error.what())));
        return false;
    }
}

void CBookWindow::reload() {
    // Kept aside so the person chosen before the reload is selected again if still listed. select
    // does nothing when the person is gone.
    const std::int64_t chosen = chosenId_;
    change([this] {
        // The version is taken together with the list, so changeEvent compares against the data
        // actually shown.
        seenVersion_ = book_->dataVersion();
        model_->setPersons(book_->list());
        unreadable_ = book_->unreadable();
        refreshGroups();
    });
    select(chosen);
    showCount();
}

void CBookWindow::refreshGroups() {
    // The chosen group is kept by its text, because its index changes when the items are rebuilt.
    // A group that no longer exists gives −1 from findText, which max turns into すべて.
    const QString chosen = groups_->currentIndex() > 0 ? groups_->currentText() : QString();
    // Blocked so the clearing and refilling do not call filterChanged partway through. The filter
    // is set explicitly at the end.
    const QSignalBlocker quiet(groups_);
    groups_->clear();
    groups_->addItem(QStringLiteral("すべて"));
    for (const std::u16string& group : book_->groups()) groups_->addItem(platform::toQString(group));
    groups_->setCurrentIndex(std::max(0, groups_->findText(chosen)));
    model_->setFilter(search_->text(), groups_->currentIndex() > 0 ? groups_->currentText() : QString());
}

void CBookWindow::filterChanged() {
    // The view moves the selection to a neighbour of a row the search hides: the person chosen
    // stays chosen, selected again when the search shows them again, and nobody else is.
    const std::int64_t chosen = chosenId_;
    // While the filter changes, selectionChanged must not take the neighbour the view selects as
    // the chosen person.
    filtering_ = true;
    model_->setFilter(search_->text(), groups_->currentIndex() > 0 ? groups_->currentText() : QString());
    filtering_ = false;
    // Put back in case the filter change moved it.
    chosenId_ = chosen;
    if (model_->rowOf(chosen) >= 0)
        select(chosen);
    else
        table_->selectionModel()->clearSelection();
    showCount();
}

void CBookWindow::showCount(const QString& message) {
    // All rows shown gives "120 人". A filter showing 8 of 120 gives "120 人中 8 人".
    QString line = model_->rowCount() == model_->totalCount()
                       ? QStringLiteral("%1 人").arg(model_->totalCount())
                       : QStringLiteral("%1 人中 %2 人").arg(model_->totalCount()).arg(model_->rowCount());
    if (book_->readOnly()) line += QStringLiteral("　この名簿は読み取り専用です（変更できません）。");
    if (book_->logNotApplied())
        line += QStringLiteral("　名簿の変更の記録を反映できませんでした（最後の変更が表示されていません）。");
    // Persons the book could not read are listed by id only, since nothing else of them is known.
    if (!unreadable_.empty()) {
        QStringList ids;
        for (const UnreadablePerson& row : unreadable_) ids << QString::number(row.id);
        line += QStringLiteral("　読めない人が %1 人います（ID %2）。").arg(unreadable_.size()).arg(ids.join(u", "));
    }
    if (!message.isEmpty()) line += QStringLiteral("　") + message;
    status_->setText(line);
    enableCommands();
}

void CBookWindow::enableCommands() {
    const bool chosen = selected() != nullptr;
    const bool writable = !book_->readOnly();
    for (QPushButton* button : writers_) button->setEnabled(writable);
    // Edit and delete need both a writable book and a selected person. Loading into a row needs
    // only the selection.
    for (QPushButton* button : {edit_, delete_}) button->setEnabled(writable && chosen);
    for (QPushButton* button : {toUpper_, toLower_}) button->setEnabled(chosen);
    // Undo needs a deleted person on the stack and a writable book.
    undo_->setEnabled(!deleted_.empty() && !book_->readOnly());
}

// The selected row, not the current one: when a search hides the selected person, the view moves
// its current index to a neighbour, whom no command may take for the person chosen.
const Person* CBookWindow::selected() const {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : model_->personAt(rows.front().row());
}

void CBookWindow::selectionChanged() {
    const Person* person = selected();
    // Only a selection the user made changes the chosen id, never one the view makes while
    // filtering.
    if (person != nullptr && !filtering_) chosenId_ = person->id;
    enableCommands();
}

bool CBookWindow::registerDespiteDuplicate(const BirthInput& input, std::int64_t self) {
    // Candidates are looked up by name, then compared on name and birth. The person with id self
    // is skipped, so a person is not counted as their own duplicate.
    const std::vector<Person> named = book_->byName(input.name);
    const bool twice = std::any_of(named.begin(), named.end(), [&](const Person& person) {
        return person.id != self && sameBirthAndName(person.input, input);
    });
    // True when there is no duplicate, or when the user chooses to register anyway.
    return !twice || platform::askWhich(this, QStringLiteral("同じ氏名・生年月日の人が名簿にいます。登録しますか。"),
                                        QStringLiteral("登録する"), QStringLiteral("やめる"), false);
}

void CBookWindow::select(std::int64_t id) {
    // A person the current filter hides has no row, and then nothing is selected.
    const int row = model_->rowOf(id);
    if (row < 0) return;
    table_->setCurrentIndex(model_->index(row, 0));
    table_->scrollTo(model_->index(row, 0));
}

void CBookWindow::loadIntoRow(int row) {
    const Person* person = selected();
    if (person == nullptr) return;
    // The person's id goes with the row, so registering that row later updates this person instead
    // of adding a new one.
    mainWindow_->loadRow(row, person->input, person->id);
    showCount(QStringLiteral("「%1」を%2に読み込みました。")
                  .arg(personName(*person), row == 0 ? QStringLiteral("上段") : QStringLiteral("下段")));
}

void CBookWindow::registerRow(int row) {
    // Also checked here, not only by greying the button, since the method can be called without
    // the button.
    if (book_->readOnly()) return;  // as edit, delete and import: its buttons are greyed
    BirthInput input;
    if (!mainWindow_->readRow(row, input)) return;
    if (input.name.empty()) {
        platform::messageBox(this, QStringLiteral("%1の氏名を入力してください。")
                                       .arg(row == 0 ? QStringLiteral("上段") : QStringLiteral("下段")));
        return;
    }
    // The person the row was loaded from. A value of zero or less means none, so nothing is looked
    // up.
    const std::int64_t from = mainWindow_->rowPersonId(row);
    std::optional<Person> stored;
    bool updated = false;
    const bool done = change([&] {
        // If the row's person is no longer in the book, stored stays empty and the row is added as
        // a new person.
        if (from > 0) stored = book_->get(from);
        // A row whose name was changed may hold another person now: the user says which.
        if (stored && stored->input.name != input.name &&
            !platform::askYesNo(this, platform::messageCaption(),
                                QStringLiteral("名簿の「%1」を「%2」に書き換えますか？\n"
                                               "「いいえ」のときは新しい人として登録します。")
                                    .arg(personName(*stored), platform::toQString(input.name))))
            stored.reset();
        // A second copy of a person already in the book only when the user says so; a person
        // whose name and birth stay as they were is only updated.
        const bool sameAsStored = stored && sameBirthAndName(stored->input, input);
        // A refusal at the duplicate question clears stored. The change then counts as done, but
        // the check below ends the method with nothing written.
        if (!sameAsStored && !registerDespiteDuplicate(input, stored ? stored->id : 0)) {
            stored.reset();
            return;
        }
        if (stored) {
            stored->input = input;
            // update returns false when the person is no longer in the book. The row then falls
            // through to be added new.
            updated = book_->update(*stored);
        }
        if (!updated) {
            Person person;
            person.input = input;
            // A new person is put in the group the filter shows, so they stay visible. Under すべて
            // the group is left unset.
            if (groups_->currentIndex() > 0) person.group = groups_->currentText().toStdU16String();
            stored = book_->get(book_->add(person));
        }
    });
    // Ends here on a write error, or when the user declined to register.
    if (!done || !stored) return;
    model_->replacePerson(*stored);
    refreshGroups();
    // The row is now tied to the stored person, so registering it again updates that person.
    mainWindow_->setRowPersonId(row, stored->id);
    select(stored->id);
    showCount((updated ? QStringLiteral("「%1」を更新しました。") : QStringLiteral("「%1」を名簿に登録しました。"))
                  .arg(personName(*stored)));
}

void CBookWindow::editSelected() {
    const Person* person = selected();
    if (person == nullptr || book_->readOnly()) return;
    QStringList groups;
    for (const std::u16string& group : book_->groups()) groups << platform::toQString(group);
    CPersonDlg dialog(this, *person, groups);
    // The dialog is modal, and only an accepted edit is written.
    if (dialog.exec() != QDialog::Accepted) return;
    std::optional<Person> stored;
    if (!change([&] {
            // An update that finds no such person leaves stored empty.
            if (book_->update(dialog.person())) stored = book_->get(dialog.person().id);
        }))
        return;
    if (!stored) {
        platform::messageBox(this, QStringLiteral("この人はほかのウィンドウで削除されています。"));
        // Reloaded so the table no longer shows a person who has been deleted elsewhere.
        reload();
        return;
    }
    model_->replacePerson(*stored);
    refreshGroups();
    select(stored->id);
    showCount(QStringLiteral("「%1」を更新しました。").arg(personName(*stored)));
}

void CBookWindow::deleteSelected() {
    const Person* chosen = selected();
    if (chosen == nullptr || book_->readOnly()) return;
    // A copy is taken, because the pointer points into the model, which removePerson changes.
    const Person person = *chosen;
    if (!platform::askYesNo(this, platform::messageCaption(),
                            QStringLiteral("「%1」を名簿から削除しますか？").arg(personName(person))))
        return;
    if (!change([&] { book_->remove(person.id); })) return;
    // Deleted persons pile up in deleted_. Undo brings them back last first.
    deleted_.push_back(person);
    const int row = model_->rowOf(person.id);
    model_->removePerson(person.id);
    refreshGroups();
    // The selection moves to the row that took the deleted one's place, or to the new last row.
    // Deleting row 5 of 6 leaves rows 0–4, and min(5, 4) selects 4.
    if (model_->rowCount() > 0) table_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    showCount(QStringLiteral("「%1」を削除しました（元に戻せます）。").arg(personName(person)));
}

void CBookWindow::undoDelete() {
    if (deleted_.empty()) return;
    const Person person = deleted_.back();
    bool restored = false;
    if (!change([&] {
            // Another program may have registered the person again meanwhile.
            if (!registerDespiteDuplicate(person.input, person.id)) return;
            book_->restore(person);
            restored = true;
        }) ||
        !restored)
        return;
    // Popped only after the restore succeeded.
    deleted_.pop_back();
    model_->addPerson(person);
    refreshGroups();
    select(person.id);
    showCount(QStringLiteral("「%1」を元に戻しました。").arg(personName(person)));
}

void CBookWindow::importFile() {
    if (book_->readOnly()) return;
    platform::FileDialog dialog(this, {.title = QStringLiteral("名簿に読み込む CSVファイル選択"),
                                       .folder = startFolder(),
                                       .filter = QStringLiteral("CSVﾌｧｲﾙ (*.csv)"),
                                       .defaultSuffix = QStringLiteral("csv"),
                                       .proposedName = {},
                                       .save = false});
    const QString path = dialog.choosePath();
    if (path.isEmpty()) return;
    ImportReport report;
    // The import backs the book up first, within its own change. While it runs as long work the
    // window leaves the book's connection alone, even when it comes to the front.
    if (!change([&] {
            runLongWork(this, QStringLiteral("名簿に読み込んでいます…"),
                        [&] { report = importChartFile(*book_, path.toStdString()); });
        }))
        return;
    // A file that could not be read leaves the book as it was, so no reload follows.
    if (!report.fileRead) {
        platform::messageBox(this, QStringLiteral("ファイルの内容に異常がありました。"));
        return;
    }
    // Reloaded first, so the persons just added have rows that can be selected.
    reload();
    QString text = platform::toQString(importSummaryText(report, MessageLanguage::Japanese));
    if (!report.problems.empty()) {
        text += QLatin1Char('\n');
        constexpr std::size_t Shown = 20;
        // At most Shown problem lines are listed. With 23 problems, 20 lines appear and then ほか 3
        // 行.
        for (std::size_t i = 0; i < std::min(Shown, report.problems.size()); ++i)
            text += QLatin1Char('\n') + problemText(report.problems[i]);
        if (report.problems.size() > Shown) text += QStringLiteral("\nほか %1 行").arg(report.problems.size() - Shown);
    }
    // The first person added is selected.
    if (!report.added.empty()) select(report.added.front());
    // A warning only for lines that were not read whole.
    if (report.problems.empty())
        platform::informationBox(this, text);
    else
        platform::messageBox(this, text);
    showCount(QStringLiteral("%1 人を読み込みました。").arg(report.added.size()));
}

void CBookWindow::exportFile() {
    platform::FileDialog dialog(this, {.title = QStringLiteral("名簿を書き出す CSVファイル選択"),
                                       .folder = startFolder(),
                                       .filter = QStringLiteral("CSVﾌｧｲﾙ (*.csv)"),
                                       .defaultSuffix = QStringLiteral("csv"),
                                       .proposedName = QStringLiteral("名簿.csv"),
                                       .save = true});
    const QString path = dialog.choosePath();
    if (path.isEmpty()) return;
    bool written = false;
    if (!change([&] {
            // The whole book is written using the main window's stem notation and the saved chart
            // settings. False means the file could not be saved.
            written =
                exportChartFile(*book_, path.toStdString(), mainWindow_->rows().stemNotation, loadChartSettings());
        }))
        return;
    if (!written) {
        platform::messageBox(this, QStringLiteral("ファイルの保存に失敗しました。"));
        return;
    }
    // The count is the whole book's, not the rows the filter shows, since the whole book was
    // written.
    showCount(QStringLiteral("%1 人を書き出しました。").arg(model_->totalCount()));
}

void CBookWindow::checkBook() {
    std::vector<std::string> problems;
    if (!change(
            [&] { runLongWork(this, QStringLiteral("名簿を検査しています…"), [&] { problems = book_->check(); }); }))
        return;
    if (problems.empty()) {
        platform::messageBox(this, QStringLiteral("名簿に異常はありません。"));
        return;
    }
    QString details;
    for (const std::string& problem : problems) details += QString::fromStdString(problem) + QLatin1Char('\n');
    // askChoice is used so the list of problems sits behind 詳細, with a single OK.
    platform::askChoice(this, QStringLiteral("名簿に異常が %1 件見つかりました。").arg(problems.size()), details,
                        {QStringLiteral("OK")});
}

void CBookWindow::restoreBackup() {
    if (book_->readOnly()) return;
    std::string problem;
    // problem is filled in when the backup folder cannot be read. That case differs from simply
    // having no backups.
    const std::vector<std::string> backups = listBackups(book_->path(), &problem);
    if (!problem.empty()) {
        platform::messageBox(this, QStringLiteral("バックアップのフォルダーを読めません。\n%1\n(%2)")
                                       .arg(qPath(backupFolder(book_->path())), QString::fromStdString(problem)));
        return;
    }
    if (backups.empty()) {
        platform::messageBox(this, QStringLiteral("この名簿のバックアップはありません。"));
        return;
    }
    QStringList descriptions;
    for (const std::string& backup : backups) descriptions << backupDescription(backup);
    const int chosen = platform::chooseItem(this, QStringLiteral("バックアップから戻す"),
                                            QStringLiteral("戻すバックアップ（新しい順）"), descriptions);
    // A cancelled choice, or any index outside the list, changes nothing.
    if (chosen < 0 || chosen >= descriptions.size()) return;
    const QString& description = descriptions[chosen];
    const std::string& backup = backups[static_cast<std::size_t>(chosen)];
    if (!platform::askYesNo(this, platform::messageCaption(),
                            QStringLiteral("名簿を次のバックアップの内容に戻しますか？\n%1\n"
                                           "いまの名簿はバックアップに残します。")
                                .arg(description)))
        return;
    if (!change([&] {
            runLongWork(this, QStringLiteral("バックアップから戻しています…"),
                        [&] { book_->restoreFrom(backup, static_cast<long long>(std::time(nullptr))); });
        }))
        return;
    // The undo entries describe the book before the restore, so they are dropped.
    deleted_.clear();
    reload();
    showCount(QStringLiteral("%1 のバックアップから戻しました。").arg(backupTime(backup)));
}

// Another program (or another kazane) may have changed the book while this window was in the
// background: read it again when it comes to the front.
// Long work may hold the book's connection on its own thread: the check then waits for its end.
void CBookWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only on becoming the active window. versionCheckWaits_ keeps more checks from queuing while
    // one is already waiting.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || versionCheckWaits_) return;
    versionCheckWaits_ = true;
    // The check waits for any long work to end, then compares the book's data version with the one
    // last read.
    afterLongWork(this, [this] {
        versionCheckWaits_ = false;
        std::int64_t version = seenVersion_;
        // If reading the version fails, version stays at seenVersion_, so no reload follows.
        change([&] { version = book_->dataVersion(); });
        if (version != seenVersion_) reload();
    });
}

void CBookWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, and undo works from any field. Delete and Enter act only while the
    // table has focus, so typing in the search field is not taken as a command.
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->matches(QKeySequence::Undo)) {
        undoDelete();
    } else if (event->key() == Qt::Key_Delete && table_->hasFocus()) {
        deleteSelected();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && table_->hasFocus()) {
        loadIntoRow(0);
    } else {
        QWidget::keyPressEvent(event);
    }
}

}  // namespace kazane
