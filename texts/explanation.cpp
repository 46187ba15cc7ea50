// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of a chart's cells, written from the trace the chart's computation left: the
// terms and their instants, the day counts, the shifts of the clock and the tables' rows.
//
// One spacing rule throughout: a value (a date, a time, a count, a stem or a branch) stands apart
// from the words around it by a space (「小寒 1990-01-05 23:34 より前」, 「1990-06-06 を0日として」);
// a word or a closing bracket joins the next word directly (「立春より前」, 「（日本標準時）は」).
#include "texts/explanation.h"

#include <cmath>
#include <cstdio>

#include "engine/derived.h"
#include "engine/hidden_stem_table.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "engine/solar_terms.h"

namespace kazane {
namespace {

// Casts an int index to size_t for array subscripts; it checks no range, so callers pass pillars 0
// to 3, month-minus-one values 0 to 11 and in-range enum values.
constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

// Each byte becomes one UTF-16 unit, so the text passed in must be ASCII, as the digits, sign and
// point printed by solarLine are.
std::u16string ascii(const char* text) {
    std::u16string out;
    for (const char* c = text; *c; ++c) out.push_back(static_cast<char16_t>(*c));
    return out;
}

std::u16string number(long long value) { return decimalText(value); }

// An instant of the term table's encoding (day of the month × 1440 + minute) in a month.
std::u16string instantText(int year, int month, int instant) {
    // Splits the encoded instant into a day and a minute: 7514 gives day 5 (7514 / 1440) and
    // minute 314, printed as 05:14.
    return momentText({{year, month, instant / MinutesPerDay}, instant % MinutesPerDay});
}

// A term of a Gregorian month by its name and its instant on the clock the chart reads the terms
// on: "立春 1990-02-04 06:14"; in China standard time both instants, "立春 1990-02-04 05:14（中国標準時。
// 日本標準時 1990-02-04 06:14）".
std::u16string termText(int year, int month, TermClock clock) {
    // month - 1 indexes MonthTermNames, so month runs from 1 to 12; termInstantOn reads the
    // instant on the chosen clock.
    std::u16string text = std::u16string(MonthTermNames[at(month - 1)]) + u" " +
                          instantText(year, month, termInstantOn(clock, year, month));
    // Under China standard time the Japan standard instant is added, so the reader can set it
    // against the birth time, which these lines give in Japan standard time.
    if (clock == TermClock::Cst)
        text += u"（中国標準時。日本標準時 " + instantText(year, month, termInstant(year, month)) + u"）";
    return text;
}

// A word after a text: apart by a space after a value, joined after a closing bracket.
std::u16string followedBy(const std::u16string& text, std::u16string_view word) {
    // termText in China time ends with '）', so the word joins directly; after any other text,
    // including empty text, a space comes first.
    return text + (!text.empty() && text.back() == u'）' ? u"" : u" ") + std::u16string(word);
}

// A signed count of minutes: "+25分", "−60分".
std::u16string signedMinutes(long long minutes) {
    // Prints the sign as U+2212 rather than a hyphen; zero comes out as "+0分".
    return (minutes < 0 ? u"−" : u"+") + number(std::llabs(minutes)) + u"分";
}

std::u16string_view termDecisionName(TermDecision decision) {
    switch (decision) {
        case TermDecision::ByDay: return u"節入り日で判定";
        case TermDecision::ByMinute: return u"節入り時刻で判定";
        case TermDecision::ByPeriod: return u"時間帯で判定";
        case TermDecision::UnknownByDay: return u"時刻不明のため節入り日で判定";
    }
    // Covers a value outside the four named decisions by returning an empty view.
    return {};
}

// Both arrays are indexed by pillar: 0 year, 1 month, 2 day, 3 hour.
constexpr std::array<std::u16string_view, PillarCount> StemPlaces = {u"年干", u"月干", u"日干", u"時干"};
constexpr std::array<std::u16string_view, PillarCount> BranchPlaces = {u"年支", u"月支", u"日支", u"時支"};

// Builds each cell's lines from the chart and its trace. It holds references into the
// ExplainedChart and the settings, so it must not outlive them, and explainTracedChart uses each
// Writer for a single write().
class Writer {
public:
    // Only the entered date is copied; the other members bind to parts of the explained chart and
    // to the caller's settings.
    Writer(const ExplainedChart& explained, const CivilDate& entered, const ChartSettings& settings, bool classical)
        : entered_(entered),
          chart_(explained.chart.chart),
          pillars_(explained.chart.chart.pillars),
          trace_(explained.trace),
          detailed_(explained.chart),
          settings_(settings),
          classical_(classical) {}

