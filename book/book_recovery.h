// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged book set aside, unchanged, so that a new one can take its place: the name it gets
// beside the book and the move of the file with the log files SQLite keeps beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/birth.h"

namespace kazane {

// "book.damaged-YYYYMMDD-HHMMSS.sqlite" beside `path`, in local time.
std::string damagedBookName(const std::string& path, long long secondsSince1970);

// Moves the book at `path` and its -wal, -shm and -journal files to `aside`; false when the book
// itself could not be moved.
bool setAsideDamagedBook(const std::string& path, const std::string& aside);

// The problems of the book file at `path`, read as it stands without writing or making any file:
// why it cannot be read at all, or SQLite's full integrity check, one problem a line; empty for
// a sound file.
std::vector<std::string> checkBookFile(const std::string& path);

// A person a salvage could not move, with what the damaged book still tells of it.
struct LostPerson {
    std::int64_t id = 0;
    std::optional<std::u16string> name;  // nothing when no readable part of the book holds it
    std::optional<Birth> birth;          // the date, period and clock minute, when still readable
};

// What a salvage saved from a damaged book and what it lost.
struct SalvageReport {
    long long saved = 0;                // persons written to the new book
    std::vector<LostPerson> lost;       // every person known to the book and not moved, by id
    std::vector<std::string> problems;  // the parts that could not be read at all, in SQLite's words
    // The highest id the book had given (its sequence; 0 when unreadable) and the highest seen in
    // any row or index: the ids between were removed before, or lost with no other trace.
    std::int64_t highestGiven = 0;
    std::int64_t highestSeen = 0;
};

// The number of persons a salvage of the damaged book at `damaged` would save (read as it stands).
long long readablePersonCount(const std::string& damaged);

// Replaces the damaged book at `path` with the backup at `source`: the backup is checked first,
// then the damaged file and its logs go aside to `aside` and a new book restored from the backup
// takes its place. Throws sqlite::Error; a refused backup leaves the damaged book where it was.
void restoreDamagedBook(const std::string& path, const std::string& source, const std::string& aside,
                        long long secondsSince1970);

// Reads every person that can still be read from the damaged book at `damaged` (as it stands,
// never written; of this version or an older one) into a new book at `fresh`, which must not
// exist yet. Every person the damaged book is known to have held and that was not moved is
// reported: the ids come from the rows read, the set-aside rows and every index that can still
// be read, the names and births from the rows and the indexes of names and of births. Throws
// sqlite::Error when the new book cannot be made, or `fresh` is there already.
SalvageReport salvageBook(const std::string& damaged, const std::string& fresh);

}  // namespace kazane
