// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a search from pillars.
#include "texts/pillar_search_text.h"

#include "engine/notation.h"
#include "engine/relations.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// Builds the user-facing texts of a search from pillars: the date of a match with its hour choice,
// the message for each problem a query can have, and the message when no date in the range
// matches. Each pillar arrives as a sexagenary index and is written through `ganzhiText` in modern
// or classical notation. Every message passes through `inLanguage`, which picks its Japanese or
// English wording. The month and hour problems name the range of pillars the year or day allows,
// taken from `monthPillarsOfYear` and `hourPillarsOfDay`.
std::u16string pillarWords(int index, bool classical) {
    return ganzhiText(sexagenaryStem(index), sexagenaryBranch(index), classical);
}

}  // namespace

// The date alone, written by the birth-date formatter from a default `Birth` that carries only
// this date.
std::u16string foundDateText(const CivilDate& date) { return birthDateText(withDate(Birth{}, date, true)); }

std::u16string foundMatchText(const PillarMatch& match) {
    std::u16string text = foundDateText(match.date);
    // Only indices from 1 to `HourChoiceCount` − 1 append an hour choice, after an ideographic
    // space; 0 and out-of-range values leave the date alone.
    if (match.hourIndex > 0 && match.hourIndex < HourChoiceCount)
        text += u"　" + std::u16string(HourChoices[static_cast<std::size_t>(match.hourIndex)]);
    return text;
}

std::u16string pillarQueryProblemMessage(const PillarQuery& query, PillarQueryProblem problem,
                                         const ChartSettings& settings, bool classical, MessageLanguage language) {
    const auto say = [language](std::u16string japanese, std::u16string english) {
        return inLanguage(language, std::move(japanese), std::move(english));
    };
    // The bounds of the input years; only the `Range` message uses them.
    const std::u16string first = decimalText(FirstInputYear);
    const std::u16string last = decimalText(LastInputYear);
    switch (problem) {
        // No problem gives an empty message, so callers can test for emptiness.
        case PillarQueryProblem::None: return {};
        case PillarQueryProblem::NotAPillar:
            return say(u"干支は六十干支（甲子 … 癸亥）から選びます。",
                       u"a pillar must be one of the sixty (甲子 ... 癸亥)");
        case PillarQueryProblem::Range: {
            const std::u16string from = decimalText(query.firstYear);
            const std::u16string to = decimalText(query.lastYear);
            return say(u"範囲 " + from + u"年～" + to + u"年 では探せません。範囲は " + first + u"年から " + last +
                           u"年までの間で、始めの年を終わりの年より後にしないでください。",
                       u"the years " + from + u" to " + to + u" cannot be searched: give years from " + first +
                           u" to " + last + u", the first not after the last");
        }
        case PillarQueryProblem::SolarTime:
            return say(u"八字から探すときは真太陽時・地方平均時を使えません（生まれた場所がありません）。",
                       u"local solar time needs a birthplace, which a search from pillars has not got");
        case PillarQueryProblem::MonthNotOfYear: {
            const std::u16string month = pillarWords(query.month, classical);
            const std::u16string year = pillarWords(query.year, classical);
            // The twelve month pillars that the year's stem allows, in order; the first and last
            // give the range cited.
            const std::array<int, 12> months = monthPillarsOfYear(sexagenaryStem(query.year));
            const std::u16string from = pillarWords(months.front(), classical);
            const std::u16string to = pillarWords(months.back(), classical);
            return say(u"月柱 " + month + u" は年柱 " + year + u" の年にはありません。この年の月柱は " + from + u"～" +
                           to + u" です（五虎遁）。",
                       u"the month pillar " + month + u" cannot follow the year pillar " + year +
                           u": that year's months are " + from + u" to " + to + u" (五虎遁)");
        }
        case PillarQueryProblem::HourNotOfDay: {
            const std::u16string hour = pillarWords(query.hour, classical);
            const std::u16string day = pillarWords(query.day, classical);
            // The day's hour pillars under `settings`. Indices 0 and 11 give the range, and a
            // thirteenth entry, when present, is the pillar for 23:00, which the message names
            // apart.
            const std::vector<int> hours = hourPillarsOfDay(query.day, settings);
            const std::u16string from = pillarWords(hours[0], classical);
            const std::u16string to = pillarWords(hours[11], classical);
            const bool lateRat = hours.size() > 12;
            const std::u16string late = lateRat ? pillarWords(hours[12], classical) : u"";
            return say(u"時柱 " + hour + u" は日柱 " + day + u" の日にはありません。この日の時柱は " + from + u"～" +
                           to + (lateRat ? u"、23時台は " + late : u"") + u" です（五鼠遁）。",
                       u"the hour pillar " + hour + u" cannot follow the day pillar " + day +
                           u": that day's hours are " + from + u" to " + to +
                           (lateRat ? u", and " + late + u" from 23:00" : u"") + u" (五鼠遁)");
        }
    }
    // Reached only for a value outside the enum's named problems.
    return {};
}

// The years are quoted as the query gave them, in the chosen language.
std::u16string noMatchMessage(const PillarQuery& query, MessageLanguage language) {
    const std::u16string from = decimalText(query.firstYear);
    const std::u16string to = decimalText(query.lastYear);
    return inLanguage(language, from + u"年から" + to + u"年までに、この八字の日はありません。",
                      u"no date from " + from + u" to " + to + u" has these pillars");
}

}  // namespace kazane
