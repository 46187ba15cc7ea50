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

}  // namespace kazane
