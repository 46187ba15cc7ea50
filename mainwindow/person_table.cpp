// The table model of the person book's list window.
#include "mainwindow/person_table.h"

#include <algorithm>
#include <numeric>

#include "birth/birth_text.h"
#include "book/search_text.h"
#include "engine/vocabulary.h"
#include "platform/qt_text.h"

namespace kazane {
namespace {

// The birth as one number that sorts in time: year, month, day, then the minute or the period.
long long birthOrder(const BirthInput& input) {
    const int minute = input.details.clockMinute >= 0 ? input.details.clockMinute
                       : input.hourIndex > 0          ? periodMinutes(input.hourIndex).first
                                                      : -1;
    return ((static_cast<long long>(gregorianYear(input)) * 12 + input.monthIndex) * 31 + input.dayIndex) * 1441 +
           minute + 1;
}

QString firstLine(const std::u16string& text) {
    const QString all = platform::toQString(text);
    const qsizetype end = all.indexOf(QLatin1Char('\n'));
    return end < 0 ? all : all.left(end) + QStringLiteral(" …");
}

}  // namespace

int ageOn(const BirthInput& input, const CivilDate& today) {
    int age = today.year - gregorianYear(input);
    if (today.month < input.monthIndex + 1 || (today.month == input.monthIndex + 1 && today.day < input.dayIndex + 1))
        --age;
    return age;
}

PersonTableModel::PersonTableModel(QObject* parent) : QAbstractTableModel(parent), today_(today()) {}

void PersonTableModel::setPersons(std::vector<Person> persons) {
    beginResetModel();
    persons_ = std::move(persons);
    keys_.clear();
    keys_.reserve(persons_.size());
    for (const Person& person : persons_) keys_.push_back(searchKey(person));
    orderAll();
    endResetModel();
}

void PersonTableModel::setFilter(const QString& typed, const QString& group) {
    terms_ = searchTerms(typed.toStdU16String());
    group_ = group.toStdU16String();
    groupChosen_ = !group.isEmpty();
    beginResetModel();
    refilter();
    endResetModel();
}

bool PersonTableModel::passes(std::size_t index) const {
    if (groupChosen_ && persons_[index].group != group_) return false;
    return matchesTerms(keys_[index], terms_);
}

void PersonTableModel::refilter() {
    shown_.clear();
    for (const std::size_t index : ordered_)
        if (passes(index)) shown_.push_back(index);
}

void PersonTableModel::orderAll() {
    ordered_.resize(persons_.size());
    std::iota(ordered_.begin(), ordered_.end(), std::size_t{0});
    const auto& p = persons_;
    // Each person's key taken once, then the order of the keys.
    auto byKey = [&](auto key) {
        std::vector<decltype(key(p.front()))> keys;
        keys.reserve(p.size());
        for (const Person& person : p) keys.push_back(key(person));
        std::stable_sort(ordered_.begin(), ordered_.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    };
    if (p.empty()) return refilter();
    switch (sortColumn_) {
        case Name: byKey([](const Person& x) { return x.input.name; }); break;
        case Furigana: byKey([](const Person& x) { return foldForSearch(x.furigana); }); break;
        case Birth:
        case Time: byKey([](const Person& x) { return birthOrder(x.input); }); break;
        case Age: byKey([](const Person& x) { return -birthOrder(x.input); }); break;
        case Group: byKey([](const Person& x) { return x.group; }); break;
        case Memo: byKey([](const Person& x) { return x.memo; }); break;
        default: break;  // the order added
    }
    if (sortColumn_ >= 0 && sortOrder_ == Qt::DescendingOrder) std::reverse(ordered_.begin(), ordered_.end());
    refilter();
}

void PersonTableModel::sort(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged();
    orderAll();
    emit layoutChanged();
}

void PersonTableModel::addPerson(const Person& person) {
    // In the order added, which is the order of the ids: a person put back takes its old place.
    const auto at = std::lower_bound(persons_.begin(), persons_.end(), person.id,
                                     [](const Person& p, std::int64_t id) { return p.id < id; });
    beginResetModel();
    keys_.insert(keys_.begin() + (at - persons_.begin()), searchKey(person));
    persons_.insert(at, person);
    orderAll();
    endResetModel();
}

void PersonTableModel::replacePerson(const Person& person) {
    const auto found =
        std::find_if(persons_.begin(), persons_.end(), [&](const Person& p) { return p.id == person.id; });
    if (found == persons_.end()) return addPerson(person);
    beginResetModel();
    *found = person;
    keys_[static_cast<std::size_t>(found - persons_.begin())] = searchKey(person);
    orderAll();
    endResetModel();
}

void PersonTableModel::removePerson(std::int64_t id) {
    const auto found = std::find_if(persons_.begin(), persons_.end(), [&](const Person& p) { return p.id == id; });
    if (found == persons_.end()) return;
    beginResetModel();
    keys_.erase(keys_.begin() + (found - persons_.begin()));
    persons_.erase(found);
    orderAll();
    endResetModel();
}

const Person* PersonTableModel::personAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &persons_[shown_[static_cast<std::size_t>(row)]];
}

int PersonTableModel::rowOf(std::int64_t id) const {
    for (std::size_t row = 0; row < shown_.size(); ++row)
        if (persons_[shown_[row]].id == id) return static_cast<int>(row);
    return -1;
}

int PersonTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int PersonTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant PersonTableModel::data(const QModelIndex& index, int role) const {
    const Person* person = personAt(index.row());
    if (person == nullptr) return {};
    if (role == Qt::TextAlignmentRole && index.column() == Age) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const BirthInput& input = person->input;
    switch (index.column()) {
        case Name: return platform::toQString(input.name);
        case Furigana: return platform::toQString(person->furigana);
        case Birth: return platform::toQString(birthDateText(input));
        case Age: {
            const int age = ageOn(input, today_);
            return age >= 0 ? QVariant(age) : QVariant();
        }
        case Time: return platform::toQString(birthTimeText(input));
        case Group: return platform::toQString(person->group);
        case Memo: return role == Qt::ToolTipRole ? platform::toQString(person->memo) : firstLine(person->memo);
        default: return {};
    }
}

QVariant PersonTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const QStringList Headings = {QStringLiteral("氏名"), QStringLiteral("ふりがな"), QStringLiteral("生年月日"),
                                         QStringLiteral("年齢"), QStringLiteral("時刻"),     QStringLiteral("グループ"),
                                         QStringLiteral("メモ")};
    return Headings.value(section);
}

}  // namespace kazane
