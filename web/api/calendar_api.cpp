// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦: a month of days with their pillars and 節, with a birth each day's 日運; and the
// search from pillars to dates.
#include <optional>

#include "birth/birth_parse.h"
#include "birth/row_chart.h"
#include "engine/almanac.h"
#include "engine/birth_chart.h"
#include "engine/notation.h"
#include "readings/luck_reading.h"
#include "texts/pillar_search_text.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {
namespace {

// A pillar whose stem is negative has no value and comes out as empty text, so such a pillar
// reaches the JSON as "" and is never handed to ganzhiText.
std::u16string ganzhi(const Pillar& pillar, bool classical) {
    return pillar.stem < 0 ? std::u16string() : ganzhiText(pillar.stem, pillar.branch, classical);
}

}  // namespace

std::string monthCall(std::string_view text) {
    Request request(text);
    const bool classical = request.flag("classical");
    const std::u16string month = plainForm(request.text("month"));
    const std::optional<CivilDate> first = parseDate(month + u"-01");
    // The month is valid only if "-01" appended to it parses as a date and the text is exactly
    // seven units long, as in "2024-03"; almanacMonth can still give nothing, and then the month
    // is refused with the same range message.
    const std::optional<AlmanacMonth> days =
        first && month.size() == 7 ? almanacMonth(first->year, first->month) : std::nullopt;
    if (!days) {
        request.fail("month: expected YYYY-MM of 1600-01 to 2199-12");
        return answer({}, request);
    }
    // With a birth, each day's pillar read against its chart.
    std::optional<PersonChart> natal;
    // The birth is optional, but a birth the check refuses ends the whole call with its refusal
    // instead of the month.
    if (request.has("birth")) {
        Request birthRequest(request, "birth");
        const CheckedBirth checked = checkPageBirth(readBirth(birthRequest));
        if (!checked.accepted) return answer(refusalJson(checked), request);
        // The conventions are read only here: they shape the natal chart against which each day is
        // read, while almanacMonth takes only the year and month.
        natal = computeRowChart(checked.row, readSettings(request)).chart;
    }
    Json list = Json::array();
    for (const AlmanacDay& day : days->days) {
        Json entry = {{"date", utf8(dateText(day.date))},
                      {"weekday", utf8(WeekdayNames[static_cast<std::size_t>(day.weekday)])},
                      {"year", utf8(ganzhi(day.pillars.year, classical))},
                      {"month", utf8(ganzhi(day.pillars.month, classical))},
                      {"day", utf8(ganzhi(day.pillars.day, classical))}};
        // A positive termMonth marks a day on which a 節 falls; it counts from 1, so a termMonth of
        // 1 names MonthTermNames[0].
        if (day.termMonth > 0) {
            entry["term"] = utf8(MonthTermNames[static_cast<std::size_t>(day.termMonth - 1)]);
            entry["termTime"] = utf8(clockFieldText(day.termMinute));
        }
        if (natal) {
            // The seven columns keep the order of luckColumnHeadings, which is sent as
            // "dayLuckHeadings" below so the page can label them.
            const LuckColumnTexts c = luckColumnTexts(dayLuck(*natal, day.date), classical);
            entry["dayLuck"] =
                utf8List(std::array{c.pillar, c.stemGod, c.branchGod, c.stage, c.voidMark, c.clashes, c.combines});
        }
        list.push_back(entry);
    }
    Json spans = Json::array();
    for (const AlmanacSpan& span : almanacSpans(*days))
        spans.push_back({{"firstDay", span.firstDay}, {"lastDay", span.lastDay}, {"opens", span.opensSolarMonth}});
    Json result = {{"year", days->year},
                   {"month", days->month},
                   {"solarMonth", utf8(ganzhi(days->solarMonth, classical))},
                   {"opening", utf8(momentText(days->opening))},
                   {"spans", spans},
                   {"days", list}};
    if (natal) result["dayLuckHeadings"] = utf8List(luckColumnHeadings(classical));
    return answer(result, request);
}

// Each pillar is given as its place in the sixty, so 甲子 is 0; findPillarDates decides whether the
// query can be searched, and this call only turns its verdict into JSON.
std::string findCall(std::string_view text) {
    Request request(text);
    const ChartSettings settings = readSettings(request);
    const bool classical = request.flag("classical");
    // The pillars as places in the sixty (甲子 = 0); no hour pillar −1.
    PillarQuery query;
    // An absent year, month or day pillar stays at −1, while a given one must lie in 0–59; the
    // hour alone may also be sent as −1.
    query.year = request.integer("year", -1, 0, 59);
    query.month = request.integer("month", -1, 0, 59);
    query.day = request.integer("day", -1, 0, 59);
    query.hour = request.integer("hour", -1, -1, 59);
    // The years default to the input range, and any year from 0 to 9999 is let through here so
    // that findPillarDates can name a bad span in its own message.
    query.firstYear = request.integer("from", FirstInputYear, 0, 9999);
    query.lastYear = request.integer("to", LastInputYear, 0, 9999);
    const PillarSearch search = findPillarDates(query, settings);
    // A problem is checked before the matches; its message takes the settings and the notation so
    // that it names the pillar as the page writes it.
    if (search.problem != PillarQueryProblem::None)
        return answer({{"message", utf8(pillarQueryProblemMessage(query, search.problem, settings, classical))}},
                      request);
    // No match is not a problem: like a problem it answers with only "message", but in the words
    // of noMatchMessage.
    if (search.matches.empty()) return answer({{"message", utf8(noMatchMessage(query))}}, request);
    Json matches = Json::array();
    for (const PillarMatch& match : search.matches)
        matches.push_back(
            {{"date", utf8(dateText(match.date))}, {"period", match.hourIndex}, {"text", utf8(foundMatchText(match))}});
    return answer({{"matches", matches}}, request);
}

}  // namespace kazane::web
