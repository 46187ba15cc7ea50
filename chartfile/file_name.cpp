// SPDX-License-Identifier: GPL-3.0-or-later
// The file name a save proposes.
#include "chartfile/file_name.h"

#include <algorithm>

namespace kazane {

// The lower name is joined with a hyphen only when both rows are saved. With names "A" and "B"
// this gives "A-B". A lower-only save takes "B" alone.
std::u16string proposedFileName(const ChartRows& rows, bool lowerOnly, std::u16string_view extension) {
    const std::u16string& upper = rows.inputs[0].name;
    const std::u16string& lower = rows.inputs[1].name;
    std::u16string name = lowerOnly ? lower : upper;
    if (!lowerOnly && !rows.upperOnly && !lower.empty()) name += u'-' + lower;
    constexpr std::u16string_view Forbidden = u"\"<>|:*?\\/";
    // Each UTF-16 unit listed in Forbidden is removed, but the joining hyphen stays, so "a/b"
    // becomes "ab".
    std::erase_if(name, [&](char16_t unit) { return Forbidden.find(unit) != std::u16string_view::npos; });
    // The check comes after the removal, so a name made only of forbidden characters, such as
    // "::", also gives an empty result and never a bare ".csv".
    if (name.empty()) return name;
    return name + u'.' + std::u16string(extension);
}

}  // namespace kazane