    ChartExplanation write() {
        // A negative hour stem marks a chart without an hour pillar, so the hour pillar is left
        // out: stem -1 gives three pillars.
        const int pillarCount = pillars_.hour.stem >= 0 ? PillarCount : PillarCount - 1;
        for (int pillar = 0; pillar < pillarCount; ++pillar) {
            // The fixed order of the calls here is the order in which cells appear in the
            // explanation and in explanationText.
            add(pillar, CellKind::Basic, pillarLines(pillar));
            add(pillar, CellKind::Hidden, hiddenLines(pillar));
            add(pillar, CellKind::Gods, godLines(pillar));
            add(pillar, CellKind::TwelveStage, stageLines(pillar));
            add(pillar, CellKind::Stars, starLines(pillar));
        }
        // The void cell goes last with pillar -1, so find(pillar, kind) never returns it for a
        // real pillar; find(heading) with "空亡" does.
        explanation_.cells.push_back({u"空亡", -1, CellKind::Basic, voidLines()});
        // Moving the result out leaves explanation_ empty after the first call.
        return std::move(explanation_);
    }

private:
    CivilDate entered_;  // the date as typed
    const PersonChart& chart_;
    const FourPillars& pillars_;
    const ChartTrace& trace_;
    const BirthChart& detailed_;
    const ChartSettings& settings_;
    bool classical_;
    ChartExplanation explanation_;

    // Empty line lists are dropped, so a pillar without stars, for instance, gets no Stars cell
    // and find returns null for it.
    void add(int pillar, CellKind kind, std::vector<std::u16string> lines) {
        if (lines.empty()) return;
        explanation_.cells.push_back({cellHeading(pillar, kind), pillar, kind, std::move(lines)});
    }

    // classical_ selects the notation of stems and 干支 for every line this Writer writes.
    std::u16string stem(Stem value) const { return std::u16string(stemText(value, classical_)); }
    static std::u16string branch(Branch value) { return std::u16string(branchText(value)); }
    std::u16string ganzhi(const Pillar& pillar) const { return ganzhiText(pillar.stem, pillar.branch, classical_); }
    // "戊（土・陽）"
    std::u16string stemWithElement(Stem value) const {
        return stem(value) + u"（" + std::u16string(ElementNames[at(stemElement(value))]) +
               (isYangStem(value) ? u"・陽）" : u"・陰）");
    }
    // Classical mode shows the name alone; otherwise the letters come first and the name follows
    // in brackets.
    std::u16string godName(TenGod god) const {
        if (classical_) return std::u16string(TenGodNames[at(god)]);
        return std::u16string(TenGodLetters[at(god)]) + u"（" + std::u16string(TenGodNames[at(god)]) + u"）";
    }
    // "庚午（60干支の7番目）"
    std::u16string cycleText(const Pillar& pillar) const {
        // sexagenaryIndex counts from zero, so one is added for the ordinal: index 6 prints "7番目".
        return ganzhi(pillar) + u"（60干支の" + number(sexagenaryIndex(pillar.stem, pillar.branch) + 1) + u"番目）";
    }

    // The birth as the year and month were decided on it: the Japan standard date and minute.
    std::u16string jstBirthText() const {
        std::u16string text = dateText(detailed_.jstDate);
        // A negative jstMinute means no time is known, and the date is shown alone.
        if (detailed_.jstMinute >= 0) text += u" " + clockFieldText(detailed_.jstMinute);
        return text;
    }

    // The side of the birth month's 節 the birth is on, and the rule that decided it. Under the day
    // rule a birth on the 節's date may be on the other side of its instant than the rule puts it,
    // so the rule's reason is given with it.
    std::u16string sideText(bool before) const {
        // The rule's name is always given; a note follows only for the two date-only rules and
        // only on the dates checked below.
        std::u16string text =
            (before ? u"より前（" : u"以後（") + std::u16string(termDecisionName(trace_.termDecision));
        const bool byDay =
            trace_.termDecision == TermDecision::ByDay || trace_.termDecision == TermDecision::UnknownByDay;
        const int day = detailed_.jstDate.day;
        // A birth on the counted term day but after the term is explained by the whole-day rule. A
        // birth on the instant's own date but still before it is explained by the rule that moves
        // a term at 23:00 or later to the next day.
        if (byDay && !before && day == trace_.date.termDayCounted)
            text += u"。節入りの日は時刻によらず一日中を節入り後とみなす";
        else if (byDay && before && day == trace_.date.termInstant / MinutesPerDay)
            text += u"。23時以後の節入りは翌日を節入りの日とみなす";
        return text + u"）";
    }

    // Every term this Writer names is read on the clock chosen in the settings.
    std::u16string termText(int year, int month) const { return kazane::termText(year, month, settings_.termClock); }

    // How the birth meets the terms when they are read in China standard time.
    std::u16string chinaClockLine() const {
        // Gives the row's title and chosen name, then the comparison rule the trace follows under
        // China standard time.
        return std::u16string(conventionRow(ConventionRow::TermClock).title) + u" " +
               std::u16string(chosenName(ConventionRow::TermClock, settings_)) +
               u": 節入りを日本標準時より60分早い時刻とし、生まれの時刻（日本標準時）とそのまま比べる";
    }

    std::vector<std::u16string> pillarLines(int pillar) const {
        switch (pillar) {
            // Any number other than 0, 1 or 2 falls through to the hour lines.
            case 0: return yearLines();
            case 1: return monthLines();
            case 2: return dayLines();
            default: return hourLines();
        }
    }

