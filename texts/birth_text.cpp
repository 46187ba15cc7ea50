// SPDX-License-Identifier: GPL-3.0-or-later
// A birth in words.
#include "texts/birth_text.h"

#include "engine/notation.h"

namespace kazane {
namespace {

std::u16string twoDigits(int value) {
    return {static_cast<char16_t>(u'0' + value / 10), static_cast<char16_t>(u'0' + value % 10)};
}

}  // namespace

std::u16string utcOffsetText(int minutes) {
    const int magnitude = minutes < 0 ? -minutes : minutes;
    return (minutes < 0 ? u"-" : u"+") + clockFieldText(magnitude);
}

std::u16string longitudeText(int hundredths) {
    const int magnitude = hundredths < 0 ? -hundredths : hundredths;
    return (hundredths < 0 ? u"-" : u"") + decimalText(magnitude / 100) + u"." + twoDigits(magnitude % 100);
}

std::u16string birthDateText(const Birth& birth) {
    std::u16string text;
    // An era year is written with the western year after it in full-width parentheses; without an
    // era, only the western year is written.
    if (enteredInJapaneseEra(birth)) {
        text += birth.era.name;
        text += birth.era.year == 1 ? u"元" : decimalText(birth.era.year);
        text += u"年（" + decimalText(birth.year) + u"年）";
    } else {
        text += decimalText(birth.year) + u"年";
    }
    return text + decimalText(birth.month) + u"月" + decimalText(birth.day) + u"日";
}

std::u16string birthTimeText(const Birth& birth) {
    const std::u16string clock = clockSummary(birth.details);
    // Index 0, or any index at or past HourChoiceCount, means no period. Then the clock time
    // stands alone, or 不明 when there is no clock time either.
    if (birth.hourIndex <= 0 || birth.hourIndex >= HourChoiceCount) return clock.empty() ? u"不明" : clock;
    std::u16string text(HourChoices[static_cast<std::size_t>(birth.hourIndex)]);
    if (!clock.empty()) text += u"　" + clock;
    return text;
}

std::u16string birthLine(const Birth& birth) { return birthDateText(birth) + u"　" + birthTimeText(birth); }

std::u16string clockSummary(const BirthDetails& details) {
    // Any minute outside the day, including a negative one, gives empty text, which callers read
    // as no clock time.
    if (details.clockMinute < 0 || details.clockMinute >= MinutesPerDay) return {};
    std::u16string clock = clockFieldText(details.clockMinute);
    if (details.repeatedHourPass == 1) clock += u"（夏時刻）";
    if (details.repeatedHourPass == 2) clock += u"（標準時）";
    return clock;
}

std::u16string detailsSummary(const BirthDetails& details, bool withClock) {
    std::u16string summary;
    const auto add = [&summary](std::u16string_view part) {
        if (!summary.empty()) summary += u' ';
        summary += part;
    };
    if (withClock && details.clockMinute >= 0) add(clockSummary(details));
    if (details.sex == 0 || details.sex == 1) add(details.sex == 0 ? u"男" : u"女");
    // A longitude, when present, is shown instead of the prefecture. Its sign becomes 西経 or 東経 and
    // only the magnitude is formatted, so no minus appears.
    if (details.longitudeHundredths) {
        const int longitude = *details.longitudeHundredths;
        add((longitude < 0 ? u"西経" : u"東経") + longitudeText(longitude < 0 ? -longitude : longitude) + u"°");
    } else if (details.prefecture >= 0 && details.prefecture < PrefectureCount) {
        add(Prefectures[static_cast<std::size_t>(details.prefecture)].name);
    }
    // The offset is named only when it is given and differs from Japan's.
    if (details.utcOffsetMinutes && *details.utcOffsetMinutes != JapanUtcOffsetMinutes)
        add(u"UTC" + utcOffsetText(*details.utcOffsetMinutes));
    return summary;
}

}  // namespace kazane
