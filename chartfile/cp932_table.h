// SPDX-License-Identifier: GPL-3.0-or-later
// The tables behind chartfile/cp932.h, written by tools/cp932gen into cp932_table.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace kazane::cp932 {

// The lead bytes 81-9F and E0-FC, each with the trail bytes 40-FC.
inline constexpr int FirstTrail = 0x40;
inline constexpr int LastTrail = 0xFC;
inline constexpr std::size_t TrailCount = LastTrail - FirstTrail + 1;
inline constexpr std::size_t DoubleByteCount = 60 * TrailCount;

// The character of each double-byte code, 0 where the code has none.
extern const std::array<char16_t, DoubleByteCount> DoubleBytes;

// A character beyond ASCII and its code: one byte below 100 hex, else lead × 100 hex + trail.
struct Encoding {
    char16_t character;
    std::uint16_t code;
};
// Ordered by character.
extern const Encoding Encodings[];
extern const std::size_t EncodingCount;

}  // namespace kazane::cp932
