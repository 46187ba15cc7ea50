// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the person book, and the restore of one.
#include "book/book_backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "book/book_schema.h"
#include "book/person_book.h"
#include "book/person_columns.h"
#include "book/sqlite.h"
#include "chartfile/save_file.h"

namespace kazane {
namespace {

constexpr std::string_view Prefix = "book-";
constexpr std::string_view Suffix = ".sqlite";
constexpr std::size_t StampLength = 15;  // YYYYMMDD-HHMMSS, then Z in UTC
constexpr std::string_view TemporaryPrefix = ".book-";
constexpr std::size_t TemporaryLength = TemporaryPrefix.size() + 6;  // .book-XXXXXX
// A temporary file nobody holds that is older than this was left by a backup or restore that was
// killed; a younger one may be one that has only just been made.
constexpr long long StaleAfterSeconds = 60;

struct BackupName {
    long long instant = 0;
    int clash = 1;  // -2, -3 … on a clash; 1 for none
};

int digits(const std::string& text, std::size_t from, std::size_t count) {
    int number = 0;
    for (std::size_t i = from; i < from + count; ++i) number = number * 10 + (text[i] - '0');
    return number;
}

// A backup's name taken apart; nothing for any other file.
std::optional<BackupName> parseBackupName(const std::string& name) {
    if (name.size() < Prefix.size() + StampLength + Suffix.size() || !name.starts_with(Prefix) ||
        !name.ends_with(Suffix))
        return std::nullopt;
    const std::string stamp = name.substr(Prefix.size(), StampLength);
    for (std::size_t i = 0; i < stamp.size(); ++i)
        if (i == 8 ? stamp[i] != '-' : (stamp[i] < '0' || stamp[i] > '9')) return std::nullopt;
    std::string rest =
        name.substr(Prefix.size() + StampLength, name.size() - Prefix.size() - StampLength - Suffix.size());
    const bool utc = rest.starts_with('Z');
    if (utc) rest.erase(0, 1);
    BackupName parsed;
    if (!rest.empty()) {
        if (rest.size() < 2 || rest.size() > 6 || rest[0] != '-' || rest[1] == '0') return std::nullopt;
        for (std::size_t i = 1; i < rest.size(); ++i)
            if (rest[i] < '0' || rest[i] > '9') return std::nullopt;
        parsed.clash = digits(rest, 1, rest.size() - 1);
        if (parsed.clash < 2) return std::nullopt;
    }
    std::tm time{};
    time.tm_year = digits(stamp, 0, 4) - 1900;
    time.tm_mon = digits(stamp, 4, 2) - 1;
    time.tm_mday = digits(stamp, 6, 2);
    time.tm_hour = digits(stamp, 9, 2);
    time.tm_min = digits(stamp, 11, 2);
    time.tm_sec = digits(stamp, 13, 2);
    if (time.tm_mon > 11 || time.tm_mday < 1 || time.tm_mday > 31 || time.tm_hour > 23 || time.tm_min > 59 ||
        time.tm_sec > 60)
        return std::nullopt;
    time.tm_isdst = -1;  // local time: whichever applied then
    parsed.instant = static_cast<long long>(utc ? ::timegm(&time) : std::mktime(&time));
    return parsed;
}

// Refuses a database that fails SQLite's full integrity check, naming its first problem.
void requireIntegrity(const sqlite::Database& db) {
    if (const std::vector<std::string> problems = sqlite::integrityProblems(db); !problems.empty())
        throw sqlite::Error(SQLITE_CORRUPT, "integrity_check: " + problems.front());
}

[[noreturn]] void failWith(const std::string& what) {
    throw sqlite::Error(SQLITE_CANTOPEN, what + ": " + std::strerror(errno));
}

void syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The owner and group a file in backups/ takes: the book's. Root working on another user's book
// must not leave files that user cannot read or replace.
struct Owner {
    uid_t user;
    gid_t group;
};

Owner ownerOf(const std::string& bookPath) {
    struct stat info {};
    if (::stat(bookPath.c_str(), &info) == 0) return {info.st_uid, info.st_gid};
    return {::geteuid(), ::getegid()};
}

// backups/ made (the user's alone) when missing, and given the book's owner and group. A change
// of owner that the user may not make is left undone: the files are then the user's own.
std::string ensureBackupFolder(const std::string& bookPath, Owner owner) {
    const std::string folder = backupFolder(bookPath);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) failWith(folder);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        (info.st_uid != owner.user || info.st_gid != owner.group))
        static_cast<void>(::chown(folder.c_str(), owner.user, owner.group));
    return folder;
}

