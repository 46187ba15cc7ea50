// SPDX-License-Identifier: GPL-3.0-or-later
// 根拠 of 立運: 日数法 counts the days to the term and divides by 3, a remainder of 2 rounding up
// (or the remainder dropped, or kept as 4 months a day); 分単位 counts the minutes, 4320 to a year,
// 360 to a month and 12 to a day.
#include "texts/luck_explanation.h"

#include "engine/birth_chart.h"
#include "engine/notation.h"
#include "engine/solar_terms.h"

namespace kazane {
namespace {

std::u16string number(long long value) { return decimalText(value); }

// What 日数法 does with the remainder of the days ÷ 3, and the start age it gives.
std::u16string remainderText(const LuckCourse& course) {
    const long long rest = course.span % 3;
    switch (course.rounding) {
        case LuckRounding::Round:
            return (rest == 2   ? u"（余り2は切り上げ）"
                    : rest == 1 ? u"（余り1は切り捨て）"
                                : u"") +
                   std::u16string(u" → 立運 ") + number(course.start.years) + u"歳";
        case LuckRounding::Floor:
            return (rest > 0 ? u"（余り" + number(rest) + u"は切り捨て）" : u"") + u" → 立運 " +
                   number(course.start.years) + u"歳";
        case LuckRounding::Months:
            return u"（余り" + number(rest) + u"日 × 4か月 = " + number(course.start.months) + u"か月） → 立運 " +
                   number(course.start.years) + u"歳" + number(course.start.months) + u"か月";
    }
    return {};
}

}  // namespace

std::u16string birthMomentText(const LuckCourse& course) {
    std::u16string text = dateText(course.birthDate);
    if (course.birthMinute >= 0) text += u" " + clockFieldText(course.birthMinute);
    return text;
}

std::vector<std::u16string> startAgeExplanation(const LuckCourse& course) {
    if (course.problem != LuckProblem::None) return {};
    std::vector<std::u16string> lines;
    std::u16string term =
        std::u16string(MonthTermNames[static_cast<std::size_t>(course.termIndex - 1)]) + u" " + momentText(course.term);
    // In China standard time the term is an hour earlier than the table's instant, which is cited too.
    if (course.termClock == TermClock::Cst)
        term += u"（中国標準時。日本標準時 " +
                momentText(fromMinutes(toMinutes(course.term) + ChinaClockMinutesBehind)) + u"）";
    const std::u16string birth = u"生まれ " + birthMomentText(course);
    // A value stands apart from the next word; a closing bracket joins it.
    const std::u16string_view gap = term.back() == u'）' ? u"" : u" ";
    lines.push_back(course.forward ? u"順行: " + birth + u" から次の節 " + term + std::u16string(gap) + u"まで"
                                   : u"逆行: 月を開いた節 " + term + std::u16string(gap) + u"から" + birth + u" まで");
    const long long span = course.span;
    if (course.method == LuckMethod::Days) {
        std::u16string count = u"日数 " + number(span) + u"日";
        if (course.termDayMoved) count += u"（23時以後の節のため翌日を節の日として数える）";
        lines.push_back(count);
        lines.push_back(u"日数法: " + number(span) + u" ÷ 3 = " + number(span / 3) + u" 余り " + number(span % 3) +
                        remainderText(course));
    } else {
        lines.push_back(u"分数 " + number(span) + u"分");
        lines.push_back(u"分単位: " + number(span) + u" ÷ 4320 = " + number(span / 4320) + u"年 余り " +
                        number(span % 4320) + u"分、÷ 360 = " + number(span % 4320 / 360) + u"か月 余り " +
                        number(span % 360) + u"分、÷ 12 = " + number(span % 360 / 12) + u"日（" + number(span % 12) +
                        u"分は切り捨て） → 立運 " + number(course.start.years) + u"歳" + number(course.start.months) +
                        u"か月" + number(course.start.days) + u"日");
    }
    return lines;
}

}  // namespace kazane
