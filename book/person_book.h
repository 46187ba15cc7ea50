// SPDX-License-Identifier: GPL-3.0-or-later
// The person book (名簿): every person the user keeps, in one SQLite file. A person is a row's
// birth (stored as its date, period and the era it was entered in) with its details, a furigana, a memo and a group.
// Each change is its own transaction, committed before the call returns; several connections, in one program or in
// several, may read and write the same book at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chartfile/person_line.h"  // sameBirthAndName
#include "engine/birth.h"
#include "engine/records.h"

namespace kazane {

namespace sqlite {
class Database;
}

struct Person {
    std::int64_t id = 0;  // 0: not stored yet
    BirthInput input;     // the name, the birth as entered and every birth detail
    std::u16string furigana;
    std::u16string memo;
    std::u16string group;
    std::int64_t created = 0;  // seconds since 1970 (UTC)
    std::int64_t changed = 0;
};

// A birth as the book's commands print it: the western date and the clock time, or the period
// when no clock time was given ("1985-04-12 10:30", "1600-01-01 不明").
std::u16string westernBirthText(const Birth& birth);

// The text a search looks through: name, furigana and memo, folded.
std::u16string searchKey(const Person& person);

// A row of the book that cannot be read as a person: a value out of the birth's ranges (a flipped
// bit, another program's write), or a row set aside in the quarantine table when the book was
// upgraded. Listed with its id, never computed.
struct UnreadablePerson {
    std::int64_t id = 0;
    std::string why;  // "era out of range", "set aside on upgrade (date out of range)" …
};

// Why a book could not be opened.
enum class BookFailure {
    None,
    Damaged,     // not a database, a damaged one, or a database of another program
    Newer,       // written by a newer version of the program
    CannotOpen,  // no access, a folder that cannot be made, an old book that cannot be upgraded
};

class PersonBook {
public:
    // The schema version this program writes; older books are upgraded when opened.
    static constexpr int SchemaVersion = 4;
    // PRAGMA application_id of a person book: "KZNE".
    static constexpr std::int32_t ApplicationId = 0x4B5A4E45;

    struct Opened;
    // Opens the book at `path`, creating it (and its folders) when there is no file there. A
    // file that is damaged or newer is left exactly as it was. A file the user may not write is
    // opened read-only.
    static Opened open(const std::string& path);

    ~PersonBook();
    PersonBook(const PersonBook&) = delete;
    PersonBook& operator=(const PersonBook&) = delete;

    const std::string& path() const { return path_; }
    bool readOnly() const { return readOnly_; }

    // Every person that can be read, in the order they were added; the others are unreadable().
    std::vector<Person> list() const;
    // The rows list() leaves out, by id.
    std::vector<UnreadablePerson> unreadable() const;
    // SQLite's full integrity check and the unreadable rows: an empty list when the book is sound.
    std::vector<std::string> check() const;
    // Those whose name, furigana or memo holds every word of `typed` (see search_text.h).
    std::vector<Person> find(std::u16string_view typed) const;
    std::vector<Person> byName(std::u16string_view name) const;
    // True when a person of the same name and birth (sameBirthAndName) is in the book: one look-up
    // that the index of births answers without a scan.
    bool holds(const BirthInput& input) const;
    std::optional<Person> get(std::int64_t id) const;
    // The groups in use, sorted.
    std::vector<std::u16string> groups() const;

    // Stores a new person; returns its id. The times are set here.
    std::int64_t add(const Person& person);
    // Writes every field of the stored person person.id (not its created time); false when there
    // is no such person.
    bool update(const Person& person);
    // False when there was no such person.
    bool remove(std::int64_t id);
    // Puts a removed person back with its id and times, so that it keeps its place.
    void restore(const Person& person);

    // Runs `work` as one transaction: every add inside it is committed together or not at all.
    template <typename Work>
    void inOneChange(Work&& work) {
        beginChange();
        try {
            work();
        } catch (...) {
            endChange(false);
            throw;
        }
        endChange(true);
    }

    // A number that changes whenever another connection has changed the book.
    std::int64_t dataVersion() const;
    // How long a change waits for another connection's change before it fails (10 s at first);
    // `waiting`, when given, is called whenever a wait begins (tests follow a race with it).
    void setWaitLimit(int milliseconds, std::function<void()> waiting = {});
    // A read-only book whose log (-wal) beside it could not be applied: it is shown as it was
    // before the changes the log holds.
    bool logNotApplied() const { return logNotApplied_; }

    // A snapshot of the book as committed in backups/ beside it (book_backup.h), after the full
    // integrity check; returns its path. Inside a change, it is the book as the change found it.
    // The book unchanged since this connection's last backup gives that backup's path again.
    // `alsoKeep` is a backup the pruning spares. Throws sqlite::Error when the book is damaged or
    // the copy fails.
    std::string backup(long long secondsSince1970, const std::string& alsoKeep = {}) const;
    // Replaces every person of the book with those of the backup at `path` (checked first, and
    // upgraded when it is older): under one hold of the book's write lock, a backup of the book
    // as it is and the replacement, so that what is kept is what was replaced. Returns that
    // backup's path (empty for a book that held nobody, which is not kept).
    std::string restoreFrom(const std::string& path, long long secondsSince1970);

private:
    PersonBook(std::string path, std::unique_ptr<sqlite::Database> db, bool readOnly);
    void beginChange();
    void endChange(bool commit);
    void requireWritable() const;

    std::string path_;
    std::unique_ptr<sqlite::Database> db_;
    bool readOnly_;
    bool logNotApplied_ = false;
    // Changes begun and not yet ended: only a BEGIN that succeeded counts.
    int changeDepth_ = 0;
    // The last backup this connection made and the book's state then (data_version, changes).
    using BackupState = std::pair<std::int64_t, std::int64_t>;
    mutable std::string lastBackup_;
    mutable BackupState lastBackupState_;
    // The wait for another connection's lock.
    int waitLimitMs_ = 10000;
    std::function<void()> waiting_;
    static int waitForLock(void* book, int count);
};

struct PersonBook::Opened {
    std::unique_ptr<PersonBook> book;  // null on failure
    BookFailure failure = BookFailure::None;
    std::string detail;      // SQLite's or the system's words, for a log or the command line
    std::string backupMade;  // the backup made on opening (once a day, before an upgrade), if any
};

// `${XDG_DATA_HOME:-~/.local/share}/Hoshiro Applications/Kazane/book.sqlite`.
std::string defaultBookPath();

}  // namespace kazane
