// SPDX-License-Identifier: GPL-3.0-or-later
// The sort and filter of the person book's list window.
#include "mainwindow/person_table.h"

#include "book/search_text.h"

namespace kazane {

PersonTableModel::PersonTableModel(QObject* parent) : QSortFilterProxyModel(parent), list_(new PersonListModel(this)) {
    setSourceModel(list_);
}

void PersonTableModel::setFilter(const QString& typed, const QString& group) {
    terms_ = searchTerms(typed.toStdU16String());
    group_ = group.toStdU16String();
    groupChosen_ = !group.isEmpty();
    // One change of layout, not a removal for each hidden stretch of rows: the view takes that in one
    // pass, and a selected row that stays shown stays selected.
    invalidate();
}

bool PersonTableModel::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    if (groupChosen_ && list_->personAt(sourceRow)->group != group_) return false;
    return matchesTerms(list_->keysAt(sourceRow).search, terms_);
}

bool PersonTableModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = left.row(), b = right.row();
    const PersonKeys& x = list_->keysAt(a);
    const PersonKeys& y = list_->keysAt(b);
    // Unknowns last: the proxy asks lessThan(right, left) for a descending order.
    const auto knownFirst = [this](bool leftKnown, bool rightKnown) {
        return sortOrder() == Qt::AscendingOrder ? leftKnown && !rightKnown : !leftKnown && rightKnown;
    };
    switch (left.column()) {
        case Name: return list_->personAt(a)->input.name < list_->personAt(b)->input.name;
        case Furigana: {
            const std::u16string& p = list_->furiganaKeyAt(a);
            const std::u16string& q = list_->furiganaKeyAt(b);
            if (p.empty() != q.empty()) return knownFirst(!p.empty(), !q.empty());
            return p < q;
        }
        case Birth: return x.birth < y.birth;
        case Age: return x.birth > y.birth;  // the younger, the later the birth
        case Time:
            if ((x.timeOfDay < 0) != (y.timeOfDay < 0)) return knownFirst(x.timeOfDay >= 0, y.timeOfDay >= 0);
            return x.timeOfDay < y.timeOfDay;
        case Group: return list_->personAt(a)->group < list_->personAt(b)->group;
        case Memo: return list_->personAt(a)->memo < list_->personAt(b)->memo;
        default: return a < b;
    }
}

const Person* PersonTableModel::personAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return list_->personAt(mapToSource(index(row, 0)).row());
}

int PersonTableModel::rowOf(std::int64_t id) const {
    const int row = list_->rowOf(id);
    return row < 0 ? -1 : mapFromSource(list_->index(row, 0)).row();
}

}  // namespace kazane
