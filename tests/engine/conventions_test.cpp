// SPDX-License-Identifier: GPL-3.0-or-later
// The table of conventions: every row is whole, its choices reach their field and back, and the
// rows that settings files already hold keep their keys and words.
#include "engine/conventions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kazane {
namespace {

TEST(Conventions, EveryRowIsWholeAndItsChoicesReachItsFieldAndBack) {
    std::set<std::string_view> keys;
    std::set<std::string_view> settingsKeys;
    for (const Convention& convention : Conventions) {
        SCOPED_TRACE(std::string(convention.key));
        EXPECT_TRUE(keys.insert(convention.key).second);
        EXPECT_TRUE(settingsKeys.insert(convention.settingsKey).second);
        EXPECT_FALSE(convention.title.empty());
        EXPECT_FALSE(convention.help.empty());
        ASSERT_GE(convention.choices.size(), 2u);
        EXPECT_EQ(findConvention(convention.key), &convention);
        // The default settings are the first choice of every row.
        EXPECT_EQ(convention.choiceOf(ChartSettings{}), 0);
        std::set<std::string_view> words;
        for (std::size_t i = 0; i < convention.choices.size(); ++i) {
            const ConventionChoice& choice = convention.choices[i];
            EXPECT_TRUE(words.insert(choice.word).second) << choice.word;
            EXPECT_FALSE(choice.name.empty());
            EXPECT_EQ(choiceOfWord(convention, choice.word), static_cast<int>(i));
            ChartSettings settings;
            convention.choose(settings, static_cast<int>(i));
            EXPECT_EQ(convention.choiceOf(settings), static_cast<int>(i));
            EXPECT_EQ(chosenName(convention, settings), choice.name);
            // A choice moves its own field only.
            for (const Convention& other : Conventions) {
                if (&other == &convention) continue;
                EXPECT_EQ(other.choiceOf(settings), 0) << other.key;
            }
        }
        EXPECT_EQ(choiceOfWord(convention, "no such word"), -1);
    }
    EXPECT_EQ(findConvention("no-such-convention"), nullptr);
}

// Settings files hold these keys and words: they never change, or a user's settings reset.
TEST(Conventions, TheSavedKeysAndWordsStay) {
    struct Case {
        std::string_view key;
        std::string_view settingsKey;
        std::u16string_view title;
        std::vector<std::pair<std::string_view, std::u16string_view>> choices;
    };
    const Case cases[] = {
        {"term-rule", "termRule", u"月と年の変わり目", {{"day", u"節入り日で判定"}, {"time", u"節入り時刻で判定"}}},
        {"day-change", "dayChange", u"日の変わり目", {{"0", u"0時"}, {"23", u"23時"}}},
        {"solar-time",
         "solarTime",
         u"時刻の補正",
         {{"none", u"補正しない"}, {"mean", u"地方平均時"}, {"true", u"真太陽時"}}},
        {"luck-method", "luckMethod", u"立運の計算", {{"days", u"日数法"}, {"minutes", u"分単位"}}},
    };
    for (const Case& c : cases) {
        const Convention* convention = findConvention(c.key);
        ASSERT_TRUE(convention) << c.key;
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
    findConvention("term-rule")->choose(settings, 1);
    findConvention("day-change")->choose(settings, 1);
    findConvention("solar-time")->choose(settings, 2);
    findConvention("luck-method")->choose(settings, 1);
    EXPECT_EQ(settings, (ChartSettings{.termRule = TermRule::Time,
                                       .dayChange = DayChange::At23,
                                       .solarTime = SolarTime::True,
                                       .luckMethod = LuckMethod::Minutes}));
}

}  // namespace
}  // namespace kazane
