// SPDX-License-Identifier: GPL-3.0-or-later
// The plain table model of every person of the book.
#include "mainwindow/person_list_model.h"

#include <algorithm>

#include "book/kana_order.h"
#include "engine/birth_details.h"
#include "engine/vocabulary.h"
#include "platform/qt_text.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// The clock minute when it was given, else the first minute of the two-hour period; −1 for 不明.
int timeOfDay(const BirthInput& input) {
    // A given clock minute wins. Otherwise index 0 and any index out of range count as unknown.
    if (input.birth.details.clockMinute >= 0) return input.birth.details.clockMinute;
    return input.birth.hourIndex > 0 && input.birth.hourIndex < HourChoiceCount
               ? periodMinutes(input.birth.hourIndex).first
               : -1;
}

// The birth as one number that sorts in time: year, month, day, then the minute of the day.
long long birthOrder(const BirthInput& input) {
    const Birth& birth = input.birth;
    // A mixed-radix number: 12 months, 31 day slots, and 1441 minute slots for −1 through 1439,
    // shifted by one. A birth with no known time sorts just before minute 0 of the same day. Year
    // 2000, month 1, day 1 with no time gives ((24000)*31)*1441 + 0 = 1,072,104,000. long long
    // keeps larger years from overflowing int.
    return ((static_cast<long long>(birth.year) * 12 + birth.month - 1) * 31 + birth.day - 1) * 1441 +
           timeOfDay(input) + 1;
}

QString firstLine(const std::u16string& text) {
    const QString all = platform::toQString(text);
    const qsizetype end = all.indexOf(QLatin1Char('\n'));
    // " …" marks that more lines follow; it is appended whenever a newline exists, even a trailing
    // one.
    return end < 0 ? all : all.left(end) + QStringLiteral(" …");
}

}  // namespace

int ageOn(const BirthInput& input, const CivilDate& today) {
    const Birth& birth = input.birth;
    int age = today.year - birth.year;
    // One less while this year's birthday is still ahead. A birth in month 5 day 10, seen in month
    // 5 day 9 of a year 34 later, gives 33. A birth later in the current year gives −1.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
    return age;
}

// today_ is read once here; no member shown updates it.
PersonListModel::PersonListModel(QObject* parent) : QAbstractTableModel(parent), today_(today()) {}

PersonListModel::Row PersonListModel::rowFor(const Person& person) {
    // The search and birth keys are computed now; the furigana key is left empty and marked not
    // yet taken.
    return {person, {searchKey(person), birthOrder(person.input), timeOfDay(person.input)}, {}, false};
}

const std::u16string& PersonListModel::furiganaKeyAt(int row) const {
    const Row& at = rows_[static_cast<std::size_t>(row)];
    // The key is cached on first use, through mutable members, from a const caller. An empty
    // furigana is still marked as taken, so it is not looked at again.
    if (!at.furiganaKeyed) {
        if (!at.person.furigana.empty()) at.furiganaKey = kanaSortKey(at.person.furigana);
        at.furiganaKeyed = true;
    }
    return at.furiganaKey;
}

void PersonListModel::setPersons(std::vector<Person> persons) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(persons.size());
    // rowOf and addPerson search the rows by binary search on id, so `persons` must come in
    // ascending id order.
    for (const Person& person : persons) rows_.push_back(rowFor(person));
    endResetModel();
}

void PersonListModel::addPerson(const Person& person) {
    // Inserts before the first row with an id not less than the new one, keeping the rows in id
    // order.
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), person.id,
                                     [](const Row& row, std::int64_t id) { return row.person.id < id; });
    const int row = static_cast<int>(at - rows_.begin());
    // Qt requires the vector change to sit between beginInsertRows and endInsertRows, so views and
    // proxies stay in step.
    beginInsertRows({}, row, row);
    rows_.insert(at, rowFor(person));
    endInsertRows();
}

void PersonListModel::replacePerson(const Person& person) {
    const int row = rowOf(person.id);
    // An id not yet in the model is inserted instead.
    if (row < 0) return addPerson(person);
    rows_[static_cast<std::size_t>(row)] = rowFor(person);
    // Every column is reported changed, since rowFor recomputes all keys and resets the furigana
    // cache.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void PersonListModel::removePerson(std::int64_t id) {
    const int row = rowOf(id);
    if (row < 0) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

const Person* PersonListModel::personAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &rows_[static_cast<std::size_t>(row)].person;
}

int PersonListModel::rowOf(std::int64_t id) const {
    // The rows are in the order of the ids.
    const auto at = std::lower_bound(rows_.begin(), rows_.end(), id,
                                     [](const Row& row, std::int64_t wanted) { return row.person.id < wanted; });
    return at != rows_.end() && at->person.id == id ? static_cast<int>(at - rows_.begin()) : -1;
}

int PersonListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PersonListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PersonListModel::data(const QModelIndex& index, int role) const {
    const Person* person = personAt(index.row());
    if (person == nullptr) return {};
    // Ages are right-aligned. This is checked before the role filter below, which would otherwise
    // drop the alignment role.
    if (role == Qt::TextAlignmentRole && index.column() == Age) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const BirthInput& input = person->input;
    switch (index.column()) {
        case Name: return platform::toQString(input.name);
        case Furigana: return platform::toQString(person->furigana);
        case Birth: return platform::toQString(birthDateText(input.birth));
        case Age: {
            const int age = ageOn(input, today_);
            // A birth after today gives a negative age, which shows as an empty cell.
            return age >= 0 ? QVariant(age) : QVariant();
        }
        case Time: return platform::toQString(birthTimeText(input.birth));
        case Group: return platform::toQString(person->group);
        // The cell shows the memo's first line; the tooltip shows all of it.
        case Memo: return role == Qt::ToolTipRole ? platform::toQString(person->memo) : firstLine(person->memo);
        default: return {};
    }
}

QVariant PersonListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order must match the Column enum. value() returns an empty string for a section out of
    // range.
    static const QStringList Headings = {QStringLiteral("氏名"), QStringLiteral("ふりがな"), QStringLiteral("生年月日"),
                                         QStringLiteral("年齢"), QStringLiteral("時刻"),     QStringLiteral("グループ"),
                                         QStringLiteral("メモ")};
    return Headings.value(section);
}

}  // namespace kazane
