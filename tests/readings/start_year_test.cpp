// The start-year edit of the future reading: era letters, whole numbers and the range.
#include <gtest/gtest.h>

#include "readings/start_year.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

using test::utf8;

constexpr const char* NotInteger = "整数を入力してください。";
constexpr const char* OutOfRange = "1600 から 2594 までの整数を入力してください。";

TEST(StartYear, ConversionsAndRefusals) {
    struct Case {
        const char16_t* typed;
        const char* editText;  // the edit's text after the command
        bool eraEntered;
        int year;              // 0: refused
        const char* message;   // "" when accepted
    };
    const Case cases[] = {
        {u"2030", "2030", false, 2030, ""},
        {u"r6", "2024", true, 2024, ""},
        {u"R6", "2024", true, 2024, ""},
        {u"h31", "2019", true, 2019, ""},
        {u"s64", "1989", true, 1989, ""},
        {u"T15", "1926", true, 1926, ""},
        {u"m1", "1868", true, 1868, ""},
        {u"r99", "2117", true, 2117, ""},
        // The number after the letter is read as wcstol reads it.
        {u"r 6", "2024", true, 2024, ""},
        {u"r+6", "2024", true, 2024, ""},
        {u"r6年", "2024", true, 2024, ""},
        {u"r06", "2024", true, 2024, ""},
        // Not converted, and then not a number.
        {u"r0", "r0", false, 0, NotInteger},
        {u"r100", "r100", false, 0, NotInteger},
        {u"r-1", "r-1", false, 0, NotInteger},
        {u"r", "r", false, 0, NotInteger},
        {u" r6", " r6", false, 0, NotInteger},
        {u"x6", "x6", false, 0, NotInteger},
        {u"", "", false, 0, NotInteger},
        {u"20 24", "20 24", false, 0, NotInteger},
        {u"2024年", "2024年", false, 0, NotInteger},
        {u"２０２４", "２０２４", false, 0, NotInteger},
        // Whole numbers, checked against 1600 … 2594.
        {u" 2024 ", " 2024 ", false, 2024, ""},
        {u"+2024", "+2024", false, 2024, ""},
        {u"1600", "1600", false, 1600, ""},
        {u"2594", "2594", false, 2594, ""},
        {u"1599", "1599", false, 0, OutOfRange},
        {u"2595", "2595", false, 0, OutOfRange},
        {u"-2024", "-2024", false, 0, OutOfRange},
        {u"99999999999999999999", "99999999999999999999", false, 0, OutOfRange},
        // Any number 1 … 99 converts, even past the era's end: m99 is 昭和41 (1966).
        {u"m99", "1966", true, 1966, ""},
    };
    for (const Case& c : cases) {
        const StartYearChange change = changeStartYear(c.typed);
        EXPECT_EQ(utf8(change.editText), c.editText) << utf8(c.typed);
        EXPECT_EQ(change.eraEntered, c.eraEntered) << utf8(c.typed);
        EXPECT_EQ(change.year.value_or(0), c.year) << utf8(c.typed);
        EXPECT_EQ(utf8(change.message), c.message) << utf8(c.typed);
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
