// Building one chart-file line.
#include "chartfile/chart_line.h"

#include <string>

#include "chartfile/csv_file.h"
#include "engine/notation.h"

namespace kazane {
namespace {

// Escapes `text` onto the end of `line`: the rules of CCsvFile::EscapeCsvField, without a copy.
void appendEscaped(std::u16string& line, std::u16string_view text) {
    const std::size_t start = line.size();
    bool needsQuotes = false;
    for (const char16_t unit : text) {
        switch (unit) {
            case u'\r': break;
            case u'\n': line += u"\\n"; break;
            case u'"': line += u"\"\""; needsQuotes = true; break;
            case u',': line += u','; needsQuotes = true; break;
            default: line += unit; break;
        }
    }
    if (needsQuotes) {
        line.insert(line.begin() + static_cast<std::ptrdiff_t>(start), u'"');
        line += u'"';
    }
}

void appendStars(std::u16string& line, const StarList& list) {
    // Star names hold no comma or quote of their own: two or more are quoted for the commas
    // that join them.
    const int count = starCount(list);
    if (count > 1) line += u'"';
    for (int index = 0; index < count; ++index) {
        if (index > 0) line += u',';
        line += specialStarText(list[static_cast<std::size_t>(index)]);
    }
    if (count > 1) line += u'"';
}

// The four fields of one pillar: pillar, gods, stage, stars. The day pillar has one god only.
void appendPillarFields(std::u16string& line, const Pillar& pillar, TenGod stemGod, TenGod hiddenGod, Stage stage,
                        const StarList& stars, bool classical, bool dayPillar) {
    line += pillarText(pillar, classical);
    line += u',';
    if (!dayPillar) {
        line += godText(stemGod, classical);
        line += u' ';
    }
    line += godText(hiddenGod, classical);
    line += u',';
    line += stageText(stage);
    line += u',';
    appendStars(line, stars);
}

}  // namespace

std::u16string CCsvFile::EscapeCsvField(std::u16string_view text) {
    std::u16string escaped;
    appendEscaped(escaped, text);
    return escaped;
}

std::u16string_view hourFieldText(int hourIndex) {
    if (hourIndex >= 0 && hourIndex < HourTextCount) return HourTexts[static_cast<std::size_t>(hourIndex)];
    return LateRatHourText;
}

std::u16string chartLine(const BirthInput& input, const PersonChart& chart, bool classical) {
    std::u16string line;
    line.reserve(192);
    appendEscaped(line, input.name);
    line += u',';
    if (input.eraIndex < FirstCenturyEra) {
        line += EraTable[static_cast<std::size_t>(input.eraIndex)].name;
        line += u',';
        line += decimalText(input.yearIndex + 1);
    } else {
        line += WesternEraText;
        line += u',';
        line += decimalText(gregorianYear(input));
    }
    line += u',';
    line += decimalText(input.monthIndex + 1);
    line += u',';
    line += decimalText(input.dayIndex + 1);
    line += u',';
    line += hourFieldText(input.hourIndex);
    line += u',';

    const FourPillars& p = chart.pillars;
    appendPillarFields(line, p.year, chart.yearStemGod, chart.yearHiddenGod, chart.yearStage, chart.stars[0], classical, false);
    line += u',';
    appendPillarFields(line, p.month, chart.monthStemGod, chart.monthHiddenGod, chart.monthStage, chart.stars[1], classical, false);
    line += u',';
    appendPillarFields(line, p.day, -1, chart.dayHiddenGod, chart.dayStage, chart.stars[2], classical, true);
    line += u',';
    if (input.hourIndex > 0) {
        appendPillarFields(line, p.hour, chart.hourStemGod, chart.hourHiddenGod, chart.hourStage, chart.stars[3], classical, false);
    } else {
        line += u",,,";
    }
    const std::array<std::u16string, 6> details = detailFields(input.details);
    std::size_t written = details.size();
    while (written > 0 && details[written - 1].empty()) --written;
    for (std::size_t field = 0; field < written; ++field) {
        line += u',';
        appendEscaped(line, details[field]);
    }
    line += u"\r\n";
    return line;
}

namespace {

std::u16string twoDigits(int value) {
    return {static_cast<char16_t>(u'0' + value / 10), static_cast<char16_t>(u'0' + value % 10)};
}

// The value of one to four ASCII digits; −1 for anything else.
int digitsValue(std::u16string_view text) {
    if (text.empty() || text.size() > 4) return -1;
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

}  // namespace

std::u16string clockFieldText(int minuteOfDay) {
    return twoDigits(minuteOfDay / 60) + u":" + twoDigits(minuteOfDay % 60);
}

std::u16string utcOffsetText(int minutes) {
    const int magnitude = minutes < 0 ? -minutes : minutes;
    return (minutes < 0 ? u"-" : u"+") + clockFieldText(magnitude);
}

std::u16string longitudeText(int hundredths) {
    const int magnitude = hundredths < 0 ? -hundredths : hundredths;
    return (hundredths < 0 ? u"-" : u"") + decimalText(magnitude / 100) + u"." + twoDigits(magnitude % 100);
}

int parseClockText(std::u16string_view text) {
    const std::size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos || colon == 0 || colon > 2 || text.size() - colon != 3) return -1;
    const int hour = digitsValue(text.substr(0, colon));
    const int minute = digitsValue(text.substr(colon + 1));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return -1;
    return hour * 60 + minute;
}

std::optional<int> parseUtcOffsetText(std::u16string_view text) {
    if (text.size() < 2 || (text[0] != u'+' && text[0] != u'-')) return std::nullopt;
    const int magnitude = parseClockText(text.substr(1));
    if (magnitude < 0 || magnitude > 14 * 60) return std::nullopt;
    return text[0] == u'-' ? -magnitude : magnitude;
}

std::optional<int> parseLongitudeText(std::u16string_view text) {
    const bool negative = !text.empty() && text[0] == u'-';
    if (negative || (!text.empty() && text[0] == u'+')) text.remove_prefix(1);
    const std::size_t point = text.find(u'.');
    const int degrees = digitsValue(text.substr(0, point));
    int hundredths = 0;
    if (point != std::u16string_view::npos) {
        const std::u16string_view fraction = text.substr(point + 1);
        if (fraction.empty() || fraction.size() > 2) return std::nullopt;
        hundredths = digitsValue(fraction) * (fraction.size() == 1 ? 10 : 1);
        if (hundredths < 0) return std::nullopt;
    }
    if (degrees < 0) return std::nullopt;
    const int value = degrees * 100 + hundredths;
    if (value > 18000) return std::nullopt;
    return negative ? -value : value;
}

std::array<std::u16string, 6> detailFields(const BirthDetails& details) {
    std::array<std::u16string, 6> fields;
    if (details.clockMinute >= 0) fields[0] = clockFieldText(details.clockMinute);
    if (details.sex == 0 || details.sex == 1) fields[1] = details.sex == 0 ? u"男" : u"女";
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        fields[2] = Prefectures[static_cast<std::size_t>(details.prefecture)].name;
    if (details.longitudeHundredths) fields[3] = longitudeText(*details.longitudeHundredths);
    if (details.utcOffsetMinutes) fields[4] = utcOffsetText(*details.utcOffsetMinutes);
    if (details.repeatedHourPass == 1 || details.repeatedHourPass == 2)
        fields[5] = decimalText(details.repeatedHourPass);
    return fields;
}

BirthDetails parseDetailFields(const std::array<std::u16string, 6>& fields, int hourIndex) {
    BirthDetails details;
    const int clock = parseClockText(fields[0]);
    if (clock >= 0 && hourIndexOfMinute(clock) == hourIndex) details.clockMinute = clock;
    if (fields[1] == u"男") details.sex = 0;
    if (fields[1] == u"女") details.sex = 1;
    details.prefecture = findPrefecture(fields[2]);
    details.longitudeHundredths = parseLongitudeText(fields[3]);
    details.utcOffsetMinutes = parseUtcOffsetText(fields[4]);
    if (fields[5] == u"1") details.repeatedHourPass = 1;
    if (fields[5] == u"2") details.repeatedHourPass = 2;
    return details;
}

}  // namespace kazane
