// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the readings: every dialog and every topic has its one entry, in the order of
// the readings list, and the names a command line gives are distinct.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "readings/catalogue.h"
#include "tests/engine/test_text.h"

namespace kazane {
namespace {

TEST(ReadingCatalogue, EveryDialogAndTopicHasItsEntry) {
    struct Expected {
        ReadingDialogKind dialog;
        int topic;
        const char* title;
    };
    using enum ReadingDialogKind;
    const Expected expected[ReadingCount] = {
        {Personality, -1, "性格…あなた自身を支配する本能"},
        {Fortune, -1, "運勢…あなたはどんな船に乗っているか"},
        {Love, -1, "恋愛…いつ、どんな人とめぐり合うか"},
        {Topic, TopicMarriage, "結婚…離婚の憂き目に遭わないか"},
        {Topic, TopicSexuality, "SEX…あなたの官能は何に反応するか"},
        {Topic, TopicProfession, "適業…能力は何に発揮できるか"},
        {Topic, TopicWealth, "財運…お金はいつ恵まれるか"},
        {Future, -1, "未来…チャンスはいつ摑まえるか"},
        {Topic, TopicHealth, "健康…いつ注意すればいいか"},
        {Topic, TopicRelationships, "人間関係…あなたに幸運をもたらす相手は"},
        {Luck, -1, "大運…人生の十年ごとの流れ"},
        {Detail, -1, "命式詳細…蔵干・納音・合冲・五行"},
    };
    std::set<std::string_view> names;
    for (int index = 0; index < ReadingCount; ++index) {
        const ReadingEntry* entry = readingAt(index);
        ASSERT_NE(entry, nullptr) << index;
        EXPECT_EQ(entry->dialog, expected[index].dialog) << index;
        EXPECT_EQ(entry->topic, expected[index].topic) << index;
        EXPECT_EQ(test::utf8(entry->title), expected[index].title) << index;
        EXPECT_TRUE(names.insert(entry->name).second) << entry->name;
    }
    EXPECT_EQ(readingAt(-1), nullptr);
    EXPECT_EQ(readingAt(ReadingCount), nullptr);
    EXPECT_TRUE(readingShows(7, Future));
    EXPECT_TRUE(readingShows(10, Luck));
    EXPECT_FALSE(readingShows(-1, Personality));
}

}  // namespace
}  // namespace kazane
