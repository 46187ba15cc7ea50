// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file or the command line made safe to show on a terminal: control characters
// become visible escapes, so that a name cannot retitle or clear the user's terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kazane::cli {

// The longest part of an input that a message echoes.
inline constexpr std::size_t EchoedCharacters = 80;

// `bytes` as UTF-8 with each control character (C0, DEL, C1, and the bidirectional controls
// that would reorder the line) written as an escape: ESC as "\x1b", U+009B as "\u009b", U+202E
// as "\u202e"; a byte that is no part of a UTF-8 character as "\xNN". With
// `maxCharacters`, only that many characters are kept, followed by "…" when some were cut.
std::string terminalText(std::string_view bytes, std::size_t maxCharacters = std::string_view::npos);

// An input as a message names it: its first EchoedCharacters characters, made safe, in quotes.
std::string echoed(std::string_view input);

}  // namespace kazane::cli