    std::vector<std::u16string> yearLines() const {
        const CivilDate& jst = detailed_.jstDate;
        std::vector<std::u16string> lines;
        const bool china = settings_.termClock == TermClock::Cst;
        // 立春 is the February term, hence month 2. Under Japan standard time the clock is named
        // here; under China time termText already names both clocks.
        lines.push_back(termText(jst.year, 2) + (china ? u"" : u"（日本標準時）"));
        if (china) lines.push_back(chinaClockLine());
        std::u16string birth = u"生まれ " + jstBirthText() + u"（日本標準時）は立春";
        // 立春 falls early in February: a birth in another month is on one side of it by its month.
        if (jst.month == 1)
            birth += u"より前（立春は毎年2月にあり、1月の生まれはその年の立春より前）";
        else if (jst.month > 2)
            birth += u"以後（立春は毎年2月にあり、3月以後の生まれはその年の立春以後）";
        else
            birth += sideText(trace_.date.previousYear);
        lines.push_back(birth);
        // pillarYear from the trace is the year whose 干支 the pillar takes, printed with the pillar
        // itself.
        lines.push_back(u"→ " + number(trace_.date.pillarYear) + u"年の干支 " + cycleText(pillars_.year));
        return lines;
    }

    // The Gregorian year and month of the term that opened the pillar's month.
    CivilDate openingTermMonth() const {
        const CivilDate& jst = detailed_.jstDate;
        // After its month's term the birth's own month opened the pillar month; before it, the
        // previous month did, and January wraps to December of the year before: 1990-01 before 小寒
        // gives 1989-12. Only the year and month of the result are read.
        if (!trace_.date.beforeTerm) return {jst.year, jst.month, 1};
        return jst.month == 1 ? CivilDate{jst.year - 1, 12, 1} : CivilDate{jst.year, jst.month - 1, 1};
    }

    std::vector<std::u16string> monthLines() const {
        const CivilDate& jst = detailed_.jstDate;
        const CivilDate opening = openingTermMonth();
        std::vector<std::u16string> lines;
        if (settings_.termClock == TermClock::Cst) lines.push_back(chinaClockLine());
        // A birth before the term is always placed against its month's term. After the term, the
        // side is stated only when the birth falls on the instant's date or the counted day; on
        // later days no side line is added.
        if (trace_.date.beforeTerm)
            lines.push_back(u"生まれ " + jstBirthText() + u" は生まれ月の節 " +
                            followedBy(termText(jst.year, jst.month), sideText(true)));
        else if (jst.day == trace_.date.termInstant / MinutesPerDay || jst.day == trace_.date.termDayCounted)
            lines.push_back(u"生まれ " + jstBirthText() + u" は節 " +
                            followedBy(termText(jst.year, jst.month), sideText(false)));
        // The opening term's month decides the branch; when it is a different month from the
        // birth's, that term is named as well.
        lines.push_back(u"月を開いた節: " + termText(opening.year, opening.month) + u" → 月支 " +
                        branch(pillars_.month.branch));
        // Branch 2 is 寅, so this is the stem of the year's 寅 month, from which the month stem is
        // counted.
        const Stem tigerStem = monthStemOfYear(pillars_.year.stem, 2);
        // Months from 寅 to the month branch, wrapped to 0 to 11: 子 (0) gives wrapIndex(-2, 12) =
        // 10.
        const int steps = wrapIndex(pillars_.month.branch - 2, BranchCount);
        std::u16string stemLine = u"五虎遁: 年干 " + stem(pillars_.year.stem) + u" の年は寅月が " + stem(tigerStem);
        // A 寅 month (0 steps) drops the counting clause.
        if (steps > 0) stemLine += u"、" + branch(pillars_.month.branch) + u"月はその" + number(steps) + u"か月後";
        lines.push_back(stemLine + u" → 月干 " + stem(pillars_.month.stem));
        lines.push_back(u"月柱 " + cycleText(pillars_.month));
        return lines;
    }

    std::vector<std::u16string> dayLines() const {
        std::vector<std::u16string> lines;
        // Without a minute there is nothing to shift, so no summer-time or solar line is written
        // and only the date is echoed.
        if (trace_.hasMinute) {
            lines.push_back(u"入力 " + dateText(entered_) + u" " + clockFieldText(trace_.enteredMinute));
            // The shift is subtracted to reach standard time, so it is shown with its sign
            // reversed: a shift of 60 prints "−60分" and 10:00 becomes 09:00. wrapIndex keeps the
            // clock within one day across midnight.
            if (trace_.summerShiftMinutes != 0)
                lines.push_back(
                    u"夏時刻 " + signedMinutes(-trace_.summerShiftMinutes) + u" → 標準時 " +
                    clockFieldText(wrapIndex(trace_.enteredMinute - trace_.summerShiftMinutes, MinutesPerDay)));
            if (trace_.solarApplied) lines.push_back(solarLine());
        } else {
            lines.push_back(u"入力 " + dateText(entered_) + u"（時刻（分）なし）");
        }
        // A correction asked for but not applied is blamed on the missing birthplace when a minute
        // exists, otherwise on the missing minute.
        if (trace_.solarAsked && !trace_.solarApplied)
            lines.push_back((trace_.hasMinute ? u"出生地がないため" : u"時刻（分）がないため") +
                            std::u16string(chosenName(ConventionRow::SolarTime, settings_)) + u"の補正なし");
        // A 23:00 day change is reported on its own; otherwise, with a minute, any date the
        // corrections reached other than the entered one is shown with the corrected moment.
        if (trace_.dayMovedAt23)
            lines.push_back(u"日の変わり目 23時: 23時以後のため翌日 " + dateText(trace_.dayDate));
        else if (trace_.hasMinute && !(trace_.dayHour.date == entered_))
            lines.push_back(u"時刻の補正で日付が変わる → " + momentText(trace_.dayHour));
        // Counted from the 甲子 day on or before it: the count is the day's place in the sixty less one.
        const int place = sexagenaryIndex(pillars_.day.stem, pillars_.day.branch);
        // Stem 0 with branch 0 is 甲子, written in the chosen notation.
        lines.push_back(u"日付 " + dateText(trace_.dayDate) + u" は " + ganzhiText(0, 0, classical_) + u"の日 " +
                        dateText(addDays(trace_.dayDate, -place)) + u" から " + number(place) + u"日後 → 日柱 " +
                        cycleText(pillars_.day));
        return lines;
    }

