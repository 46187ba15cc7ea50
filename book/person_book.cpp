// SPDX-License-Identifier: GPL-3.0-or-later
// The person book's reads and changes, each change one transaction.
#include "book/person_book.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "book/person_columns.h"
#include "book/search_text.h"
#include "book/sqlite.h"
#include "chartfile/chart_line.h"
#include "engine/birth.h"

namespace kazane {
namespace {

// Seconds since the epoch, stamped on a person as created and changed.
std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

// The clock time when one was entered (clockMinute ≥ 0), otherwise the period's field text for
// hourIndex; the date and the time are joined by a space.
std::u16string westernBirthText(const Birth& birth) {
    const std::u16string time = birth.details.clockMinute >= 0 ? clockFieldText(birth.details.clockMinute)
                                                               : std::u16string(hourFieldText(birth.hourIndex));
    return dateText({birth.year, birth.month, birth.day}) + u" " + time;
}

// Name, furigana and memo joined by line breaks and folded as a whole, so that one search key
// covers all three fields.
std::u16string searchKey(const Person& person) {
    return foldForSearch(person.input.name + u'\n' + person.furigana + u'\n' + person.memo);
}

// XDG_DATA_HOME is taken only when it is an absolute path. Otherwise the base is HOME plus
// /.local/share, and an unset HOME leaves "/.local/share" from the root.
std::string defaultBookPath() {
    std::string base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        base = data;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.local/share";
    }
    return base + "/Hoshiro Applications/Kazane/book.sqlite";
}

PersonBook::PersonBook(std::string path, std::unique_ptr<sqlite::Database> db, bool readOnly)
    : path_(std::move(path)), db_(std::move(db)), readOnly_(readOnly) {}

PersonBook::~PersonBook() = default;

namespace {

// The readable persons of a query of selectPersons.
std::vector<Person> readablePersons(sqlite::Statement& query) {
    std::vector<Person> persons;
    while (query.step()) {
        PersonRow row = readPersonRow(query);
        if (row.fault == nullptr) persons.push_back(std::move(row.person));
    }
    return persons;
}

}  // namespace

std::vector<Person> PersonBook::list() const {
    sqlite::Statement query(*db_, selectPersons("ORDER BY id"));
    return readablePersons(query);
}

// Two sources merged: rows whose values are out of range, and the rows the quarantine table holds.
// Together they are sorted by id so that both kinds interleave.
std::vector<UnreadablePerson> PersonBook::unreadable() const {
    std::vector<UnreadablePerson> rows;
    sqlite::Statement query(*db_, selectPersons("ORDER BY id"));
    while (query.step())
        if (const PersonRow row = readPersonRow(query); row.fault != nullptr)
            rows.push_back({row.person.id, std::string(row.fault) + " out of range"});
    sqlite::Statement quarantined(*db_, "SELECT id, why FROM quarantine ORDER BY id");
    while (quarantined.step())
        rows.push_back({quarantined.integer(0), "set aside on upgrade (" + quarantined.utf8(1) + ")"});
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

// The database's integrity problems come first, then one line for each unreadable person.
std::vector<std::string> PersonBook::check() const {
    std::vector<std::string> problems = sqlite::integrityProblems(*db_);
    for (const UnreadablePerson& row : unreadable())
        problems.push_back("person " + std::to_string(row.id) + ": " + row.why);
    return problems;
}

// With a callback, a busy handler polls for the lock and replaces the timeout; without one,
// SQLite's own timeout waits for the lock.
void PersonBook::setWaitLimit(int milliseconds, std::function<void()> waiting) {
    waitLimitMs_ = milliseconds;
    waiting_ = std::move(waiting);
    if (waiting_)
        sqlite3_busy_handler(db_->handle(), &PersonBook::waitForLock, this);
    else
        sqlite3_busy_timeout(db_->handle(), milliseconds);
}

// `count` is the number of earlier calls for this lock, so `waiting_` runs once, at the first.
// Returning 0 gives up with SQLITE_BUSY. With a limit of 100 ms, call 20 finds 20 × 5 = 100 ≥ 100
// after about 100 ms of sleeps.
int PersonBook::waitForLock(void* book, int count) {
    constexpr int StepMs = 5;
    const auto* self = static_cast<const PersonBook*>(book);
    if (count == 0) self->waiting_();
    if (count * StepMs >= self->waitLimitMs_) return 0;
    sqlite3_sleep(StepMs);
    return 1;
}

// Every term is matched against each readable person's folded key in memory, not in SQL.
std::vector<Person> PersonBook::find(std::u16string_view typed) const {
    const std::vector<std::u16string> terms = searchTerms(typed);
    std::vector<Person> persons = list();
    std::erase_if(persons, [&terms](const Person& person) { return !matchesTerms(searchKey(person), terms); });
    return persons;
}

std::vector<Person> PersonBook::byName(std::u16string_view name) const {
    sqlite::Statement query(*db_, selectPersons("WHERE name = ?1 ORDER BY id"));
    query.bind(1, name);
    return readablePersons(query);
}

// Negative clock, sex and prefecture values are bound as NULL, so they match a row where those
// details are absent.
bool PersonBook::holds(const BirthInput& input) const {
    // IS compares the details that may be absent (NULL) as values.
    sqlite::Statement& query = db_->prepared(
        "SELECT 1 FROM persons WHERE name = ?1 AND year = ?2 AND month = ?3 AND day = ?4 AND hour = ?5 AND "
        "clock_minute IS ?6 AND sex IS ?7 AND prefecture IS ?8 AND longitude IS ?9 AND utc_offset IS ?10 AND "
        "repeated_hour_pass = ?11 LIMIT 1");
    const Birth birth = input.birth;
    const BirthDetails& details = birth.details;
    const auto presentOrNull = [](int value) { return value >= 0 ? std::optional<int>(value) : std::nullopt; };
    query.bind(1, input.name)
        .bind(2, std::int64_t{birth.year})
        .bind(3, std::int64_t{birth.month})
        .bind(4, std::int64_t{birth.day})
        .bind(5, std::int64_t{birth.hourIndex})
        .bind(6, presentOrNull(details.clockMinute))
        .bind(7, presentOrNull(details.sex))
        .bind(8, presentOrNull(details.prefecture))
        .bind(9, details.longitudeHundredths)
        .bind(10, details.utcOffsetMinutes)
        .bind(11, std::int64_t{details.repeatedHourPass});
    const bool found = query.step();
    // The statement is cached and reused, so it is reset here to end its read and take new
    // bindings on the next call.
    query.reset();
    return found;
}

// Returns nullopt both for a missing id and for a row whose values are out of range.
std::optional<Person> PersonBook::get(std::int64_t id) const {
    sqlite::Statement query(*db_, selectPersons("WHERE id = ?1"));
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    PersonRow row = readPersonRow(query);
    if (row.fault != nullptr) return std::nullopt;
    return std::move(row.person);
}

// Each non-empty group name once, in SQLite's text order.
std::vector<std::u16string> PersonBook::groups() const {
    std::vector<std::u16string> names;
    sqlite::Statement query(*db_, "SELECT DISTINCT group_name FROM persons WHERE group_name <> '' ORDER BY group_name");
    while (query.step()) names.push_back(query.text(0));
    return names;
}

// Thrown before any BEGIN, so a read-only book never opens a transaction.
void PersonBook::requireWritable() const {
    if (readOnly_) throw sqlite::Error(SQLITE_READONLY, "the book is read-only");
}

// Changes nest, and only the outermost one begins a transaction. IMMEDIATE takes the write lock at
// once, so the wait limit applies at BEGIN and not at a later write.
void PersonBook::beginChange() {
    requireWritable();
    // Counted once begun: a BEGIN that failed (another writer held on past the wait) leaves no
    // change open, and the next change begins its own transaction.
    if (changeDepth_ == 0) db_->execute("BEGIN IMMEDIATE");
    ++changeDepth_;
}

// Only the outermost end commits or rolls back. A COMMIT that fails is rolled back and its error
// is rethrown. ROLLBACK goes through sqlite3_exec with its result ignored, so it never throws.
void PersonBook::endChange(bool commit) {
    if (--changeDepth_ > 0) return;
    if (commit) {
        try {
            db_->execute("COMMIT");
            return;
        } catch (...) {
            sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }
    sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// The insert's SQL is built once and its statement is cached. A new person's created and changed
// stamps are the same moment. The row id comes back as the person's id.
std::int64_t PersonBook::add(const Person& person) {
    std::int64_t id = 0;
    inOneChange([&] {
        static const std::string sql = insertPerson(false);
        sqlite::Statement& insert = db_->prepared(sql);
        const std::int64_t time = now();
        bindPerson(insert, person, time, time);
        insert.step();
        id = db_->lastInsertId();
    });
    return id;
}

// Keeps the person's created stamp and stamps changed now. The result is false when no row was
// changed.
bool PersonBook::update(const Person& person) {
    bool found = false;
    inOneChange([&] {
        sqlite::Statement change(*db_, updatePerson());
        bindPerson(change, person, person.created, now());
        change.step();
        found = sqlite3_changes(db_->handle()) > 0;
    });
    return found;
}

bool PersonBook::remove(std::int64_t id) {
    bool found = false;
    inOneChange([&] {
        sqlite::Statement erase(*db_, "DELETE FROM persons WHERE id = ?1");
        erase.bind(1, id);
        erase.step();
        found = sqlite3_changes(db_->handle()) > 0;
    });
    return found;
}

// Inserts with the person's own created and changed stamps, not with the present time.
void PersonBook::restore(const Person& person) {
    inOneChange([&] {
        sqlite::Statement insert(*db_, insertPerson(true));
        bindPerson(insert, person, person.created, person.changed);
        insert.step();
    });
}

// SQLite's data_version changes when another connection commits, so comparing two readings tells
// whether the book changed outside this connection.
std::int64_t PersonBook::dataVersion() const { return db_->integer("PRAGMA data_version"); }

}  // namespace kazane
