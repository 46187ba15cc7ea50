// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the person book: the file checked on a connection that cannot write, refused unchanged
// when it is damaged, newer or another program's, then upgraded to this program's schema after a
// backup. A book that cannot be written is read so that it leaves no file behind.
#include "book/person_book.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "book/book_backup.h"
#include "book/book_schema.h"
#include "book/person_columns.h"
#include "book/sqlite.h"

namespace kazane {
namespace {

// A writer waits this long for another connection's change before it gives up.
constexpr int BusyTimeoutMs = 10000;

// Makes every missing folder of `folder`, readable by the user alone.
bool makeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const auto slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::int64_t sizeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

// Reads what the checks need: a file that is no database fails on the first read.
void checkReadable(sqlite::Database& db) {
    db.integer("SELECT count(*) FROM sqlite_schema");
    const std::string check = db.text("PRAGMA quick_check");
    if (check != "ok") throw sqlite::Error(SQLITE_CORRUPT, "quick_check: " + check);
}

struct Checked {
    std::unique_ptr<sqlite::Database> db;
    bool logNotApplied = false;
};

// A connection that only reads, with the checks done. A book that can be written is read with
// its logs: a hot rollback journal left by a writer that was killed is rolled back first (by a
// connection that may write, as SQLite does on any read). One that cannot be written is read
// without making any file beside it: with its -wal and -shm when both are there, else as the
// file stands, and then a log that holds changes is reported as not applied.
Checked openForChecks(const std::string& path, bool writable) {
    Checked checked;
    const auto readOnly = [&](const std::string& name, int extra) {
        checked.db = std::make_unique<sqlite::Database>(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | extra);
        sqlite3_busy_timeout(checked.db->handle(), BusyTimeoutMs);
        checkReadable(*checked.db);
    };
    if (writable) {
        try {
            readOnly(path, 0);
        } catch (const sqlite::Error& error) {
            if (error.code() != SQLITE_READONLY || sizeOf(path + "-journal") <= 0) throw;
            {
                sqlite::Database recover(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
                sqlite3_busy_timeout(recover.handle(), BusyTimeoutMs);
                recover.integer("SELECT count(*) FROM sqlite_schema");
            }
            readOnly(path, 0);
        }
        return checked;
    }
    const bool wal = sizeOf(path + "-wal") > 0;
    if (wal && sizeOf(path + "-shm") >= 0) {
        try {
            readOnly(path, 0);
            return checked;
        } catch (const sqlite::Error& error) {
            if (error.damaged()) throw;
        }
    }
    readOnly(sqlite::immutableUri(path), SQLITE_OPEN_URI);
    checked.logNotApplied = wal;
    return checked;
}

}  // namespace

PersonBook::Opened PersonBook::open(const std::string& path) {
    Opened opened;
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        opened.failure = BookFailure::CannotOpen;
        opened.detail = "not a regular file";
        return opened;
    }
    if (!exists && !makeFolders(folderOf(path))) {
        opened.failure = BookFailure::CannotOpen;
        opened.detail = std::strerror(errno);
        return opened;
    }
    // Writing needs the file and its folder (for the log files and the backups).
    const bool writable =
        !exists || (::access(path.c_str(), W_OK) == 0 && ::access(folderOf(path).c_str(), W_OK | X_OK) == 0);
    // The log files the checking connection makes beside a refused book go again: the folder is
    // left as it was found. (A newer program may be using its own book's log files: those stay.)
    const std::string logs[] = {path + "-wal", path + "-shm"};
    const bool logsFound[] = {::access(logs[0].c_str(), F_OK) == 0, ::access(logs[1].c_str(), F_OK) == 0};
    bool checking = true;
    std::unique_ptr<sqlite::Database> db;
    const auto refuse = [&](BookFailure failure, std::string detail) {
        db.reset();
        if (checking && failure != BookFailure::Newer)
            for (std::size_t i = 0; i < std::size(logs); ++i)
                if (!logsFound[i]) ::unlink(logs[i].c_str());
        opened.failure = failure;
        opened.detail = std::move(detail);
        return std::move(opened);
    };
    std::int64_t version = 0;
    bool logNotApplied = false;
    const auto openReadOnly = [&]() {
        Checked checked = openForChecks(path, false);
        opened.book.reset(new PersonBook(path, std::move(checked.db), true));
        opened.book->logNotApplied_ = checked.logNotApplied;
        return std::move(opened);
    };
    try {
        if (exists) {
            // The checks run on a connection that cannot write: a file refused here keeps every
            // byte it had, and SQLite does not even fold a log into it on closing.
            Checked checked = openForChecks(path, writable);
            db = std::move(checked.db);
            logNotApplied = checked.logNotApplied;
            const std::int64_t application = db->integer("PRAGMA application_id");
            version = db->integer("PRAGMA user_version");
            if (application != 0 && application != ApplicationId)
                return refuse(BookFailure::Damaged,
                              "another program's database (application id " + std::to_string(application) + ")");
            if (version < 0) return refuse(BookFailure::Damaged, "unknown schema version " + std::to_string(version));
            if (version > SchemaVersion) return refuse(BookFailure::Newer, "schema version " + std::to_string(version));
            // Without the book's id, only a file without tables (a new book) or one whose persons
            // table has exactly the book's columns (made before the id was stamped) is a book.
            if (application == 0 && db->integer("SELECT count(*) FROM sqlite_schema") > 0 &&
                (version == 0 || !holdsPersonColumns(*db, version)))
                return refuse(BookFailure::Damaged, "not a person book");
            if (!writable) {
                if (version < SchemaVersion)
                    return refuse(BookFailure::CannotOpen, "a book of an older version that cannot be written");
                opened.book.reset(new PersonBook(path, std::move(db), true));
                opened.book->logNotApplied_ = logNotApplied;
                return opened;
            }
            // An upgrade rewrites the whole table: the book is checked through first.
            if (version < SchemaVersion && version > 0) {
                const std::vector<std::string> problems = sqlite::integrityProblems(*db);
                if (!problems.empty()) return refuse(BookFailure::Damaged, "integrity_check: " + problems.front());
            }
            db.reset();
        }
        checking = false;
        db = std::make_unique<sqlite::Database>(
            path, SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX);
        sqlite3_busy_timeout(db->handle(), BusyTimeoutMs);
        if (db->readOnly()) {  // a file system mounted read-only, which access() does not see
            db.reset();
            if (version != SchemaVersion) return refuse(BookFailure::CannotOpen, "a book that cannot be written");
            return openReadOnly();
        }
        db->execute("PRAGMA journal_mode = WAL");
        db->execute("PRAGMA foreign_keys = ON");
        const long long now = static_cast<long long>(std::time(nullptr));
        const std::int64_t found = db->integer("PRAGMA user_version");
        if (found < 0 || found > SchemaVersion)  // changed by another program since the checks
            return refuse(BookFailure::Newer, "schema version " + std::to_string(found));
        if (found < SchemaVersion) {
            if (found > 0) opened.backupMade = writeBackup(db->handle(), path, now);
            upgradeSchema(*db);
        }
        opened.book.reset(new PersonBook(path, std::move(db), false));
        // The day's backup, made by the first open that can write; a book that cannot be backed
        // up today (a full disk) still opens.
        if (exists && opened.backupMade.empty() && !backedUpOnDay(path, now)) {
            try {
                opened.backupMade = opened.book->backup(now);
            } catch (const sqlite::Error&) {}
        }
    } catch (const sqlite::Error& error) {
        if (error.damaged()) return refuse(BookFailure::Damaged, error.what());
        // A book of this version that cannot be written now (a folder or disk that refuses the
        // log files, a full disk) is still read.
        if (!checking && exists && version == SchemaVersion) {
            db.reset();
            opened.book.reset();
            try {
                return openReadOnly();
            } catch (const sqlite::Error&) {}
        }
        return refuse(BookFailure::CannotOpen, error.what());
    }
    return opened;
}

}  // namespace kazane