    std::u16string solarLine() const {
        char text[64];
        // Splits hundredths of a degree by division and remainder: 13975 prints "139.75".
        std::snprintf(text, sizeof text, "%d.%02d", trace_.longitudeHundredths / 100,
                      std::abs(trace_.longitudeHundredths % 100));
        std::u16string line = std::u16string(chosenName(ConventionRow::SolarTime, settings_)) + u": ";
        // Four minutes of time per degree turns the UTC offset into the standard meridian: 540
        // minutes gives 135°.
        line += u"経度 " + ascii(text) + u"° と標準時の子午線 " + number(trace_.utcOffsetMinutes / 4) + u"° の差 " +
                secondsText(trace_.longitudeSeconds);
        // The equation of time is shown only under SolarTime::True.
        if (settings_.solarTime == SolarTime::True) line += u"、均時差 " + secondsText(trace_.equationSeconds);
        // The corrected clock is entered minus summer shift plus solar shift, wrapped to a day:
        // 09:30 with no summer time and a shift of -25 gives 09:05.
        const int corrected =
            wrapIndex(trace_.enteredMinute - trace_.summerShiftMinutes + trace_.solarShiftMinutes, MinutesPerDay);
        return line + u" → " + signedMinutes(trace_.solarShiftMinutes) + u" で " + clockFieldText(corrected);
    }

    static std::u16string secondsText(double seconds) {
        // The value is rounded to whole seconds before splitting, and the sign comes from the
        // rounded value: -75.4 gives "−1分15秒".
        const long long whole = std::llround(seconds);
        const long long magnitude = std::llabs(whole);
        return (whole < 0 ? u"−" : u"+") + number(magnitude / 60) + u"分" + number(magnitude % 60) + u"秒";
    }

    std::vector<std::u16string> hourLines() const {
        std::vector<std::u16string> lines;
        const int hourIndex = detailed_.hourIndex;
        // Hour index 13 has its own text for the late rat hour; every other index reads HourTexts.
        const std::u16string period =
            hourIndex == 13 ? std::u16string(LateRatHourText) : std::u16string(HourTexts[at(hourIndex)]);
        if (trace_.hasMinute) {
            const std::u16string clock = shiftedClockText();
            // A clock text ending in '）' takes "は" directly, following the spacing rule.
            lines.push_back(u"時刻 " + clock + (clock.back() == u'）' ? u"は " : u" は ") + period + u" の" +
                            branch(pillars_.hour.branch) + u"の刻");
        } else {
            lines.push_back(u"時間帯 " + period + u" の" + branch(pillars_.hour.branch) + u"の刻");
        }
        const Stem ratStem = ratHourStem(pillars_.day.stem);
        // There are three cases for the stem. The late 子 hour kept on the same day takes that
        // day's 子 stem. Index 13 with no day change takes the next day's 子 stem. Otherwise the
        // stem is counted from the day's 子 by the branch.
        if (trace_.lateZiSameDay) {
            lines.push_back(u"23時台（夜子時）: 日は変えず、当日の子の刻の干をとる（" +
                            std::u16string(conventionRow(ConventionRow::LateZi).title) + u" " +
                            std::u16string(chosenName(ConventionRow::LateZi, settings_)) + u"）");
            lines.push_back(u"五鼠遁: 日干 " + stem(pillars_.day.stem) + u" の日は子の刻が " + stem(ratStem) +
                            u" → 時干 " + stem(pillars_.hour.stem));
        } else if (hourIndex == 13 && !trace_.dayMovedAt23) {
            lines.push_back(u"23時台（夜子時）: 日は変えず、翌日の子の刻の干をとる");
            lines.push_back(u"五鼠遁: 日干 " + stem(pillars_.day.stem) + u" の日は子の刻が " + stem(ratStem) +
                            u"、翌日の子の刻は " + stem(pillars_.hour.stem) + u" → 時干 " + stem(pillars_.hour.stem));
        } else {
            // The branch index is the number of 刻 after 子: 午 (6) prints "6刻後"; 子 itself drops the
            // clause.
            const int steps = pillars_.hour.branch;
            std::u16string line = u"五鼠遁: 日干 " + stem(pillars_.day.stem) + u" の日は子の刻が " + stem(ratStem);
            if (steps > 0) line += u"、" + branch(pillars_.hour.branch) + u"の刻はその" + number(steps) + u"刻後";
            lines.push_back(line + u" → 時干 " + stem(pillars_.hour.stem));
        }
        lines.push_back(u"時柱 " + cycleText(pillars_.hour));
        return lines;
    }

