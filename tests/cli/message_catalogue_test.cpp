// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line texts' values put into their places. The tests run in the C locale, where
// every text is its English id.
#include <gtest/gtest.h>

#include "messages/message_catalogue.h"

namespace kazane {
namespace {

TEST(MessageCatalogue, ValuesTakeTheirNumberedPlaces) {
    struct Case {
        const char* english;
        std::initializer_list<std::string_view> values;
        const char* expected;  // written out by hand
    };
    const Case cases[] = {
        {"unknown option {1}", {"'--x'"}, "unknown option '--x'"},
        {"the years must lie between {1} and {2}", {"1600", "2599"}, "the years must lie between 1600 and 2599"},
        {"{2} before {1}", {"one", "two"}, "two before one"},
        {"{1}{1}", {"a"}, "aa"},
        // Braces that name no value stay as they are.
        {"{3} {x} {1", {"a", "b"}, "{3} {x} {1"},
        {"no value", {}, "no value"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.english, c.values), c.expected) << c.english;
}

TEST(MessageCatalogue, TheCLocaleSpeaksEnglish) {
    EXPECT_EQ(messageLanguage(), MessageLanguage::English);
    EXPECT_STREQ(text("no such date"), "no such date");
}

}  // namespace
}  // namespace kazane
