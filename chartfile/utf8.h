// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 to UTF-8 as the chart file is written, and back as it is read.
#pragma once

#include <string>
#include <string_view>

namespace kazane {

// Surrogate pairs become one four-byte sequence; a high surrogate without its low half
// becomes U+FFFD.
std::string encodeUtf8(std::u16string_view text);

// The same, added to the end of `bytes`: a caller that keeps `bytes` allocates nothing.
void appendUtf8(std::string& bytes, std::u16string_view text);

// UTF-8 to UTF-16 as the chart reader takes it: a malformed sequence becomes U+FFFD.
std::u16string decodeUtf8(std::string_view bytes);
// The same; `malformed` set when some sequence was.
std::u16string decodeUtf8(std::string_view bytes, bool& malformed);

// The text with every surrogate that is not half of a pair replaced by U+FFFD, so that it is
// Unicode and stores as it is; `replaced` set when one was.
std::u16string wellFormed(std::u16string_view text, bool& replaced);

}  // namespace kazane
