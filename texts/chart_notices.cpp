// SPDX-License-Identifier: GPL-3.0-or-later
// The notices of a chart in words.
#include "texts/chart_notices.h"

#include "engine/notation.h"

namespace kazane {
namespace {

// termMonth runs 1 to 12 and indexes MonthTermNames from zero, so month 2 reads entry 1.
std::u16string termName(int month) { return std::u16string(MonthTermNames[static_cast<std::size_t>(month - 1)]); }

// "庚午年 戊寅月": the year and month a birth would have on the other side of its term.
std::u16string yearMonthText(const Pillar& year, const Pillar& month) {
    return ganzhiText(year.stem, year.branch, true) + u"年 " + ganzhiText(month.stem, month.branch, true) + u"月";
}

// 地方平均時, 真太陽時: the correction by its name in the settings.
std::u16string solarName(SolarTime solarTime) {
    // A default settings object with only solarTime changed lets chosenName return the settings
    // row's name for that correction.
    ChartSettings settings;
    settings.solarTime = solarTime;
    return std::u16string(chosenName(ConventionRow::SolarTime, settings));
}

}  // namespace

std::u16string noticeText(const ChartNotice& notice) {
    // The notice's minute of day is formatted once, and only the cases that speak of a time use
    // it.
    const std::u16string clock = clockFieldText(notice.moment.minuteOfDay);
    switch (notice.code) {
        case NoticeCode::RepeatedHourFirstPass:
            return clock + u"は夏時刻の終わりで2回あった時刻です。1回目（夏時刻）とみなしました";
        case NoticeCode::SummerPeriod: return u"夏時刻の期間の生まれです。時刻の範囲は夏時刻の時計のままです";
        case NoticeCode::StandardClock: return u"夏時刻のため標準時 " + clock + u" で計算";
        case NoticeCode::SolarWithoutMinute:
            return u"時刻（分）がないため" + solarName(notice.solarTime) + u"の補正はしていません";
        case NoticeCode::SolarWithoutPlace:
            return u"出生地がないため" + solarName(notice.solarTime) + u"の補正はしていません";
        case NoticeCode::SolarClock: return solarName(notice.solarTime) + u" " + clock + u" で計算";
        case NoticeCode::DateMoved: return u"時刻の補正で日付が変わりました（" + momentText(notice.moment) + u"）";
        case NoticeCode::TermDay: {
            std::u16string text = termName(notice.termMonth) + u"（" + decimalText(notice.moment.date.month) + u"月" +
                                  decimalText(notice.moment.date.day) + u"日 " + clock + u"）の日の生まれです。";
            // Without another rule, the notice only says that the year and month depend on the
            // time. With one, it names that rule through a settings copy and says which year and
            // month it gives.
            if (!notice.otherRule) return text + u"時刻によっては" + yearMonthText(notice.year, notice.month);
            ChartSettings other;
            other.termRule = *notice.otherRule;
            return text + std::u16string(chosenName(ConventionRow::TermRule, other)) + u"すると" +
                   yearMonthText(notice.year, notice.month);
        }
        case NoticeCode::NearTerm:
            return termName(notice.termMonth) + u"の時刻から" + decimalText(notice.minutes) +
                   u"分以内の生まれです（節入り時刻の誤差の範囲）";
        case NoticeCode::ChinaTermClock: return u"節入りを中国標準時で計算";
    }
    // A code not handled above yields empty text.
    return {};
}

std::vector<std::u16string> noticeTexts(const BirthChart& chart) {
    std::vector<std::u16string> texts;
    // One text per notice, in the chart's order, so the indices match chart.notices.
    texts.reserve(chart.notices.size());
    for (const ChartNotice& notice : chart.notices) texts.push_back(noticeText(notice));
    return texts;
}

std::u16string noticeLine(const std::vector<std::u16string>& notices) {
    // With no notices, even the mark is left out.
    if (notices.empty()) return {};
    std::u16string line(NoticeMark);
    for (std::size_t i = 0; i < notices.size(); ++i) {
        if (i > 0) line += u"　";
        line += notices[i];
    }
    return line;
}

std::u16string noticeLine(const BirthChart& chart) { return noticeLine(noticeTexts(chart)); }

// The cells and the hour index are taken from the chart as they are; only the notices are turned
// into words.
ShownChart shownChart(const BirthChart& chart) { return {chart.chart, chart.hourIndex, noticeTexts(chart)}; }

std::u16string skippedHourText(const CivilDate& date, int minuteOfDay, MessageLanguage language) {
    const std::u16string clock = clockFieldText(minuteOfDay);
    // inLanguage picks the Japanese or the English sentence for the given language. The Japanese
    // sentence writes the date with 年月日 units, and the English one uses dateText.
    return inLanguage(language,
                      decimalText(date.year) + u"年" + decimalText(date.month) + u"月" + decimalText(date.day) +
                          u"日の " + clock +
                          u" は、夏時刻の始まりで時計が0時から1時に進められたため存在しない時刻です。",
                      u"the time " + clock + u" on " + dateText(date) +
                          u" never existed: the clocks went from 0:00 to 1:00 when summer time began");
}

}  // namespace kazane
