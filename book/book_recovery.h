// A damaged book set aside, unchanged, so that a new one can take its place: the name it gets
// beside the book and the move of the file with the log files SQLite keeps beside it.
#pragma once

#include <string>

namespace kazane {

// "book.damaged-YYYYMMDD-HHMMSS.sqlite" beside `path`, in local time.
std::string damagedBookName(const std::string& path, long long secondsSince1970);

// Moves the book at `path` and its -wal, -shm and -journal files to `aside`; false when the book
// itself could not be moved.
bool setAsideDamagedBook(const std::string& path, const std::string& aside);

}  // namespace kazane
