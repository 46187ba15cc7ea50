// SPDX-License-Identifier: GPL-3.0-or-later
// The start-year edit's era letters. The integer and range check of the edit is the dialog's
// exchange; the window tests drive it.
#include <gtest/gtest.h>

#include "readings/start_year.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

using test::utf8;

TEST(StartYear, EraLettersConvertBeforeTheEditIsRead) {
    struct Case {
        const char16_t* typed;
        const char* editText;  // the edit's text when it is read as a number
        bool eraEntered;
    };
    const Case cases[] = {
        {u"2030", "2030", false},
        {u"r6", "2024", true},
        {u"R6", "2024", true},
        {u"h31", "2019", true},
        {u"s64", "1989", true},
        {u"T15", "1926", true},
        {u"m1", "1868", true},
        {u"r99", "2117", true},
        {u"m99", "1966", true},  // any year 1 … 99 converts, even past the era's end
        // The number after the letter is read as wcstol reads it.
        {u"r 6", "2024", true},
        {u"r+6", "2024", true},
        {u"r6年", "2024", true},
        {u"r006", "2024", true},
        // Left as typed, so the number check refuses them.
        {u"r0", "r0", false},
        {u"r100", "r100", false},
        {u"r-1", "r-1", false},
        {u"r", "r", false},
        {u"rx", "rx", false},
        {u" r6", " r6", false},
        {u"x6", "x6", false},
        {u"", "", false},
        {u"r99999999999999999999", "r99999999999999999999", false},
        // What a Japanese input method types reads as its ASCII counterpart first.
        {u"２０３０", "2030", false},
        {u"ｒ６", "2024", true},
        {u"Ｒ６", "2024", true},
        {u"ｈ　３１", "2019", true},
        {u"ｒ＋６", "2024", true},
        {u"　２０２５", " 2025", false},  // the exchange skips the leading space
        {u"２０ｘ４", "20x4", false},
        {u"ｒ０", "r0", false},
        {u"－１６００", "-1600", false},
        {u"　ｒ６", " r6", false},
    };
    for (const Case& c : cases) {
        const StartYearText text = convertStartYearText(c.typed);
        EXPECT_EQ(utf8(text.editText), c.editText) << utf8(c.typed);
        EXPECT_EQ(text.eraEntered, c.eraEntered) << utf8(c.typed);
    }
}

TEST(StartYear, EveryEraLetterStartsItsEraAtYearOne) {
    struct Case {
        char16_t letter;
        int firstYear;
    };
    const Case cases[] = {{u'm', 1868}, {u't', 1912}, {u's', 1926}, {u'h', 1989}, {u'r', 2019}};
    for (const Case& c : cases) {
        for (char16_t letter : {c.letter, static_cast<char16_t>(c.letter - u'a' + u'A')}) {
            EXPECT_EQ(eraLetterYear(std::u16string{letter, u'1'}), c.firstYear);
            EXPECT_EQ(eraLetterYear(std::u16string{letter, u'9', u'9'}), c.firstYear + 98);
        }
    }
}

}  // namespace
}  // namespace kazane
