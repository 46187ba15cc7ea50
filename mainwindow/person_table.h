// SPDX-License-Identifier: GPL-3.0-or-later
// The persons of the book as the list window shows them: the plain model of every person under
// a sort and filter proxy, so that a click on a heading or a search keystroke moves the rows and
// the view keeps its selection on the same person.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QSortFilterProxyModel>

#include "mainwindow/person_list_model.h"

namespace kazane {

class PersonTableModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using enum PersonListModel::Column;

    explicit PersonTableModel(QObject* parent = nullptr);

    // Every person of the book, in the order added; the filter and the order stay.
    void setPersons(std::vector<Person> persons) { list_->setPersons(std::move(persons)); }
    // A search as typed (every word in name, furigana or memo) and a group (empty: all).
    void setFilter(const QString& typed, const QString& group);

    // Changes made through the window, without reading the whole book again.
    void addPerson(const Person& person) { list_->addPerson(person); }
    void replacePerson(const Person& person) { list_->replacePerson(person); }
    void removePerson(std::int64_t id) { list_->removePerson(id); }

    // The person on a row of the table; nullptr for a row out of range.
    const Person* personAt(int row) const;
    int rowOf(std::int64_t id) const;  // −1 when not shown
    int totalCount() const { return list_->rowCount(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // 時刻 by the time of day and ふりがな in 五十音 order; a birth time or a furigana that is not
    // known comes last whichever way the column is sorted.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    PersonListModel* list_;
    std::vector<std::u16string> terms_;
    std::u16string group_;
    bool groupChosen_ = false;
};

}  // namespace kazane