// Removes the temporary files of backups and restores that were killed: a .book-XXXXXX nobody
// holds locked any more and that was last written a while ago, and the journal SQLite kept
// beside it.
void removeStaleCopies(const std::string& folder) {
    std::error_code error;
    const long long now = static_cast<long long>(std::time(nullptr));
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < TemporaryLength || !name.starts_with(TemporaryPrefix)) continue;
        const std::string base = folder + "/" + name.substr(0, TemporaryLength);
        const int fd = ::open(base.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        bool stale = fd < 0 && errno == ENOENT;  // a journal without its file
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < now - StaleAfterSeconds &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            stale = true;
        if (stale) ::unlink(entry.path().c_str());
        if (fd >= 0) ::close(fd);
    }
}

// A private file in backups/ for a copy of a book: made the user's alone (0600) with the book's
// owner, locked for as long as it is in use (so that no other program takes it for a stale one),
// and removed with its journal unless it was kept under another name.
class TemporaryCopy {
public:
    TemporaryCopy(const std::string& folder, Owner owner)
        : path_(folder + "/" + std::string(TemporaryPrefix) + "XXXXXX") {
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) failWith(folder);
        ::flock(fd_, LOCK_EX);
        static_cast<void>(::fchown(fd_, owner.user, owner.group));
    }
    ~TemporaryCopy() {
        ::unlink((path_ + "-journal").c_str());
        ::unlink(path_.c_str());
        ::close(fd_);  // the lock goes once the name has
    }
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

// Removes all but the newest BackupsKept backups, never one of `keep`: those count among the
// kept, and the newest of the others fill the rest.
void pruneBackups(const std::string& bookPath, const std::vector<std::string>& keep) {
    const std::vector<std::string> backups = listBackups(bookPath);
    const auto kept = [&](const std::string& path) {
        return std::any_of(keep.begin(), keep.end(), [&](const std::string& file) { return sameFile(path, file); });
    };
    const long long protectedCount = std::count_if(backups.begin(), backups.end(), kept);
    long long others = std::max(0LL, BackupsKept - protectedCount);
    for (const std::string& path : backups) {
        if (kept(path)) continue;
        if (others > 0)
            --others;
        else
            ::unlink(path.c_str());
    }
}

// The source of a restore opened to be read as it stands: with its log when a -wal lies beside
// it (a copy of a live book), else without making any file. The -wal and -shm that reading made
// beside it go again when it is closed.
class SourceReading {
public:
    explicit SourceReading(const std::string& path) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) failWith(path);
        if (!S_ISREG(info.st_mode)) throw sqlite::Error(SQLITE_CANTOPEN, path + ": not a regular file");
        for (std::size_t i = 0; i < std::size(logs_); ++i) {
            logs_[i] = path + (i == 0 ? "-wal" : "-shm");
            found_[i] = ::access(logs_[i].c_str(), F_OK) == 0;
        }
        struct stat wal {};
        if (::stat(logs_[0].c_str(), &wal) == 0 && wal.st_size > 0)
            db_ = std::make_unique<sqlite::Database>(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        else
            db_ = std::make_unique<sqlite::Database>(sqlite::immutableUri(path),
                                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
    }
    ~SourceReading() {
        db_.reset();
        for (std::size_t i = 0; i < std::size(logs_); ++i)
            if (!found_[i]) ::unlink(logs_[i].c_str());
    }
    SourceReading(const SourceReading&) = delete;
    SourceReading& operator=(const SourceReading&) = delete;

    // The book's schema version, after the checks a book gets on opening.
    std::int64_t checkedVersion() {
        const std::int64_t application = db_->integer("PRAGMA application_id");
        const std::int64_t version = db_->integer("PRAGMA user_version");
        if ((application != PersonBook::ApplicationId && (application != 0 || !holdsPersonColumns(*db_, version))) ||
            version < 1 || version > PersonBook::SchemaVersion)
            throw sqlite::Error(SQLITE_NOTADB, "not a backup of a person book");
        requireIntegrity(*db_);
        return version;
    }
    sqlite3* handle() const { return db_->handle(); }

private:
    std::unique_ptr<sqlite::Database> db_;
    std::string logs_[2];
    bool found_[2] = {};
};

}  // namespace

