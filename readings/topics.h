// SPDX-License-Identifier: GPL-3.0-or-later
// The six topic readings of one dialog (結婚, SEX, 適業, 財運, 健康, 人間関係): for each person the
// chart values the topic is judged by and the handbook page of its chapter.
#pragma once

#include <string>

#include "engine/records.h"

namespace kazane {

enum Topic : int {
    TopicMarriage,       // 結婚
    TopicSexuality,      // SEX
    TopicProfession,     // 適業
    TopicWealth,         // 財運
    TopicHealth,         // 健康
    TopicRelationships,  // 人間関係
    TopicCount
};

// The topic of a readings-list entry (3 … 6, 8, 9), or −1 for the entries of other readings
// (readings/catalogue.h).
int topicOfReading(int readingIndex);

// Handbook pages. The star chapters follow the alphabet-star order A…H, R, S and leave some
// pages out; the sexuality chapter groups the day stages by three.
int topicStarPage(Topic topic, TenGod star);
int sexualityPage(Stage dayStage);

// One person's half of the dialog: title, the two lines with their labels, and the page.
struct TopicRow {
    std::u16string title;
    std::u16string firstLine;
    std::u16string secondLine;
    std::u16string page;
    std::u16string firstLabel = u"月柱右";  // the template's labels until a topic changes them
    std::u16string secondLabel = u"月柱";
    bool firstLabelShown = true;
    bool secondLabelShown = true;
};

struct TopicReading {
    std::u16string caption;  // the topic's title; empty for an entry that is not a topic
    TopicRow upper;
    TopicRow lower;  // no texts and no labels in upper-only mode
};

// The topic is the one of rows.readingIndex.
TopicReading topicReading(const ChartRows& rows);

}  // namespace kazane
