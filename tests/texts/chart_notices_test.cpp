// SPDX-License-Identifier: GPL-3.0-or-later
// The notices in words: each notice the chart reports, its clock times HH:MM; the mark and the
// separator of the notice line; the skipped hour worded once for the chart and the birth check;
// the stages' energy rule from the engine's own table and bands.
#include <gtest/gtest.h>

#include "../engine/test_text.h"
#include "birth/birth_check.h"
#include "engine/full_chart.h"
#include "engine/notation.h"
#include "engine/vocabulary.h"
#include "texts/chart_notices.h"
#include "texts/energy_text.h"

namespace kazane {
namespace {

using test::utf8;

ChartNotice made(NoticeCode code, CivilMoment moment = {}) {
    ChartNotice notice;
    notice.code = code;
    notice.moment = moment;
    return notice;
}

TEST(ChartNotices, EachNoticeInWordsWithItsClockTimesTwoDigitHours) {
    ChartNotice mean = made(NoticeCode::SolarClock, {{2000, 1, 2}, 6 * 60 + 5});
    mean.solarTime = SolarTime::Mean;
    ChartNotice solar = made(NoticeCode::SolarClock, {{2000, 1, 2}, 23 * 60 + 50});
    solar.solarTime = SolarTime::True;
    ChartNotice noMinute = made(NoticeCode::SolarWithoutMinute);
    noMinute.solarTime = SolarTime::True;
    ChartNotice noPlace = made(NoticeCode::SolarWithoutPlace);
    noPlace.solarTime = SolarTime::Mean;
    // 小寒 2024-01-06 05:50: by the clock, or by the other term rule.
    ChartNotice termDay = made(NoticeCode::TermDay, {{2024, 1, 6}, 5 * 60 + 50});
    termDay.termMonth = 1;
    termDay.year = {9, 3, -1};   // 癸卯
    termDay.month = {0, 0, -1};  // 甲子
    ChartNotice byDay = termDay;
    byDay.otherRule = TermRule::Day;
    ChartNotice byMinute = termDay;
    byMinute.otherRule = TermRule::Time;
    ChartNotice near = made(NoticeCode::NearTerm, {{2024, 1, 6}, 5 * 60 + 50});
    near.termMonth = 1;
    near.minutes = 3;

    struct Case {
        ChartNotice notice;
        const char* text;
    };
    const Case cases[] = {
        {made(NoticeCode::RepeatedHourFirstPass, {{1949, 9, 11}, 30}),
         "00:30は夏時刻の終わりで2回あった時刻です。1回目（夏時刻）とみなしました"},
        {made(NoticeCode::SummerPeriod), "夏時刻の期間の生まれです。時刻の範囲は夏時刻の時計のままです"},
        {made(NoticeCode::StandardClock, {{1949, 7, 1}, 9 * 60 + 40}), "夏時刻のため標準時 09:40 で計算"},
        {noMinute, "時刻（分）がないため真太陽時の補正はしていません"},
        {noPlace, "出生地がないため地方平均時の補正はしていません"},
        {mean, "地方平均時 06:05 で計算"},
        {solar, "真太陽時 23:50 で計算"},
        {made(NoticeCode::DateMoved, {{2000, 1, 2}, 15}), "時刻の補正で日付が変わりました（2000-01-02 00:15）"},
        {termDay, "小寒（1月6日 05:50）の日の生まれです。時刻によっては癸卯年 甲子月"},
        {byDay, "小寒（1月6日 05:50）の日の生まれです。節入り日で判定すると癸卯年 甲子月"},
        {byMinute, "小寒（1月6日 05:50）の日の生まれです。節入り時刻で判定すると癸卯年 甲子月"},
        {near, "小寒の時刻から3分以内の生まれです（節入り時刻の誤差の範囲）"},
        {made(NoticeCode::ChinaTermClock), "節入りを中国標準時で計算"},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8(noticeText(c.notice)), c.text);

    // The setting and its notice name the correction alike.
    EXPECT_EQ(noticeText(mean).rfind(chosenName(ConventionRow::SolarTime, {.solarTime = SolarTime::Mean}), 0), 0u);
}

TEST(ChartNotices, TheLineMarksAndSeparatesTheNoticesInTheComputationsOrder) {
    EXPECT_EQ(noticeLine(std::vector<std::u16string>{}), u"");
    EXPECT_EQ(utf8(noticeLine({u"一", u"二"})), "※一　二");
    BirthDetails details;
    details.clockMinute = 30;  // 1949-09-11 00:30 came twice; 23:30 of the day before, standard
    const BirthChart chart = computeBirthChart(1949, 9, 11, 0, details, {});
    ASSERT_EQ(chart.notices.size(), 3u);
    EXPECT_EQ(chart.notices[0].code, NoticeCode::RepeatedHourFirstPass);
    EXPECT_EQ(chart.notices[1].code, NoticeCode::StandardClock);
    EXPECT_EQ(chart.notices[2].code, NoticeCode::DateMoved);
    EXPECT_EQ(utf8(noticeLine(chart)),
              "※00:30は夏時刻の終わりで2回あった時刻です。1回目（夏時刻）とみなしました　夏時刻"
              "のため標準時 23:30 で計算　時刻の補正で日付が変わりました（1949-09-10 23:30）");
}

// The chart refuses the hour summer time skipped with the birth check's own problem, and both
// word it with the one text.
TEST(ChartNotices, TheSkippedHourIsTheChecksProblemWordedOnce) {
    BirthDetails details;
    details.clockMinute = 30;
    EXPECT_EQ(computeBirthChart(1949, 4, 3, 1, details, {}).error, BirthProblem::SkippedHour);
    BirthEntry entry;
    entry.date = {1949, 4, 3};
    entry.hourIndex = 1;
    entry.clock = u"00:30";
    for (const MessageLanguage language : {MessageLanguage::Japanese, MessageLanguage::English})
        EXPECT_EQ(birthProblemMessage(BirthProblem::SkippedHour, entry, language),
                  skippedHourText({1949, 4, 3}, 30, language));
    EXPECT_EQ(utf8(skippedHourText({1949, 4, 3}, 30, MessageLanguage::Japanese)),
              "1949年4月3日の 00:30 は、夏時刻の始まりで時計が0時から1時に進められたため存在しない時刻です。");
}

// The rule the full chart's dialog states is the engine's: each stage's energy, and the bands at
// their edges.
TEST(EnergyText, TheRuleIsTheEnginesTableAndBands) {
    const std::u16string rule = energyRuleText();
    EXPECT_EQ(utf8(rule),
              "合計は年柱・月柱・日柱の和で、時柱は含めない。20以上が強、10以下が弱"
              "（帝旺12 建禄11 冠帯10 長生9 衰8 沐浴7 養6 墓5 病4 胎3 死2 絶1）");
    for (int stage = 0; stage < StageCount; ++stage)
        EXPECT_NE(
            rule.find(std::u16string(StageNames[static_cast<std::size_t>(stage)]) + decimalText(stageEnergy(stage))),
            std::u16string::npos)
            << stage;
    EXPECT_EQ(energyBandOf(StrongEnergyFrom), EnergyBand::Strong);
    EXPECT_EQ(energyBandOf(StrongEnergyFrom - 1), EnergyBand::Middle);
    EXPECT_EQ(energyBandOf(WeakEnergyUpTo + 1), EnergyBand::Middle);
    EXPECT_EQ(energyBandOf(WeakEnergyUpTo), EnergyBand::Weak);
}

}  // namespace
}  // namespace kazane