    // The clock time that decides the hour: as entered, or the entered time and what summer time
    // and the solar-time correction made of it ("10:00 → 09:00（夏時刻のため標準時）").
    std::u16string shiftedClockText() const {
        // dayHour holds the minute after all corrections; it is shown alone when no shift applied.
        const std::u16string decided = clockFieldText(trace_.dayHour.minuteOfDay);
        std::u16string reasons;
        if (trace_.summerShiftMinutes != 0) reasons = u"夏時刻のため標準時";
        // The solar name is added only when the correction applied and moved the clock by a
        // nonzero amount.
        if (trace_.solarApplied && trace_.solarShiftMinutes != 0)
            reasons +=
                (reasons.empty() ? u"" : u"、") + std::u16string(chosenName(ConventionRow::SolarTime, settings_));
        if (reasons.empty()) return decided;
        return clockFieldText(trace_.enteredMinute) + u" → " + decided + u"（" + reasons + u"）";
    }

    std::vector<std::u16string> hiddenLines(int pillar) const {
        const Pillar& p = pillarAt(pillars_, pillar);
        std::vector<std::u16string> lines;
        // The main-stems-only choice touches the year and month pillars only; the day and hour
        // always take the main stem, as below.
        if (trace_.date.mainStemsOnly && pillar < 2) {
            lines.push_back(std::u16string(conventionRow(ConventionRow::HiddenStems).title) + u" " +
                            std::u16string(chosenName(ConventionRow::HiddenStems, settings_)) + u": " +
                            std::u16string(BranchPlaces[at(pillar)]) + u" " + branch(p.branch) + u" の本気 → " +
                            stem(p.hidden));
            return lines;
        }
        if (pillar == 1) {
            if (trace_.date.beforeTerm) {
                lines.push_back(u"節入り前のため本気: 月支 " + branch(p.branch) + u" の本気 → " + stem(p.hidden));
                return lines;
            }
            const CivilDate& jst = detailed_.jstDate;
            // Day zero is the counted term day of the birth month, and daysSinceTerm is counted
            // from it.
            const CivilDate dayZero = addDays({jst.year, jst.month, 1}, trace_.date.termDayCounted - 1);
            std::u16string count = u"節 " + followedBy(termText(jst.year, jst.month), u"の日");
            // When the counted day is not the instant's date, the term fell late and was moved to
            // the next day.
            if (dayZero.day != trace_.date.termInstant / MinutesPerDay) count += u"（23時以後の節のため翌日）";
            count += u" " + dateText(dayZero) + u" を0日として " + number(trace_.date.daysSinceTerm) + u"日";
            lines.push_back(count);
            lines.push_back(u"月支 " + branch(p.branch) + u" の表: " + monthRowText(p.branch) + u" → " +
                            stem(p.hidden));
            return lines;
        }
        if (pillar == 0) {
            if (trace_.date.previousYear) {
                lines.push_back(u"立春前の生まれのため前年の年支 " + branch(p.branch) + u" の本気 → " + stem(p.hidden));
                return lines;
            }
            lines.push_back(u"年支 " + branch(p.branch) + u" の年の表: " + yearRowText(p.branch));
            const std::u16string birth = dateText(detailed_.jstDate);
            // yearHiddenRule is the first boundary the birth falls before; when it equals
            // yearBoundaryCount, the birth is after the last boundary.
            if (trace_.date.yearHiddenRule < trace_.date.yearBoundaryCount)
                lines.push_back(u"生まれ " + birth + u" は " +
                                dateText(trace_.date.yearBoundaries[at(trace_.date.yearHiddenRule)]) + u" より前 → " +
                                stem(p.hidden));
            else
                lines.push_back(u"生まれ " + birth + u" は " +
                                dateText(trace_.date.yearBoundaries[at(trace_.date.yearBoundaryCount - 1)]) +
                                u" 以後 → " + stem(p.hidden));
            return lines;
        }
        lines.push_back(std::u16string(PillarNames[at(pillar)]) + u"の蔵干は支の本気: " +
                        std::u16string(BranchPlaces[at(pillar)]) + u" " + branch(p.branch) + u" の本気 → " +
                        stem(p.hidden));
        return lines;
    }

    // "甲 0〜10日、乙 11日〜"
    std::u16string monthRowText(Branch monthBranch) const {
        // Each span ends before endDay, and the last span is open: spans 甲 ending at 11, then 乙,
        // print "甲 0〜10日、乙 11日〜".
        const HiddenStemRow& row = MonthHiddenStems[at(monthBranch)];
        std::u16string text;
        int from = 0;
        for (int i = 0; i < row.count; ++i) {
            const HiddenStemSpan& span = row.spans[at(i)];
            if (i > 0) text += u"、";
            text += stem(span.stem) + u" " + number(from);
            if (i + 1 < row.count) {
                text += u"〜" + number(span.endDay - 1) + u"日";
                from = span.endDay;
            } else {
                text += u"日〜";
            }
        }
        return text;
    }

