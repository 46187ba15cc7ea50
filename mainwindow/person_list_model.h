// SPDX-License-Identifier: GPL-3.0-or-later
// Every person of the book as a plain table model, in the order added: the cells the list
// window shows, and each person's search text and sort keys taken once when the person comes
// in, so that a search keystroke or a click on a heading only compares them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractTableModel>

#include "book/person_book.h"
#include "readings/today.h"

namespace kazane {

// What the search and the sort compare of one person.
struct PersonKeys {
    std::u16string search;  // name, furigana and memo, folded (search_text.h)
    long long birth = 0;    // the birth in time: date, then the minute or the period
    int timeOfDay = -1;     // the clock minute, else the period's first minute; −1 unknown
};

class PersonListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Furigana, Birth, Age, Time, Group, Memo, ColumnCount };

    explicit PersonListModel(QObject* parent = nullptr);

    // Every person of the book, in the order added.
    void setPersons(std::vector<Person> persons);
    // Changes made through the window, each as a change of rows, so that a view keeps its
    // selection: a person put back takes its old place (the order of the ids).
    void addPerson(const Person& person);
    void replacePerson(const Person& person);
    void removePerson(std::int64_t id);

    const Person* personAt(int row) const;  // nullptr out of range
    const PersonKeys& keysAt(int row) const { return rows_[static_cast<std::size_t>(row)].keys; }
    // The furigana's key in 五十音 order (kana_order.h), empty for none; taken on the first sort
    // by furigana, so that opening a large book does not wait for it.
    const std::u16string& furiganaKeyAt(int row) const;
    int rowOf(std::int64_t id) const;  // −1 when not in the book

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        Person person;
        PersonKeys keys;
        mutable std::u16string furiganaKey;
        mutable bool furiganaKeyed = false;
    };
    static Row rowFor(const Person& person);

    std::vector<Row> rows_;
    CivilDate today_;
};

// 満年齢 on `today`; −1 before the birth.
int ageOn(const BirthInput& input, const CivilDate& today);

}  // namespace kazane
