// SPDX-License-Identifier: GPL-3.0-or-later
// The yearly symbol table and the pictures of its codes.
#include "readings/yearly_symbols.h"

#include "engine/derived.h"

namespace kazane {

// Each entry packs three fields as yearSymbolPicture unpacks them. For example, row 比肩 and column
// 食神 hold 0x522, which gives strength 5 (☆☆☆), diamond 2 (♢) and heart 2 (♡).
const std::array<std::array<YearSymbolCode, TenGodCount>, TenGodCount> YearlySymbolTable = {{
    //  比肩   劫財   食神   傷官   偏財   正財   偏官   正官   偏印   印綬
    {0x300, 0x200, 0x522, 0x200, 0x100, 0x520, 0x100, 0x502, 0x201, 0x522},  // 比肩
    {0x211, 0x100, 0x522, 0x210, 0x320, 0x110, 0x302, 0x101, 0x200, 0x322},  // 劫財
    {0x520, 0x400, 0x300, 0x201, 0x520, 0x520, 0x200, 0x502, 0x111, 0x422},  // 食神
    {0x200, 0x110, 0x200, 0x110, 0x420, 0x520, 0x202, 0x101, 0x201, 0x202},  // 傷官
    {0x110, 0x200, 0x520, 0x400, 0x320, 0x400, 0x300, 0x402, 0x300, 0x422},  // 偏財
    {0x400, 0x110, 0x520, 0x400, 0x320, 0x420, 0x302, 0x502, 0x301, 0x200},  // 正財
    {0x200, 0x300, 0x201, 0x101, 0x210, 0x420, 0x202, 0x101, 0x301, 0x522},  // 偏官
    {0x500, 0x200, 0x502, 0x101, 0x520, 0x520, 0x100, 0x402, 0x301, 0x522},  // 正官
    {0x400, 0x310, 0x201, 0x200, 0x310, 0x520, 0x302, 0x402, 0x111, 0x422},  // 偏印
    {0x400, 0x300, 0x402, 0x200, 0x420, 0x100, 0x502, 0x402, 0x211, 0x300},  // 印綬
}};

namespace {

// The stars of each strength: which star and how many.
struct StrengthStars {
    std::u16string_view symbol;
    int count;
};
// Indexed by the strength field s. Entries 0 to 2 are filled stars, fewest last, and entries 3 to
// 5 are hollow stars, most last.
constexpr std::array<StrengthStars, 6> StrengthSymbols = {{
    {u"★", 3},
    {u"★", 2},
    {u"★", 1},
    {u"☆", 1},
    {u"☆", 2},
    {u"☆", 3},
}};
// Index 0 is empty, so a field of 0 places nothing.
constexpr std::array<std::u16string_view, 3> DiamondSymbols = {u"", u"♦", u"♢"};
constexpr std::array<std::u16string_view, 3> HeartSymbols = {u"", u"♥", u"♡"};

// Pixel offsets inside a frame. Stars sit in one column 22 apart, with the first 4 above the top
// edge. The heart takes the diamond's x when no diamond is drawn and moves left to 7 beside one.
constexpr int StarColumnX = 51;
constexpr int StarRowStep = 22;
constexpr int FirstRowY = -4;
constexpr int DiamondX = 29;
constexpr int HeartBesideDiamondX = 7;

// Empty for a field value the table has no symbol for.
template <typename Table>
std::u16string_view symbolOf(const Table& table, int field) {
    // Fields come from 4-bit masks, so they lie in 0 to 15 and are never negative. Any field past
    // the table's end yields the empty view.
    return field < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(field)] : std::u16string_view{};
}

}  // namespace

std::array<YearSymbolCode, FutureYearCount> yearSymbolCodes(int startYear, Stem dayStem, TenGod monthStar) {
    std::array<YearSymbolCode, FutureYearCount> codes{};
    // An out-of-range star or stem gives all six columns NoYearSymbol instead of reading outside
    // the table.
    if (monthStar < 0 || monthStar >= TenGodCount || dayStem < 0 || dayStem >= StemCount) {
        codes.fill(NoYearSymbol);
        return codes;
    }
    const auto& row = YearlySymbolTable[static_cast<std::size_t>(monthStar)];
    for (int k = 0; k < FutureYearCount; ++k) {
        // Column k is year startYear + k. A start year of 2024 fills the columns for 2024 through
        // 2029.
        const TenGod yearStar = tenGod(yearStem(startYear + k), dayStem);
        codes[static_cast<std::size_t>(k)] = row[static_cast<std::size_t>(yearStar)];
    }
    return codes;
}

std::vector<PlacedSymbol> yearSymbolPicture(YearSymbolCode code) {
    // For NoYearSymbol (−1) the C++20 arithmetic shift keeps all bits set, so every field reads
    // 15. That is past every table, and the picture comes out empty.
    const int strength = (code >> 8) & 0xF;  // [0, 15]; the table uses 1 to 5
    const int diamond = (code >> 4) & 0xF;
    const int heart = code & 0xF;

    std::vector<PlacedSymbol> picture;
    // Strengths 6 to 15 draw no stars, but the diamond and heart are still read.
    if (strength < static_cast<int>(StrengthSymbols.size())) {
        const StrengthStars& stars = StrengthSymbols[static_cast<std::size_t>(strength)];
        for (int i = 0; i < stars.count; ++i)
            picture.push_back({stars.symbol, StarColumnX, StarRowStep * i + FirstRowY});
    }
    const std::u16string_view diamondSymbol = symbolOf(DiamondSymbols, diamond);
    if (!diamondSymbol.empty()) picture.push_back({diamondSymbol, DiamondX, FirstRowY});
    const std::u16string_view heartSymbol = symbolOf(HeartSymbols, heart);
    // A heart with no diamond moves to DiamondX, so it never leaves a gap where the diamond would
    // be.
    if (!heartSymbol.empty())
        picture.push_back({heartSymbol, diamondSymbol.empty() ? DiamondX : HeartBesideDiamondX, FirstRowY});
    return picture;
}

}  // namespace kazane
