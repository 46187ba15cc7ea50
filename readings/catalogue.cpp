// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve entries of the readings list.
#include "readings/catalogue.h"

namespace kazane {

using enum ReadingDialogKind;

// The position is the reading index shown in the list. The six Topic entries share one dialog and
// differ by topic; every other entry has −1.
const std::array<ReadingEntry, ReadingCount> Readings = {{
    {u"性格…あなた自身を支配する本能", Personality, -1, "personality"},
    {u"運勢…あなたはどんな船に乗っているか", Fortune, -1, "fortune"},
    {u"恋愛…いつ、どんな人とめぐり合うか", Love, -1, "love"},
    {u"結婚…離婚の憂き目に遭わないか", Topic, TopicMarriage, "marriage"},
    {u"SEX…あなたの官能は何に反応するか", Topic, TopicSexuality, "sex"},
    {u"適業…能力は何に発揮できるか", Topic, TopicProfession, "work"},
    {u"財運…お金はいつ恵まれるか", Topic, TopicWealth, "wealth"},
    {u"未来…チャンスはいつ摑まえるか", Future, -1, "future"},
    {u"健康…いつ注意すればいいか", Topic, TopicHealth, "health"},
    {u"人間関係…あなたに幸運をもたらす相手は", Topic, TopicRelationships, "relations"},
    {u"大運…人生の十年ごとの流れ", Luck, -1, "luck"},
    {u"命式詳細…蔵干・納音・合冲・五行", Detail, -1, "detail"},
}};

// Out of range, for example −1 with nothing selected or 12, gives nullptr.
const ReadingEntry* readingAt(int readingIndex) {
    if (readingIndex < 0 || readingIndex >= ReadingCount) return nullptr;
    return &Readings[static_cast<std::size_t>(readingIndex)];
}

// False when nothing is selected.
bool readingShows(int readingIndex, ReadingDialogKind dialog) {
    const ReadingEntry* entry = readingAt(readingIndex);
    return entry && entry->dialog == dialog;
}

}  // namespace kazane