namespace {

// "YYYYMMDD-HHMMSS" of a time in local time or in UTC (then with its Z).
std::string timeStamp(long long secondsSince1970, bool utc) {
    const std::time_t when = static_cast<std::time_t>(secondsSince1970);
    std::tm time{};
    if (utc)
        gmtime_r(&when, &time);
    else
        localtime_r(&when, &time);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, utc ? "%Y%m%d-%H%M%SZ" : "%Y%m%d-%H%M%S", &time);
    return stamp;
}

}  // namespace

std::string localTimeStamp(long long secondsSince1970) { return timeStamp(secondsSince1970, false); }

std::string backupStamp(long long secondsSince1970) { return timeStamp(secondsSince1970, true); }

std::optional<long long> backupInstant(const std::string& fileName) {
    const std::optional<BackupName> parsed = parseBackupName(fileName);
    if (!parsed) return std::nullopt;
    return parsed->instant;
}

std::string backupFolder(const std::string& bookPath) {
    return (std::filesystem::path(bookPath).parent_path() / "backups").string();
}

std::vector<std::string> listBackups(const std::string& bookPath, std::string* problem) {
    struct Found {
        BackupName name;
        std::string path;
    };
    std::vector<Found> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(backupFolder(bookPath), error);
    if (error) {
        if (problem != nullptr && error != std::errc::no_such_file_or_directory) *problem = error.message();
        return {};
    }
    for (const auto& entry : entries) {
        const std::optional<BackupName> name = parseBackupName(entry.path().filename().string());
        if (name && entry.is_regular_file(error)) found.push_back({*name, entry.path().string()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.name.instant != b.name.instant) return a.name.instant > b.name.instant;
        if (a.name.clash != b.name.clash) return a.name.clash > b.name.clash;
        return a.path > b.path;
    });
    std::vector<std::string> paths;
    for (Found& backup : found) paths.push_back(std::move(backup.path));
    return paths;
}

bool backedUpOnDay(const std::string& bookPath, long long secondsSince1970) {
    const std::string day = localTimeStamp(secondsSince1970).substr(0, 8);
    const std::vector<std::string> backups = listBackups(bookPath);
    return std::any_of(backups.begin(), backups.end(), [&](const std::string& path) {
        const std::optional<long long> instant = backupInstant(std::filesystem::path(path).filename().string());
        return instant && localTimeStamp(*instant).substr(0, 8) == day;
    });
}