    // "芒種の日（1990-06-06）より前 丙、立秋の日+19日（1990-08-26）より前 己、以後 丁"
    std::u16string yearRowText(Branch yearBranchValue) const {
        // A termMonth of 0 marks the open final pair and ends the loop. Boundary i belongs to pair
        // i.
        const std::array<YearHiddenPair, 4> pairs = yearHiddenPairs(yearBranchValue);
        std::u16string text;
        for (int i = 0; i < 4; ++i) {
            const YearHiddenPair& pair = pairs[at(i)];
            if (i > 0) text += u"、";
            if (pair.termMonth == 0) {
                text += u"以後 " + stem(pair.stem);
                break;
            }
            text += std::u16string(MonthTermNames[at(pair.termMonth - 1)]) + u"の日";
            if (pair.offset > 0) text += u"+" + number(pair.offset) + u"日";
            text += u"（" + dateText(trace_.date.yearBoundaries[at(i)]) + u"）より前 " + stem(pair.stem);
        }
        return text;
    }

    // The relation of a stem to the day stem by their elements and polarities.
    std::u16string godLine(Stem value, TenGod god) const {
        const Stem self = pillars_.day.stem;
        // Takes the element difference modulo 5 and indexes Relations with it, so the element
        // order must follow the generating cycle that Relations is laid out by.
        const int step = wrapIndex(stemElement(value) - stemElement(self), 5);
        constexpr std::array<std::u16string_view, 5> Relations = {u"同じ五行", u"日干が生じる五行", u"日干が剋す五行",
                                                                  u"日干を剋す五行", u"日干を生じる五行"};
        const bool samePolarity = isYangStem(value) == isYangStem(self);
        return u"日干 " + stemWithElement(self) + u"に対して " + stemWithElement(value) + u": " +
               std::u16string(Relations[at(step)]) + (samePolarity ? u"で陰陽が同じ" : u"で陰陽が異なる") + u" → " +
               godName(god);
    }

    std::vector<std::u16string> godLines(int pillar) const {
        const Pillar& p = pillarAt(pillars_, pillar);
        // The day stem's entry is -1: the day stem is the person, and the test below prints its
        // own line instead.
        const std::array<TenGod, PillarCount> stemGods = {chart_.yearStemGod, chart_.monthStemGod, -1,
                                                          chart_.hourStemGod};
        const std::array<TenGod, PillarCount> hiddenGods = {chart_.yearHiddenGod, chart_.monthHiddenGod,
                                                            chart_.dayHiddenGod, chart_.hourHiddenGod};
        std::vector<std::u16string> lines;
        if (stemGods[at(pillar)] >= 0)
            lines.push_back(std::u16string(StemPlaces[at(pillar)]) + u": " + godLine(p.stem, stemGods[at(pillar)]));
        else
            lines.push_back(u"日干は命式の本人（通変星なし）");
        lines.push_back(u"蔵干: " + godLine(p.hidden, hiddenGods[at(pillar)]));
        return lines;
    }

    std::vector<std::u16string> stageLines(int pillar) const {
        const std::array<Stage, PillarCount> stages = {chart_.yearStage, chart_.monthStage, chart_.dayStage,
                                                       chart_.hourStage};
        const Stem self = pillars_.day.stem;
        Branch birthBranch = 0;
        while (twelveStage(self, birthBranch) != 0) ++birthBranch;  // where 長生 stands for the day stem
        const Branch b = pillarAt(pillars_, pillar).branch;
        return {u"日干 " + stemWithElement(self) + u"の長生は " + branch(birthBranch) +
                (isYangStem(self) ? u"、陽干は支を順に数える" : u"、陰干は支を逆に数える") + u" → " +
                std::u16string(BranchPlaces[at(pillar)]) + u" " + branch(b) + u" は " +
                std::u16string(StageNames[at(stages[at(pillar)])])};
    }

    // The key a star rule reads its table by, and the words for it.
    std::pair<int, std::u16string> ruleKey(StarRule rule) const {
        // DayPillar stars match the whole day pillar and have no key; starLines writes them before
        // asking for one.
        switch (rule) {
            case StarRule::DayStem: return {pillars_.day.stem, u"日干 " + stem(pillars_.day.stem)};
            case StarRule::MonthBranch: return {pillars_.month.branch, u"月支 " + branch(pillars_.month.branch)};
            case StarRule::YearBranch:
            case StarRule::SeasonalPeach: return {pillars_.year.branch, u"年支 " + branch(pillars_.year.branch)};
            case StarRule::DayBranch: return {pillars_.day.branch, u"日支 " + branch(pillars_.day.branch)};
            case StarRule::DayPillar: break;
        }
        return {-1, {}};
    }

