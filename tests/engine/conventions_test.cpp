// SPDX-License-Identifier: GPL-3.0-or-later
// The table of conventions: every row is whole, its choices reach their field and back, and the
// rows keep their order, keys and words (settings files hold them).
#include "engine/conventions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kazane {
namespace {

// Each row of the table is checked on its own. Keys and settings keys must be unique across the
// whole table, the row needs text and at least two choices, and every choice must survive a round
// trip between its word, its index and a fresh settings value.
TEST(Conventions, EveryRowIsWholeAndItsChoicesReachItsFieldAndBack) {
    std::set<std::string_view> keys;
    std::set<std::string_view> settingsKeys;
    for (const Convention& convention : Conventions) {
        SCOPED_TRACE(std::string(convention.key));
        // `insert().second` is false when the key was already in the set, so a second row with the
        // same key fails here.
        EXPECT_TRUE(keys.insert(convention.key).second);
        EXPECT_TRUE(settingsKeys.insert(convention.settingsKey).second);
        EXPECT_FALSE(convention.title.empty());
        EXPECT_FALSE(convention.help.empty());
        // ASSERT returns from the whole test, not just this row, so a row with fewer than two
        // choices hides any rows after it.
        ASSERT_GE(convention.choices.size(), 2u);
        // The lookup is compared by address, so `findConvention` must return the table's own
        // entry, not a copy of it.
        EXPECT_EQ(findConvention(convention.key), &convention);
        // The default settings are the first choice of every row.
        EXPECT_EQ(convention.choiceOf(ChartSettings{}), 0);
        // The set of words is fresh for each row, so words need only be unique within a row.
        // "days" is a word of both hidden-stems and luck-method.
        std::set<std::string_view> words;
        for (std::size_t i = 0; i < convention.choices.size(); ++i) {
            const ConventionChoice& choice = convention.choices[i];
            EXPECT_TRUE(words.insert(choice.word).second) << choice.word;
            EXPECT_FALSE(choice.name.empty());
            EXPECT_EQ(choiceOfWord(convention, choice.word), static_cast<int>(i));
            // A new default `ChartSettings` for each choice keeps an earlier choice from leaking
            // into this one.
            ChartSettings settings;
            convention.choose(settings, static_cast<int>(i));
            // Choosing index i and reading it back must give i. This pairs `choose` with
            // `choiceOf` for every index, not only the default.
            EXPECT_EQ(convention.choiceOf(settings), static_cast<int>(i));
            EXPECT_EQ(chosenName(convention, settings), choice.name);
            // A choice moves its own field only.
            for (const Convention& other : Conventions) {
                if (&other == &convention) continue;
                // Every other row still reads 0 on these otherwise default settings. A `choose`
                // that wrote a field another row reads would show up here.
                EXPECT_EQ(other.choiceOf(settings), 0) << other.key;
            }
        }
        // An unknown word gives −1, not a valid index.
        EXPECT_EQ(choiceOfWord(convention, "no such word"), -1);
    }
    // An unknown key gives a null pointer.
    EXPECT_EQ(findConvention("no-such-convention"), nullptr);
}

// Settings files hold these keys and words: they never change, or a user's settings reset.
TEST(Conventions, TheSavedKeysAndWordsStay) {
    // Help text is not pinned here; only the key, settings key, title, choice words and names, and
    // scope are.
    struct Case {
        std::string_view key;
        std::string_view settingsKey;
        std::u16string_view title;
        std::vector<std::pair<std::string_view, std::u16string_view>> choices;
        ConventionScope scope;
    };
    using enum ConventionScope;
    // In the order of the table, which the settings dialog, the help and the explanations follow.
    const Case cases[] = {
        {"term-rule",
         "termRule",
         u"月と年の変わり目",
         {{"day", u"節入り日で判定"}, {"time", u"節入り時刻で判定"}},
         Pillars},
        {"term-clock", "termClock", u"節入りの時刻", {{"jst", u"日本標準時"}, {"cst", u"中国標準時"}}, Pillars},
        {"day-change", "dayChange", u"日の変わり目", {{"0", u"0時"}, {"23", u"23時"}}, Pillars},
        {"late-zi", "lateZi", u"23時台の時柱", {{"next", u"翌日の子の刻"}, {"same", u"当日の子の刻"}}, Pillars},
        {"solar-time",
         "solarTime",
         u"時刻の補正",
         {{"none", u"補正しない"}, {"mean", u"地方平均時"}, {"true", u"真太陽時"}},
         Chart},
        {"hidden-stems", "hiddenStems", u"蔵干", {{"days", u"節入りからの日数"}, {"main", u"本気のみ"}}, Chart},
        {"luck-method", "luckMethod", u"立運の計算", {{"days", u"日数法"}, {"minutes", u"分単位"}}, Luck},
        {"luck-rounding",
         "luckRounding",
         u"日数法の端数",
         {{"round", u"余り2日は切り上げ"}, {"floor", u"切り捨て"}, {"months", u"1日を4か月"}},
         Luck},
    };
    // Matching sizes means a row added or dropped from the table fails here before the per-row
    // checks run.
    ASSERT_EQ(Conventions.size(), std::size(cases));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        const Convention* convention = findConvention(c.key);
        ASSERT_TRUE(convention) << c.key;
        // The row found by key must sit at the same position as in `cases`, so reordering the
        // table fails too.
        EXPECT_EQ(convention, &Conventions[row]) << c.key;
        EXPECT_EQ(convention->scope, c.scope) << c.key;
        EXPECT_EQ(convention->settingsKey, c.settingsKey);
        EXPECT_EQ(convention->title, c.title);
        ASSERT_EQ(convention->choices.size(), c.choices.size());
        for (std::size_t i = 0; i < c.choices.size(); ++i) {
            EXPECT_EQ(convention->choices[i].word, c.choices[i].first);
            EXPECT_EQ(convention->choices[i].name, c.choices[i].second);
        }
    }
    // The fields behind them, by their own enumerations.
    ChartSettings settings;
    // The rows are chosen out of table order, and each index picks a named word. For example,
    // solar-time 2 is "true", which should set SolarTime::True, and luck-rounding 2 is "months",
    // which should set LuckRounding::Months.
    findConvention("term-rule")->choose(settings, 1);
    findConvention("day-change")->choose(settings, 1);
    findConvention("solar-time")->choose(settings, 2);
    findConvention("luck-method")->choose(settings, 1);
    findConvention("term-clock")->choose(settings, 1);
    findConvention("late-zi")->choose(settings, 1);
    findConvention("hidden-stems")->choose(settings, 1);
    findConvention("luck-rounding")->choose(settings, 2);
    // Designated initializers must follow declaration order, so this also fixes the order of the
    // fields. The whole struct is compared at once, which shows that no other field moved.
    EXPECT_EQ(settings, (ChartSettings{.termRule = TermRule::Time,
                                       .dayChange = DayChange::At23,
                                       .solarTime = SolarTime::True,
                                       .luckMethod = LuckMethod::Minutes,
                                       .termClock = TermClock::Cst,
                                       .lateZi = LateZi::SameDay,
                                       .hiddenStems = HiddenStems::Main,
                                       .luckRounding = LuckRounding::Months}));
}

}  // namespace
}  // namespace kazane
