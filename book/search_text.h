// SPDX-License-Identifier: GPL-3.0-or-later
// Search in the person book: hiragana and katakana match each other, full-width and half-width
// forms match each other (ｶﾞ and ガ and が are one), and Latin letters match in either case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kazane {

// The text as a search compares it: katakana (full or half width, with its sound marks
// composed) as hiragana, full-width ASCII and the ideographic space as ASCII, A-Z as a-z.
std::u16string foldForSearch(std::u16string_view text);

// The words of a typed search, folded: split at spaces (either width), empty ones dropped.
std::vector<std::u16string> searchTerms(std::u16string_view typed);

// True when every term occurs in `foldedText` (a text already folded); no terms match all.
bool matchesTerms(std::u16string_view foldedText, const std::vector<std::u16string>& terms);

}  // namespace kazane
