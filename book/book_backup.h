// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the person book: snapshots taken with SQLite's online backup into backups/ beside
// the book, named book-YYYYMMDD-HHMMSSZ.sqlite in UTC (-2, -3 … on a clash), the newest ten kept.
// Names written before the Z was added (book-YYYYMMDD-HHMMSS.sqlite) are in local time; backups
// are sorted and pruned by the instant their names give, never by the names as text. A backup is
// written to a private temporary file (.book-XXXXXX, locked while it is written) and then linked to
// its name, so that it never replaces a file and a half-written one never carries a backup's name.
// The folder and the backups take the owner and group of the book, whoever makes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace kazane {

inline constexpr int BackupsKept = 10;

// "YYYYMMDD-HHMMSS" of a time in local time.
std::string localTimeStamp(long long secondsSince1970);

// "YYYYMMDD-HHMMSSZ" of a time in UTC: the stamp of a backup's name.
std::string backupStamp(long long secondsSince1970);

// The instant (seconds since 1970) a backup's file name gives: in UTC with the Z, in local time
// without it; nothing for a name that is no backup's.
std::optional<long long> backupInstant(const std::string& fileName);

// The folder backups/ beside the book at `bookPath`.
std::string backupFolder(const std::string& bookPath);

// The backups of the book at `bookPath`, newest first. When backups/ exists but cannot be read
// (it is no folder, or the user may not read it), the list is empty and `problem`, when given,
// says why; a missing folder is no problem: there are no backups yet.
std::vector<std::string> listBackups(const std::string& bookPath, std::string* problem = nullptr);

// True when one of the backups was made on the local day of `secondsSince1970`.
bool backedUpOnDay(const std::string& bookPath, long long secondsSince1970);

// Copies the main database of `source` into a new backup of the book at `bookPath` and removes
// all but the newest BackupsKept, never the new one nor the file `alsoKeep` (a restore's source);
// temporary files that a killed backup or restore left in backups/ go too. Returns the new
// backup's path. Throws sqlite::Error.
std::string writeBackup(sqlite3* source, const std::string& bookPath, long long secondsSince1970,
                        const std::string& alsoKeep = {});

// Throws sqlite::Error unless `path` is a regular file holding a sound person book of this
// program's schema version or an older one: what a restore may take. Reads the file without
// leaving any file beside it.
void checkRestorable(const std::string& path);

// The number of persons in the backup at `path`, read as it stands; nothing when it cannot be read.
std::optional<long long> backupPersonCount(const std::string& path);

}  // namespace kazane