    std::vector<std::u16string> starLines(int pillar) const {
        const Pillar& p = pillarAt(pillars_, pillar);
        std::vector<std::u16string> lines;
        for (const StarOccurrence& occurrence : trace_.stars) {
            if (occurrence.pillar != pillar) continue;
            const std::u16string name(SpecialStarNames[at(occurrence.star)]);
            if (occurrence.rule == StarRule::DayPillar) {
                lines.push_back(name + u": 日柱が " + ganzhi(p));
                continue;
            }
            const auto [key, keyText] = ruleKey(occurrence.rule);
            // starTargets lists the stems or branches that carry the star for this key; the stems
            // flag picks how each is written.
            const StarTargets targets = starTargets(occurrence.rule, key, occurrence.star, occurrence.part);
            std::u16string list;
            for (std::size_t i = 0; i < targets.values.size(); ++i) {
                if (i > 0) list += u"・";
                list += targets.stems ? stem(targets.values[i]) : branch(targets.values[i]);
            }
            std::u16string met;
            // The part shows where the star was met; every part other than the two stems is the
            // pillar's branch.
            switch (occurrence.part) {
                case StarPart::VisibleStem: met = std::u16string(StemPlaces[at(pillar)]) + u"が " + stem(p.stem); break;
                case StarPart::HiddenStem:
                    met = std::u16string(PillarNames[at(pillar)]) + u"の蔵干が " + stem(p.hidden);
                    break;
                default: met = std::u16string(BranchPlaces[at(pillar)]) + u"が " + branch(p.branch); break;
            }
            // The seasonal star replaces the key text with its season sentence.
            if (occurrence.rule == StarRule::SeasonalPeach) {
                lines.push_back(name + u": " + seasonalPeachText(pillars_.year.branch) + u" " + list + u"、" + met);
                continue;
            }
            lines.push_back(name + u": " + keyText + u" の" + name + u"は " + list + u"、" + met);
        }
        return lines;
    }

    // The seasonal 咸池 follows the season the year branch belongs to (寅卯辰 春, 巳午未 夏, 申酉戌
    // 秋, 亥子丑 冬) and is looked for on the day branch only.
    static std::u16string seasonalPeachText(Branch yearBranch) {
        constexpr std::array<std::u16string_view, 4> Seasons = {u"春", u"夏", u"秋", u"冬"};
        // Shifting by 2 makes 寅 zero, and three branches make a season: 子 gives 10 / 3 = 3 (冬),
        // and first = 2 + 9 = 11, 亥, so 亥子丑.
        const int season = wrapIndex(yearBranch - 2, BranchCount) / 3;  // 寅 opens spring
        const Branch first = static_cast<Branch>(wrapIndex(2 + 3 * season, BranchCount));
        return u"年支 " + branch(yearBranch) + u" は" + std::u16string(Seasons[at(season)]) + u"（" + branch(first) +
               branch(static_cast<Branch>(wrapIndex(first + 1, BranchCount))) +
               branch(static_cast<Branch>(wrapIndex(first + 2, BranchCount))) +
               u"）の支。季節の咸池（年支の季節で決まり、日柱にだけ付く）は";
    }

    std::vector<std::u16string> voidLines() const {
        const Pillar& day = pillars_.day;
        const int index = sexagenaryIndex(day.stem, day.branch);
        // Each decade opens on stem 0, so subtracting the stem reaches its 甲: 庚午, index 6 and stem
        // 6, gives 0 (甲子), and the decade runs 甲子 to 癸酉.
        const int first = index - day.stem;  // the 甲 that opens the 旬
        const VoidBranches empty = voidBranches(day.stem, day.branch);
        std::vector<std::u16string> lines;
        lines.push_back(u"日柱 " + ganzhi(day) + u" は " +
                        ganzhiText(sexagenaryStem(first), sexagenaryBranch(first), classical_) + u" の旬（" +
                        ganzhiText(sexagenaryStem(first), sexagenaryBranch(first), classical_) + u"〜" +
                        ganzhiText(sexagenaryStem(first + 9), sexagenaryBranch(first + 9), classical_) +
                        u"）: 十干に組まれない2支 → 空亡 " + branch(empty.first) + u"・" + branch(empty.second));
        return lines;
    }
};

// The cells whose text differs between two charts, by heading.
std::vector<std::u16string> changedCells(const ExplainedChart& a, const ExplainedChart& b, int hourIndex) {
    // An hourIndex of 0 compares both charts at hour 0; otherwise each chart uses its own resolved
    // hour index.
    const ChartCells first = chartCells(a.chart.chart, hourIndex == 0 ? 0 : a.chart.hourIndex, true);
    const ChartCells second = chartCells(b.chart.chart, hourIndex == 0 ? 0 : b.chart.hourIndex, true);
    std::vector<std::u16string> changed;
    // Hidden-stem cells are not compared, so a setting that changes only those is not listed.
    for (std::size_t pillar = 0; pillar < PillarCount; ++pillar) {
        const int index = static_cast<int>(pillar);
        if (first.basic[pillar] != second.basic[pillar]) changed.push_back(cellHeading(index, CellKind::Basic));
        if (first.gods[pillar] != second.gods[pillar]) changed.push_back(cellHeading(index, CellKind::Gods));
        if (first.stages[pillar] != second.stages[pillar]) changed.push_back(cellHeading(index, CellKind::TwelveStage));
        if (first.stars[pillar] != second.stars[pillar]) changed.push_back(cellHeading(index, CellKind::Stars));
    }
    return changed;
}

}  // namespace

// kind indexes Suffixes directly, so the array follows the CellKind values Basic, Hidden, Gods,
// TwelveStage, Stars.
std::u16string cellHeading(int pillar, CellKind kind) {
    constexpr std::array<std::u16string_view, 5> Suffixes = {u"", u"の蔵干", u"の通変星", u"の十二運", u"の特殊星"};
    return std::u16string(PillarNames[at(pillar)]) + std::u16string(Suffixes[static_cast<std::size_t>(kind)]);
}

// Searches the cells in order and returns the first match, or null when the pillar has no cell of
// that kind.
const CellExplanation* ChartExplanation::find(int pillar, CellKind kind) const {
    for (const CellExplanation& cell : cells)
        if (cell.pillar == pillar && cell.kind == kind) return &cell;
    return nullptr;
}

// Matching by heading is how cells without a pillar, such as 空亡 and 設定, are found.
const CellExplanation* ChartExplanation::find(std::u16string_view heading) const {
    for (const CellExplanation& cell : cells)
        if (cell.heading == heading) return &cell;
    return nullptr;
}

ExplainedChart traceChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                          const ChartSettings& settings) {
    ExplainedChart result;
    // computeBirthChart fills result.trace through the pointer while it computes the chart.
    result.chart = computeBirthChart(year, month, day, hourIndex, details, settings, &result.trace);
    return result;
}

