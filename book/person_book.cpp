// The person book on SQLite: opening with its checks, the schema and its upgrades, and the
// changes, each one transaction.
#include "book/person_book.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "book/search_text.h"
#include "book/sqlite.h"

namespace kazane {
namespace {

// A writer waits this long for another connection's change before it gives up.
constexpr int BusyTimeoutMs = 10000;

// The schema, one step a version: step i takes a book from version i to version i + 1. A step
// is never changed once released; a new version adds a step.
constexpr const char* Migrations[] = {
    // 1: the persons. The six inputs as entered (era index, year in the era, month, day and
    // period, as the input panel numbers them) and the details, NULL where none was given.
    "CREATE TABLE persons ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL,"
    " furigana TEXT NOT NULL DEFAULT '',"
    " era INTEGER NOT NULL CHECK (era BETWEEN 0 AND 10),"
    " year INTEGER NOT NULL CHECK (year BETWEEN 0 AND 99),"
    " month INTEGER NOT NULL CHECK (month BETWEEN 0 AND 11),"
    " day INTEGER NOT NULL CHECK (day BETWEEN 0 AND 30),"
    " hour INTEGER NOT NULL CHECK (hour BETWEEN 0 AND 13),"
    " clock_minute INTEGER CHECK (clock_minute BETWEEN 0 AND 1439),"
    " sex INTEGER CHECK (sex IN (0, 1)),"
    " prefecture INTEGER CHECK (prefecture BETWEEN 0 AND 46),"
    " longitude INTEGER,"
    " utc_offset INTEGER,"
    " repeated_hour_pass INTEGER NOT NULL DEFAULT 0 CHECK (repeated_hour_pass IN (0, 1, 2)),"
    " memo TEXT NOT NULL DEFAULT '',"
    " group_name TEXT NOT NULL DEFAULT '',"
    " created INTEGER NOT NULL,"
    " changed INTEGER NOT NULL)",
    // 2: the look-ups an import and the group filter make.
    "CREATE INDEX persons_by_name ON persons (name);"
    "CREATE INDEX persons_by_group ON persons (group_name)",
};
static_assert(std::size(Migrations) == PersonBook::SchemaVersion);

constexpr const char* PersonColumns =
    "id, name, furigana, era, year, month, day, hour, clock_minute, sex, prefecture, longitude, utc_offset, "
    "repeated_hour_pass, memo, group_name, created, changed";

std::string selectPersons(const char* where) {
    return std::string("SELECT ") + PersonColumns + " FROM persons " + where;
}

Person personAt(const sqlite::Statement& row) {
    Person person;
    person.id = row.integer(0);
    BirthInput& input = person.input;
    input.name = row.text(1);
    person.furigana = row.text(2);
    input.eraIndex = row.number(3);
    input.yearIndex = row.number(4);
    input.monthIndex = row.number(5);
    input.dayIndex = row.number(6);
    input.hourIndex = row.number(7);
    BirthDetails& details = input.details;
    details.clockMinute = row.optionalNumber(8).value_or(-1);
    details.sex = row.optionalNumber(9).value_or(-1);
    details.prefecture = row.optionalNumber(10).value_or(-1);
    details.longitudeHundredths = row.optionalNumber(11);
    details.utcOffsetMinutes = row.optionalNumber(12);
    details.repeatedHourPass = row.number(13);
    person.memo = row.text(14);
    person.group = row.text(15);
    person.created = row.integer(16);
    person.changed = row.integer(17);
    return person;
}

std::optional<int> presentOrNull(int value) { return value >= 0 ? std::optional<int>(value) : std::nullopt; }

// Binds the stored fields from ?1 on: name … group_name, in PersonColumns' order after id.
void bindPerson(sqlite::Statement& statement, const Person& person) {
    const BirthInput& input = person.input;
    const BirthDetails& details = input.details;
    statement.bind(1, input.name)
        .bind(2, person.furigana)
        .bind(3, std::int64_t{input.eraIndex})
        .bind(4, std::int64_t{input.yearIndex})
        .bind(5, std::int64_t{input.monthIndex})
        .bind(6, std::int64_t{input.dayIndex})
        .bind(7, std::int64_t{input.hourIndex})
        .bind(8, presentOrNull(details.clockMinute))
        .bind(9, presentOrNull(details.sex))
        .bind(10, presentOrNull(details.prefecture))
        .bind(11, details.longitudeHundredths)
        .bind(12, details.utcOffsetMinutes)
        .bind(13, std::int64_t{details.repeatedHourPass})
        .bind(14, person.memo)
        .bind(15, person.group);
}

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// Makes every missing folder of `folder`, readable by the user alone.
bool makeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const auto slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// A path as an SQLite URI, for the immutable read of a book in a folder the user may not write.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Reads what the checks need: a file that is no database fails on the first read.
void checkReadable(sqlite::Database& db) {
    db.integer("SELECT count(*) FROM sqlite_schema");
    const std::string check = db.text("PRAGMA quick_check");
    if (check != "ok") throw sqlite::Error(SQLITE_CORRUPT, "quick_check: " + check);
}

// A connection that only reads, with the checks done. A read-only book in WAL mode needs its
// -shm file; in a folder the user may not write it cannot be made, and the file is then read
// as it stands.
std::unique_ptr<sqlite::Database> openForChecks(const std::string& path, bool writable) {
    std::unique_ptr<sqlite::Database> db;
    try {
        db = std::make_unique<sqlite::Database>(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        sqlite3_busy_timeout(db->handle(), BusyTimeoutMs);
        checkReadable(*db);
    } catch (const sqlite::Error& error) {
        if (writable || error.damaged()) throw;
        db = std::make_unique<sqlite::Database>(fileUri(path),
                                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        checkReadable(*db);
    }
    return db;
}

}  // namespace

bool sameBirthAndName(const BirthInput& a, const BirthInput& b) {
    return a.name == b.name && gregorianYear(a) == gregorianYear(b) && a.monthIndex == b.monthIndex &&
           a.dayIndex == b.dayIndex && a.hourIndex == b.hourIndex;
}

std::u16string searchKey(const Person& person) {
    return foldForSearch(person.input.name + u'\n' + person.furigana + u'\n' + person.memo);
}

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

PersonBook::Opened PersonBook::open(const std::string& path) {
    Opened opened;
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        opened.failure = BookFailure::CannotOpen;
        opened.detail = "not a regular file";
        return opened;
    }
    if (!exists) {
        const auto slash = path.find_last_of('/');
        if (slash != std::string::npos && !makeFolders(path.substr(0, slash))) {
            opened.failure = BookFailure::CannotOpen;
            opened.detail = std::strerror(errno);
            return opened;
        }
    }
    const bool writable = !exists || ::access(path.c_str(), W_OK) == 0;
    // The log files the checking connection makes beside a damaged book that says it is in WAL
    // mode go again when it is refused: the folder is left as it was found. (A newer program may
    // be using its own book's log files: those stay.)
    const std::string logs[] = {path + "-wal", path + "-shm"};
    const bool logsFound[] = {::access(logs[0].c_str(), F_OK) == 0, ::access(logs[1].c_str(), F_OK) == 0};
    bool checking = true;
    std::unique_ptr<sqlite::Database> db;
    const auto refuse = [&](BookFailure failure, std::string detail) {
        db.reset();
        if (checking && failure == BookFailure::Damaged)
            for (std::size_t i = 0; i < std::size(logs); ++i)
                if (!logsFound[i]) ::unlink(logs[i].c_str());
        opened.failure = failure;
        opened.detail = std::move(detail);
        return std::move(opened);
    };
    try {
        if (exists) {
            // The checks run on a connection that cannot write: a file refused here keeps every
            // byte it had, and SQLite does not even fold a log into it on closing.
            db = openForChecks(path, writable);
            const std::int64_t version = db->integer("PRAGMA user_version");
            if (version > SchemaVersion) return refuse(BookFailure::Newer, "schema version " + std::to_string(version));
            // A database of version 0 that holds tables is another program's, not an empty book.
            if (version == 0 && db->integer("SELECT count(*) FROM sqlite_schema") > 0)
                return refuse(BookFailure::Damaged, "not a person book");
            if (!writable) {
                if (version < SchemaVersion)
                    return refuse(BookFailure::CannotOpen, "a book of an older version that cannot be written");
                opened.book.reset(new PersonBook(path, std::move(db), true));
                return opened;
            }
            db.reset();
        }
        checking = false;
        db = std::make_unique<sqlite::Database>(
            path, SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX);
        sqlite3_busy_timeout(db->handle(), BusyTimeoutMs);
        if (db->readOnly()) {  // a file system mounted read-only, which access() does not see
            if (db->integer("PRAGMA user_version") != SchemaVersion)
                return refuse(BookFailure::CannotOpen, "a book that cannot be written");
            opened.book.reset(new PersonBook(path, std::move(db), true));
            return opened;
        }
        db->execute("PRAGMA journal_mode = WAL");
        db->execute("PRAGMA foreign_keys = ON");
        if (db->integer("PRAGMA user_version") < SchemaVersion) {
            sqlite::Transaction upgrade(*db);
            // Another program may have upgraded it while this one waited for the lock.
            for (auto step = db->integer("PRAGMA user_version"); step < SchemaVersion; ++step)
                db->execute(Migrations[step]);
            db->execute(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
            upgrade.commit();
        }
        opened.book.reset(new PersonBook(path, std::move(db), false));
    } catch (const sqlite::Error& error) {
        return refuse(error.damaged() ? BookFailure::Damaged : BookFailure::CannotOpen, error.what());
    }
    return opened;
}

std::vector<Person> PersonBook::list() const {
    std::vector<Person> persons;
    sqlite::Statement query(*db_, selectPersons("ORDER BY id"));
    while (query.step()) persons.push_back(personAt(query));
    return persons;
}

std::vector<Person> PersonBook::find(std::u16string_view typed) const {
    const std::vector<std::u16string> terms = searchTerms(typed);
    std::vector<Person> persons = list();
    std::erase_if(persons, [&terms](const Person& person) { return !matchesTerms(searchKey(person), terms); });
    return persons;
}

std::vector<Person> PersonBook::byName(std::u16string_view name) const {
    std::vector<Person> persons;
    sqlite::Statement query(*db_, selectPersons("WHERE name = ?1 ORDER BY id"));
    query.bind(1, name);
    while (query.step()) persons.push_back(personAt(query));
    return persons;
}

std::optional<Person> PersonBook::get(std::int64_t id) const {
    sqlite::Statement query(*db_, selectPersons("WHERE id = ?1"));
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    return personAt(query);
}

std::vector<std::u16string> PersonBook::groups() const {
    std::vector<std::u16string> names;
    sqlite::Statement query(*db_, "SELECT DISTINCT group_name FROM persons WHERE group_name <> '' ORDER BY group_name");
    while (query.step()) names.push_back(query.text(0));
    return names;
}

void PersonBook::requireWritable() const {
    if (readOnly_) throw sqlite::Error(SQLITE_READONLY, "the book is read-only");
}

void PersonBook::beginChange() {
    requireWritable();
    if (changeDepth_++ == 0) db_->execute("BEGIN IMMEDIATE");
}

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

std::int64_t PersonBook::add(const Person& person) {
    std::int64_t id = 0;
    inOneChange([&] {
        sqlite::Statement insert(*db_,
                                 "INSERT INTO persons (name, furigana, era, year, month, day, hour, clock_minute, sex, "
                                 "prefecture, longitude, utc_offset, repeated_hour_pass, memo, group_name, created, "
                                 "changed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
                                 "?16, ?16)");
        bindPerson(insert, person);
        insert.bind(16, now());
        insert.step();
        id = db_->lastInsertId();
    });
    return id;
}

bool PersonBook::update(const Person& person) {
    bool found = false;
    inOneChange([&] {
        sqlite::Statement change(*db_,
                                 "UPDATE persons SET name = ?1, furigana = ?2, era = ?3, year = ?4, month = ?5, day = "
                                 "?6, hour = ?7, clock_minute = ?8, sex = ?9, prefecture = ?10, longitude = ?11, "
                                 "utc_offset = ?12, repeated_hour_pass = ?13, memo = ?14, group_name = ?15, changed = "
                                 "?16 WHERE id = ?17");
        bindPerson(change, person);
        change.bind(16, now()).bind(17, person.id);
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

void PersonBook::restore(const Person& person) {
    inOneChange([&] {
        sqlite::Statement insert(*db_,
                                 "INSERT INTO persons (name, furigana, era, year, month, day, hour, clock_minute, sex, "
                                 "prefecture, longitude, utc_offset, repeated_hour_pass, memo, group_name, created, "
                                 "changed, id) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
                                 "?15, ?16, ?17, ?18)");
        bindPerson(insert, person);
        insert.bind(16, person.created).bind(17, person.changed).bind(18, person.id);
        insert.step();
    });
}

std::int64_t PersonBook::dataVersion() const { return db_->integer("PRAGMA data_version"); }

}  // namespace kazane
