// SPDX-License-Identifier: GPL-3.0-or-later
// 名簿: the person book's window. Non-modal, one at a time, opened from the window menu
// (Ctrl+B). A list of every person (a table model over the book), a search box that filters as
// the user types, a group filter, and the commands: load a person into a row, register a row,
// edit, delete (undoable until the window closes), import and export chart files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "book/book_recovery.h"
#include "book/person_book.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kazane {

class CKazaneDlg;
class PersonTableModel;

class CBookWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the book at `path` for the main window. A damaged book is kept as it is; the user is
    // offered a new book in its place, the damaged file renamed beside it. Null when no book
    // could be opened (the user has been told).
    static CBookWindow* open(CKazaneDlg* mainWindow, const std::string& path);
    ~CBookWindow() override;

    PersonBook& book() { return *book_; }
    PersonTableModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    QLineEdit* searchBox() const { return search_; }
    QComboBox* groupList() const { return groups_; }
    QLabel* statusLine() const { return status_; }
    // The button with this text ("上段へ", "削除" …), for tests.
    QPushButton* commandButton(const QString& text) const;

    // The commands, on the person selected in the list.
    void loadIntoRow(int row);
    void registerRow(int row);
    void editSelected();
    void deleteSelected();
    void undoDelete();
    void importFile();
    void exportFile();
    // 名簿を検査: SQLite's full integrity check and the rows that cannot be read, told in a box.
    void checkBook();
    // バックアップから戻す…: the backups listed, the one chosen restored after a question.
    void restoreBackup();
    // Reads the whole book again (another program changed it), keeping the search and group.
    void reload();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CBookWindow(CKazaneDlg* mainWindow, std::unique_ptr<PersonBook> book);
    const Person* selected() const;
    void select(std::int64_t id);
    void selectionChanged();
    // False when the book holds another person of this name and birth (`self` aside) and the
    // user chose not to register a second one.
    bool registerDespiteDuplicate(const BirthInput& input, std::int64_t self);
    void filterChanged();
    void refreshGroups();
    void showCount(const QString& message = {});
    void enableCommands();
    // Runs one change of the book; a failure (a disk that is full, a book another program holds
    // too long) is told to the user. False when it failed.
    template <typename Change>
    bool change(Change&& run);

    CKazaneDlg* mainWindow_;
    std::unique_ptr<PersonBook> book_;
    std::int64_t seenVersion_ = 0;
    PersonTableModel* model_;
    QTableView* table_;
    QLineEdit* search_;
    QComboBox* groups_;
    QLabel* status_;
    std::vector<QPushButton*> writers_;  // greyed for a read-only book
    QPushButton* toUpper_;               // these four need a person selected
    QPushButton* toLower_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* undo_;
    std::vector<Person> deleted_;               // the undo list, last deleted last
    std::vector<UnreadablePerson> unreadable_;  // rows of the book that cannot be read, told by id
    std::int64_t chosenId_ = 0;                 // the person last selected, kept while a search hides it
    bool filtering_ = false;
    bool versionCheckWaits_ = false;  // the check on coming to the front waits for long work to end
};

}  // namespace kazane
