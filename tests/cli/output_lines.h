// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: the lines of a command's output, each line's end (CR LF or LF) taken off; text
// after the last line end is not a line.
#pragma once

#include <string>
#include <vector>

namespace kazane::test {

inline std::vector<std::string> lines(const std::string& text, const std::string& end) {
    std::vector<std::string> result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = text.find(end, at);
        if (next == std::string::npos) break;
        result.push_back(text.substr(at, next - at));
        at = next + end.size();
    }
    return result;
}

}  // namespace kazane::test