ChartExplanation explainTracedChart(const ExplainedChart& traced, const CivilDate& entered, int hourIndex,
                                    const BirthDetails& details, const ChartSettings& settings, bool classical) {
    // A chart with an error gets an empty explanation and no setting comparisons.
    if (traced.chart.error) return {};
    ChartExplanation explanation = Writer(traced, entered, settings, classical).write();

    // 設定: each setting away from its default, with the cells it changed (the same birth under
    // the default for that setting alone).
    std::vector<std::u16string> settingLines;
    // Recomputes the entered birth under other settings and records the headings that differ; an
    // error or no difference adds nothing.
    const auto compare = [&](std::u16string_view title, std::u16string_view choice, const BirthDetails& otherDetails,
                             const ChartSettings& otherSettings) {
        const ExplainedChart other =
            traceChart(entered.year, entered.month, entered.day, hourIndex, otherDetails, otherSettings);
        if (other.chart.error) return;
        const std::vector<std::u16string> changed = changedCells(traced, other, hourIndex);
        if (changed.empty()) return;
        std::u16string line = std::u16string(title) + u": " + std::u16string(choice) + u" → ";
        for (std::size_t i = 0; i < changed.size(); ++i) line += (i > 0 ? u"、" : u"") + changed[i];
        settingLines.push_back(line);
    };
    for (const Convention& convention : Conventions) {
        // Choice 0 is the default, so each non-default convention outside the luck scope is
        // compared with that row alone reset to 0.
        if (convention.scope == ConventionScope::Luck || convention.choiceOf(settings) == 0) continue;
        ChartSettings other = settings;
        convention.choose(other, 0);
        compare(convention.title, chosenName(convention, settings), details, other);
    }
    // A nonzero pass means the time occurred twice (1 for the summer-time pass, 2 for the
    // standard-time pass); it is compared against pass 0 with the settings unchanged.
    if (details.repeatedHourPass != 0) {
        BirthDetails other = details;
        other.repeatedHourPass = 0;
        compare(u"2回あった時刻", details.repeatedHourPass == 1 ? u"1回目（夏時刻）" : u"2回目（標準時）", other,
                settings);
    }
    // The 設定 cell appears only when at least one comparison changed a cell.
    if (!settingLines.empty()) explanation.cells.push_back({u"設定", -1, CellKind::Basic, settingLines});
    return explanation;
}

ExplainedChart explainChart(int year, int month, int day, int hourIndex, const BirthDetails& details,
                            const ChartSettings& settings, bool classical) {
    ExplainedChart result = traceChart(year, month, day, hourIndex, details, settings);
    // The typed date is passed as entered, so the day lines echo it before any correction.
    result.explanation = explainTracedChart(result, {year, month, day}, hourIndex, details, settings, classical);
    return result;
}

ExplainedChart explainChart(const Birth& birth, const ChartSettings& settings, bool classical) {
    return explainChart(birth.year, birth.month, birth.day, birth.hourIndex, birth.details, settings, classical);
}

// Each cell is written as 【heading】 and then its lines, each ending in a newline, with an empty
// line between cells.
std::u16string explanationText(const ChartExplanation& explanation) {
    std::u16string text;
    for (std::size_t i = 0; i < explanation.cells.size(); ++i) {
        if (i > 0) text += u"\n";
        text += u"【" + explanation.cells[i].heading + u"】\n";
        for (const std::u16string& line : explanation.cells[i].lines) text += line + u"\n";
    }
    return text;
}

std::u16string oneLineText(const CellExplanation& cell) {
    std::u16string text;
    // Lines are joined by the ideographic space U+3000.
    for (std::size_t i = 0; i < cell.lines.size(); ++i) text += (i > 0 ? u"　" : u"") + cell.lines[i];
    return text;
}

// Column 0 gathers the basic and hidden cells, 1 the gods, 2 the stage, and any other column the
// stars; cells that are absent are skipped, so the result may be empty.
std::vector<const CellExplanation*> cellParagraphs(const ChartExplanation& explanation, int column, int pillar) {
    std::vector<CellKind> kinds;
    switch (column) {
        case 0: kinds = {CellKind::Basic, CellKind::Hidden}; break;
        case 1: kinds = {CellKind::Gods}; break;
        case 2: kinds = {CellKind::TwelveStage}; break;
        default: kinds = {CellKind::Stars}; break;
    }
    std::vector<const CellExplanation*> found;
    for (const CellKind kind : kinds)
        if (const CellExplanation* cell = explanation.find(pillar, kind)) found.push_back(cell);
    return found;
}

}  // namespace kazane
