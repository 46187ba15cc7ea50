// SPDX-License-Identifier: GPL-3.0-or-later
// Topic builders and their page rules.
#include "readings/topics.h"

#include <array>
#include <string_view>

#include "engine/notation.h"
#include "engine/relations.h"
#include "readings/catalogue.h"
#include "readings/computed_chart.h"
#include "readings/reading_names.h"
#include "readings/reading_text.h"

namespace kazane {
namespace {

// After the star (starWord): "A星の結婚", "偏財の結婚". Sexuality names no star.
constexpr std::array<std::u16string_view, TopicCount> TopicSuffixes = {
    u"の結婚", u"", u"の適業", u"の財運", u"の健康", u"の人間関係",
};

// Pages in the handbook order of the ten gods: A B C D E F G H R S. In 適業 and 財運
// R and S share one page. Sexuality has its own rule by stage.
constexpr std::array<std::array<int, TenGodCount>, TopicCount> StarPages = {{
    {138, 139, 140, 142, 143, 144, 146, 147, 148, 150},  // 結婚
    {},
    {158, 159, 160, 162, 163, 164, 166, 167, 168, 168},  // 適業
    {172, 173, 174, 175, 176, 178, 179, 180, 181, 181},  // 財運
    {198, 199, 200, 202, 203, 204, 206, 207, 208, 209},  // 健康
    {212, 213, 214, 215, 216, 217, 218, 219, 220, 221},  // 人間関係
}};

// 長生 沐浴 冠帯 | 建禄 帝旺 衰 | 病 死 墓 | 絶 胎 養; page 155 is never shown.
constexpr std::array<int, 4> SexualityPages = {152, 153, 154, 156};

bool isCompanionStar(TenGod star) { return star == 0 || star == 1; }  // 比肩 or 劫財

std::u16string bracketed(Stage stage) { return u"〔" + std::u16string(stageText(stage)) + u"〕"; }

std::u16string starLine(Topic topic, TenGod star, bool classical) {
    return starWord(star, classical) + std::u16string(TopicSuffixes[static_cast<std::size_t>(topic)]);
}

// Each builder fills the lines, the page and the labels of one person; the frame does the rest.
using TopicBuilder = void (*)(const PersonChart&, bool classical, TopicRow&);

void buildMarriage(const PersonChart& chart, bool classical, TopicRow& row) {
    row.firstLine = starLine(TopicMarriage, chart.dayHiddenGod, classical);
    row.secondLine = bracketed(chart.dayStage);
    row.page = pageText(topicStarPage(TopicMarriage, chart.dayHiddenGod));
    row.firstLabel = u"日柱右";
    row.secondLabel = u"日柱";
}

void buildSexuality(const PersonChart& chart, bool, TopicRow& row) {
    row.firstLine = bracketed(chart.dayStage) + u"のSEX";
    row.page = pageText(sexualityPage(chart.dayStage));
    row.firstLabel = u"日柱";
    row.secondLabelShown = false;
}

void buildProfession(const PersonChart& chart, bool classical, TopicRow& row) {
    row.firstLine = starLine(TopicProfession, chart.monthHiddenGod, classical);
    row.page = pageText(topicStarPage(TopicProfession, chart.monthHiddenGod));
    row.secondLabelShown = false;
}

// A month star of 比肩 or 劫財 sends the reader on to the month stem's star (月柱左), and when
// that is 比肩 or 劫財 too, on to the star of the year's hidden stem (年柱右).
void buildWealth(const PersonChart& chart, bool classical, TopicRow& row) {
    row.firstLine = starLine(TopicWealth, chart.monthHiddenGod, classical);
    row.page = pageText(topicStarPage(TopicWealth, chart.monthHiddenGod));
    if (!isCompanionStar(chart.monthHiddenGod)) {
        row.secondLabelShown = false;
        return;
    }
    row.secondLine = starWord(chart.monthStemGod, classical);
    if (isCompanionStar(chart.monthStemGod)) row.secondLine += u"　年柱右 " + starWord(chart.yearHiddenGod, classical);
    row.secondLabel = u"月柱左";
}

void buildHealth(const PersonChart& chart, bool classical, TopicRow& row) {
    row.firstLine = starLine(TopicHealth, chart.monthHiddenGod, classical);
    row.secondLine = bracketed(chart.monthStage);
    row.page = pageText(topicStarPage(TopicHealth, chart.monthHiddenGod));
}

void buildRelationships(const PersonChart& chart, bool classical, TopicRow& row) {
    row.firstLine = starLine(TopicRelationships, chart.monthHiddenGod, classical);
    row.page = pageText(topicStarPage(TopicRelationships, chart.monthHiddenGod));
    row.secondLabelShown = false;
}

constexpr std::array<TopicBuilder, TopicCount> TopicBuilders = {
    buildMarriage, buildSexuality, buildProfession, buildWealth, buildHealth, buildRelationships,
};

}  // namespace

int topicOfReading(int readingIndex) {
    const ReadingEntry* entry = readingAt(readingIndex);
    return entry ? entry->topic : -1;
}

int topicStarPage(Topic topic, TenGod star) {
    return StarPages[static_cast<std::size_t>(topic)][static_cast<std::size_t>(handbookOrder(star))];
}

// Inside the table for any value: a stage outside 長生…養 counts as the first group.
int sexualityPage(Stage dayStage) {
    const bool known = dayStage >= 0 && dayStage < StageCount;
    return SexualityPages[static_cast<std::size_t>(known ? dayStage / 3 : 0)];
}

TopicReading topicReading(const ChartRows& rows) {
    TopicReading reading;
    const int topic = topicOfReading(rows.readingIndex);
    if (topic < 0) return reading;
    reading.caption = Readings[static_cast<std::size_t>(rows.readingIndex)].title;  // the entry's own title
    const TopicBuilder build = TopicBuilders[static_cast<std::size_t>(topic)];

    // A chart that was never computed keeps the template's labels and shows no texts.
    const auto fill = [&rows, build](int row, TopicRow& texts) {
        const PersonChart& chart = rows.charts[static_cast<std::size_t>(row)];
        if (neverComputed(chart)) return;
        texts.title = displayName(rows, row);
        build(chart, rows.stemNotation, texts);
    };
    fill(UpperRow, reading.upper);
    if (rows.upperOnly) {
        reading.lower.firstLabelShown = false;
        reading.lower.secondLabelShown = false;
    } else {
        fill(LowerRow, reading.lower);
    }
    return reading;
}

}  // namespace kazane
