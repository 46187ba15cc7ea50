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
    appendChartLine(line, input, chart, classical);
    return line;
}

void appendChartLine(std::u16string& line, const BirthInput& input, const PersonChart& chart, bool classical) {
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
    line += u"\r\n";
}

}  // namespace kazane
