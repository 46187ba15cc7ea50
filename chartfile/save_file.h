// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all: the bytes go to a temporary file beside the target, which
// replaces the target only once it has been written, flushed to disk and closed without error.
// A save never does what the user could not do by hand: a file the user may not write is not
// replaced, and a file with several names, or in a folder the user may not write, is written in
// place.
#pragma once

#include <string>
#include <string_view>

namespace kazane {

// True when the file at path now holds exactly `bytes`. On false the file that was there
// before, if any, holds its old bytes (a write in place that fails puts them back) and no
// temporary file is left behind.
bool saveFileWhole(const std::string& path, std::string_view bytes);

// True when both paths name one existing file (the same device and inode), whatever links lead
// to it: an output that is one of the inputs is refused before anything is written.
bool sameFile(const std::string& a, const std::string& b);

// The folder part of a path: up to its last "/" ("/" itself for a file in the root), or "." for
// a bare file name.
std::string folderOf(const std::string& path);

}  // namespace kazane
