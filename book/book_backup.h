// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the person book: snapshots taken with SQLite's online backup into backups/ beside
// the book, named book-YYYYMMDD-HHMMSS.sqlite in local time (-2, -3 … on a clash), the newest
// ten kept. A backup is written to a private temporary file and then linked to its name, so that
// it never replaces a file and a half-written one never carries a backup's name.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace kazane {

inline constexpr int BackupsKept = 10;

// "YYYYMMDD-HHMMSS" of a time in local time.
std::string localTimeStamp(long long secondsSince1970);

// The folder backups/ beside the book at `bookPath`.
std::string backupFolder(const std::string& bookPath);

// The backups of the book at `bookPath`, newest first.
std::vector<std::string> listBackups(const std::string& bookPath);

// True when one of the backups was made on the local day of `secondsSince1970`.
bool backedUpOnDay(const std::string& bookPath, long long secondsSince1970);

// Copies the main database of `source` into a new backup of the book at `bookPath` and removes
// all but the newest BackupsKept; returns the new backup's path. Throws sqlite::Error.
std::string writeBackup(sqlite3* source, const std::string& bookPath, long long secondsSince1970);

}  // namespace kazane