std::string writeBackup(sqlite3* source, const std::string& bookPath, long long secondsSince1970,
                        const std::string& alsoKeep) {
    const Owner owner = ownerOf(bookPath);
    const std::string folder = ensureBackupFolder(bookPath, owner);
    removeStaleCopies(folder);
    const TemporaryCopy temporary(folder, owner);
    {
        sqlite::Database copy(temporary.path(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        sqlite::copyWhole(copy.handle(), source);
        // A copy of a book in WAL mode says so in its header; as a file of its own it keeps a
        // rollback journal, so that reading it needs no log files.
        copy.execute("PRAGMA journal_mode = DELETE");
    }
    syncPath(temporary.path(), O_RDONLY);
    const std::string base = folder + "/" + std::string(Prefix) + backupStamp(secondsSince1970);
    std::string path;
    for (int clash = 1;; ++clash) {
        path = base + (clash == 1 ? "" : "-" + std::to_string(clash)) + std::string(Suffix);
        if (::link(temporary.path().c_str(), path.c_str()) == 0) break;
        if (errno != EEXIST || clash > 999) failWith(path);
    }
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    pruneBackups(bookPath, {path, alsoKeep});
    return path;
}

void checkRestorable(const std::string& path) { SourceReading(path).checkedVersion(); }

std::optional<long long> backupPersonCount(const std::string& path) {
    try {
        sqlite::Database db(sqlite::immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
        return static_cast<long long>(db.integer("SELECT count(*) FROM persons"));
    } catch (const sqlite::Error&) {
        return std::nullopt;
    }
}

std::string PersonBook::backup(long long secondsSince1970, const std::string& alsoKeep) const {
    // The book unchanged since this connection's last backup, which is still there: that backup
    // is the book as it is (the first write of a day finds the one its opening made).
    const BackupState state{dataVersion(), static_cast<std::int64_t>(sqlite3_total_changes64(db_->handle()))};
    struct stat info {};
    if (!lastBackup_.empty() && state == lastBackupState_ && ::stat(lastBackup_.c_str(), &info) == 0)
        return lastBackup_;
    std::string made;
    if (changeDepth_ > 0) {
        // Inside a change this connection holds the book's write lock: a second connection reads
        // the book as committed, which nobody can change before this change ends.
        sqlite::Database reader(path_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        requireIntegrity(reader);
        made = writeBackup(reader.handle(), path_, secondsSince1970, alsoKeep);
    } else {
        requireIntegrity(*db_);
        made = writeBackup(db_->handle(), path_, secondsSince1970, alsoKeep);
    }
    lastBackup_ = made;
    lastBackupState_ = state;
    return made;
}

std::string PersonBook::restoreFrom(const std::string& path, long long secondsSince1970) {
    requireWritable();
    // The backup is checked as a book would be on opening, and copied, upgraded when it is of an
    // older version, into a private file before the book is touched.
    const Owner owner = ownerOf(path_);
    const TemporaryCopy prepared(ensureBackupFolder(path_, owner), owner);
    {
        SourceReading source(path);
        const std::int64_t version = source.checkedVersion();
        sqlite::Database copy(prepared.path(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        sqlite::copyWhole(copy.handle(), source.handle());
        copy.execute("PRAGMA journal_mode = DELETE");
        if (version < SchemaVersion) upgradeSchema(copy);
    }
    sqlite::Statement attach(*db_, "ATTACH ?1 AS restored");
    attach.bindBytes(1, prepared.path()).step();
    struct Detach {
        sqlite::Database& db;
        ~Detach() { sqlite3_exec(db.handle(), "DETACH restored", nullptr, nullptr, nullptr); }
    } detach{*db_};
    // One hold of the book's write lock: the copy of the book kept is the book replaced, and a
    // change another program commits lands either in that copy or after the restore.
    std::string kept;
    inOneChange([&] {
        if (db_->integer("SELECT (SELECT count(*) FROM persons) + (SELECT count(*) FROM quarantine)") > 0)
            kept = backup(secondsSince1970, path);
        const std::string columns = storedColumnList();
        db_->execute(("DELETE FROM main.persons; DELETE FROM main.quarantine;"
                      "INSERT INTO main.persons (" +
                      columns + ") SELECT " + columns +
                      " FROM restored.persons;"
                      "INSERT INTO main.quarantine SELECT * FROM restored.quarantine;"
                      // The ids go on from the highest either book gave: no id names two persons.
                      "UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT seq FROM "
                      "restored.sqlite_sequence WHERE name = 'persons'), 0)) WHERE name = 'persons'")
                         .c_str());
    });
    return kept;
}

}  // namespace kazane
