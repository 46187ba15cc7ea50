// Opening the person book: the file checked on a connection that cannot write, refused unchanged
// when it is damaged, newer or another program's, then upgraded to this program's schema.
#include "book/person_book.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "book/book_schema.h"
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
                db->execute(schemaStep(static_cast<int>(step)).c_str());
            db->execute(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
            upgrade.commit();
        }
        opened.book.reset(new PersonBook(path, std::move(db), false));
    } catch (const sqlite::Error& error) {
        return refuse(error.damaged() ? BookFailure::Damaged : BookFailure::CannotOpen, error.what());
    }
    return opened;
}

}  // namespace kazane
