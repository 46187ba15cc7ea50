// The persons of the book as the list window shows them: a table model over the book's query,
// kept in memory with each person's search text folded once, so that a search keystroke only
// walks the list and the view asks for the cells it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "book/person_book.h"
#include "readings/today.h"

namespace kazane {

class PersonTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Furigana, Birth, Age, Time, Group, Memo, ColumnCount };

    explicit PersonTableModel(QObject* parent = nullptr);

    // Every person of the book, in the order added; the filter and the order stay.
    void setPersons(std::vector<Person> persons);
    // A search as typed (every word in name, furigana or memo) and a group (empty: all).
    void setFilter(const QString& typed, const QString& group);

    // Changes made through the window, without reading the whole book again.
    void addPerson(const Person& person);
    void replacePerson(const Person& person);
    void removePerson(std::int64_t id);

    // The person on a row of the table; nullptr for a row out of range.
    const Person* personAt(int row) const;
    int rowOf(std::int64_t id) const;  // −1 when not shown
    int totalCount() const { return static_cast<int>(persons_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    // Orders all persons by the sort column, then keeps those the filter lets through.
    void orderAll();
    void refilter();
    bool passes(std::size_t index) const;

    std::vector<Person> persons_;
    std::vector<std::u16string> keys_;  // folded search text, one a person
    std::vector<std::size_t> ordered_;  // every person, in the sort order
    std::vector<std::size_t> shown_;    // the rows of the table
    std::vector<std::u16string> terms_;
    std::u16string group_;
    bool groupChosen_ = false;
    int sortColumn_ = -1;  // −1: the order added
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    CivilDate today_;
};

// 満年齢 on `today`; −1 before the birth.
int ageOn(const BirthInput& input, const CivilDate& today);

}  // namespace kazane
