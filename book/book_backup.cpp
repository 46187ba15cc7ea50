// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the person book.
#include "book/book_backup.h"

#include <fcntl.h>
#include <sqlite3.h>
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

namespace kazane {
namespace {

constexpr std::string_view Prefix = "book-";
constexpr std::string_view Suffix = ".sqlite";
constexpr std::size_t StampLength = 15;  // YYYYMMDD-HHMMSS

// A backup's name taken apart: its stamp and its clash number (1 for none); false for any other
// file.
bool backupName(const std::string& name, std::string& stamp, int& clash) {
    if (name.size() < Prefix.size() + StampLength + Suffix.size() || !name.starts_with(Prefix) ||
        !name.ends_with(Suffix))
        return false;
    stamp = name.substr(Prefix.size(), StampLength);
    for (std::size_t i = 0; i < stamp.size(); ++i)
        if (i == 8 ? stamp[i] != '-' : (stamp[i] < '0' || stamp[i] > '9')) return false;
    const std::string rest =
        name.substr(Prefix.size() + StampLength, name.size() - Prefix.size() - StampLength - Suffix.size());
    clash = 1;
    if (rest.empty()) return true;
    if (rest.size() < 2 || rest.size() > 6 || rest[0] != '-' || rest[1] == '0') return false;
    int number = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9') return false;
        number = number * 10 + (rest[i] - '0');
    }
    clash = number;
    return number >= 2;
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

}  // namespace

std::string localTimeStamp(long long secondsSince1970) {
    const std::time_t when = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

std::string backupFolder(const std::string& bookPath) {
    return (std::filesystem::path(bookPath).parent_path() / "backups").string();
}

std::vector<std::string> listBackups(const std::string& bookPath) {
    struct Found {
        std::string stamp;
        int clash;
        std::string path;
    };
    std::vector<Found> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder(bookPath), error)) {
        std::string stamp;
        int clash = 0;
        if (entry.is_regular_file(error) && backupName(entry.path().filename().string(), stamp, clash))
            found.push_back({stamp, clash, entry.path().string()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.clash > b.clash;
    });
    std::vector<std::string> paths;
    for (Found& backup : found) paths.push_back(std::move(backup.path));
    return paths;
}

bool backedUpOnDay(const std::string& bookPath, long long secondsSince1970) {
    const std::string day = localTimeStamp(secondsSince1970).substr(0, 8);
    const std::vector<std::string> backups = listBackups(bookPath);
    return std::any_of(backups.begin(), backups.end(), [&](const std::string& path) {
        return std::filesystem::path(path).filename().string().substr(Prefix.size(), 8) == day;
    });
}

std::string writeBackup(sqlite3* source, const std::string& bookPath, long long secondsSince1970) {
    const std::string folder = backupFolder(bookPath);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) failWith(folder);
    std::string temporary = folder + "/.book-XXXXXX";
    const int fd = ::mkstemp(temporary.data());  // the user's alone (0600)
    if (fd < 0) failWith(folder);
    ::close(fd);
    try {
        sqlite::Database copy(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        sqlite::copyWhole(copy.handle(), source);
        // A copy of a book in WAL mode says so in its header; as a file of its own it keeps a
        // rollback journal, so that reading it needs no log files.
        copy.execute("PRAGMA journal_mode = DELETE");
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncPath(temporary, O_RDONLY);
    const std::string base = folder + "/" + std::string(Prefix) + localTimeStamp(secondsSince1970);
    std::string path;
    for (int clash = 1;; ++clash) {
        path = base + (clash == 1 ? "" : "-" + std::to_string(clash)) + std::string(Suffix);
        if (::link(temporary.c_str(), path.c_str()) == 0) break;
        if (errno != EEXIST || clash > 999) {
            const int saved = errno;
            ::unlink(temporary.c_str());
            errno = saved;
            failWith(path);
        }
    }
    ::unlink(temporary.c_str());
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    const std::vector<std::string> backups = listBackups(bookPath);
    for (std::size_t i = BackupsKept; i < backups.size(); ++i) ::unlink(backups[i].c_str());
    return path;
}

std::string PersonBook::backup(long long secondsSince1970) const {
    requireIntegrity(*db_);
    return writeBackup(db_->handle(), path_, secondsSince1970);
}

std::string PersonBook::restoreFrom(const std::string& path, long long secondsSince1970) {
    requireWritable();
    // The backup is checked as a book would be on opening, before anything is changed.
    sqlite::Database source(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    const std::int64_t application = source.integer("PRAGMA application_id");
    const std::int64_t version = source.integer("PRAGMA user_version");
    if ((application != ApplicationId && (application != 0 || !holdsPersonColumns(source))) || version < 1 ||
        version > SchemaVersion)
        throw sqlite::Error(SQLITE_NOTADB, "not a backup of a person book");
    requireIntegrity(source);
    const std::string kept = backup(secondsSince1970);
    sqlite::copyWhole(db_->handle(), source.handle());
    db_->execute("PRAGMA journal_mode = WAL");
    if (version < SchemaVersion) upgradeSchema(*db_);
    return kept;
}

}  // namespace kazane
