// Building one chart-file line.
#include "chartfile/chart_line.h"

#include <string>

#include "engine/notation.h"

namespace kazane {
namespace {

std::u16string decimal(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string godsField(TenGod stemGod, TenGod hiddenGod, bool classical) {
    std::u16string field(godText(stemGod, classical));
    field += u' ';
    field += godText(hiddenGod, classical);
    return field;
}

}  // namespace

std::u16string EscapeCsvField(std::u16string_view text) {
    std::u16string escaped;
    escaped.reserve(text.size() + 2);
    bool needsQuotes = false;
    for (const char16_t unit : text) {
        switch (unit) {
            case u'\r': break;
            case u'\n': escaped += u"\\n"; break;
            case u'"': escaped += u"\"\""; needsQuotes = true; break;
            case u',': escaped += u','; needsQuotes = true; break;
            default: escaped += unit; break;
        }
    }
    if (needsQuotes) escaped = u'"' + escaped + u'"';
    return escaped;
}

std::u16string_view hourFieldText(int hourIndex) {
    if (hourIndex >= 0 && hourIndex < HourTextCount) return HourTexts[static_cast<std::size_t>(hourIndex)];
    return LateRatHourText;
}

std::u16string starField(const StarList& list) {
    std::u16string joined;
    const int count = starCount(list);
    for (int index = 0; index < count; ++index) {
        if (index > 0) joined += u',';
        joined += specialStarText(list[static_cast<std::size_t>(index)]);
    }
    return EscapeCsvField(joined);
}

std::u16string chartLine(const BirthInput& input, const PersonChart& chart, bool classical) {
    std::u16string line = EscapeCsvField(input.name);
    line += u',';
    if (input.eraIndex < FirstCenturyEra) {
        line += EraTable[static_cast<std::size_t>(input.eraIndex)].name;
        line += u',';
        line += decimal(input.yearIndex + 1);
    } else {
        line += u"西暦,";
        line += decimal(gregorianYear(input));
    }
    line += u',' + decimal(input.monthIndex + 1) + u',' + decimal(input.dayIndex + 1) + u',';
    line += hourFieldText(input.hourIndex);
    line += u',';

    const FourPillars& p = chart.pillars;
    line += pillarText(p.year, classical) + u',' + godsField(chart.yearStemGod, chart.yearHiddenGod, classical) + u',';
    line += std::u16string(stageText(chart.yearStage)) + u',' + starField(chart.stars[0]) + u',';
    line += pillarText(p.month, classical) + u',' + godsField(chart.monthStemGod, chart.monthHiddenGod, classical) + u',';
    line += std::u16string(stageText(chart.monthStage)) + u',' + starField(chart.stars[1]) + u',';
    line += pillarText(p.day, classical) + u',' + std::u16string(godText(chart.dayHiddenGod, classical)) + u',';
    line += std::u16string(stageText(chart.dayStage)) + u',' + starField(chart.stars[2]) + u',';
    if (input.hourIndex > 0) {
        line += pillarText(p.hour, classical) + u',' + godsField(chart.hourStemGod, chart.hourHiddenGod, classical) + u',';
        line += std::u16string(stageText(chart.hourStage)) + u',' + starField(chart.stars[3]);
    } else {
        line += u",,,";
    }
    line += u"\r\n";
    return line;
}

}  // namespace kazane
