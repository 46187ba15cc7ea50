// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison's words. Each convention that can change a chart has one entry below, keyed by
// its row: the cells its sentence names and the sentence itself, written from the charts (with
// their traces) and the courses of the combinations that differ in that row alone.
//
// The spacing is the explanations': a date, a time or a count stands apart from the words around
// it by a space; a pillar joins the words (「節入り日で判定すると庚辰年」).
#include "texts/comparison_text.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/birth_chart.h"
#include "engine/calendar.h"
#include "engine/notation.h"
#include "texts/explanation.h"
#include "texts/luck_explanation.h"

namespace kazane {
namespace {

constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

std::u16string number(long long value) { return decimalText(value); }

std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// "+25分", "−60分"
std::u16string signedMinutes(long long minutes) {
    return (minutes < 0 ? u"−" : u"+") + number(std::llabs(minutes)) + u"分";
}

// "135.50°"
std::u16string degreesText(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", hundredths < 0 ? "-" : "", std::abs(hundredths) / 100,
                  std::abs(hundredths) % 100);
    return ascii(text) + u"°";
}

// A term of the table by its Gregorian month and its instant: "立春 2000-02-04 21:41".
std::u16string termText(const CivilMoment& term) {
    return std::u16string(MonthTermNames[at(term.date.month - 1)]) + u" " + momentText(term);
}

// The clock that decides the day and hour: its time, and its date too where that is not the date
// entered ("23:09", "2000-06-14 23:50").
std::u16string clockText(const CivilMoment& clock, const CivilDate& entered) {
    return clock.date == entered ? clockFieldText(clock.minuteOfDay) : momentText(clock);
}

// What a pillar is called after its 干支 in a sentence: 庚辰年, 戊寅月, 癸卯日, 甲子時.
constexpr std::array<std::u16string_view, PillarCount> PillarUnits = {u"年", u"月", u"日", u"時"};

std::pair<TenGod, TenGod> godsOf(const PersonChart& chart, int pillar) {
    switch (pillar) {
        case 0: return {chart.yearStemGod, chart.yearHiddenGod};
        case 1: return {chart.monthStemGod, chart.monthHiddenGod};
        case 2: return {-1, chart.dayHiddenGod};
        default: return {chart.hourStemGod, chart.hourHiddenGod};
    }
}

Stage stageOf(const PersonChart& chart, int pillar) {
    const std::array<Stage, PillarCount> stages = {chart.yearStage, chart.monthStage, chart.dayStage, chart.hourStage};
    return stages[at(pillar)];
}

// One choice of a deciding row as its sentence speaks of it: the combination with that choice,
// its chart traced again and, with a sex, its course.
struct Witness {
    int choice = 0;
    const ComparedCombination* combination = nullptr;
    const ComparedChart* compared = nullptr;
    ExplainedChart traced;
    LuckCourse course;
};

// What a sentence is written from.
struct SentenceContext {
    const Birth& birth;
    const ConventionComparison& comparison;
    const DecidingConvention& deciding;
    const Convention& row;
    std::span<const ComparedCell> named;
    std::vector<Witness> witnesses;  // the row's choices that can apply at the base, in order
    bool classical = false;

    std::u16string_view nameOf(const Witness& witness) const { return row.choices[at(witness.choice)].name; }

    bool differs(ComparedCell cell) const {
        for (const Witness& witness : witnesses)
            if (!sameCell(*witness.compared, *witnesses.front().compared, cell)) return true;
        return false;
    }

    // The named cells that differ between the choices, as this choice has them ("庚辰年・戊寅月");
    // where none of them differs, every cell the row changes here.
    std::u16string values(const Witness& witness) const {
        std::u16string text;
        const auto add = [&](ComparedCell cell) {
            if (!differs(cell)) return;
            if (!text.empty()) text += u"・";
            if (cell.kind == ComparedCellKind::Ganzhi)
                text += comparedCellText(*witness.compared, cell, witness.combination->unit, classical) +
                        std::u16string(PillarUnits[at(cell.pillar)]);
            else
                text += comparedCellLabel(cell) + u" " +
                        comparedCellText(*witness.compared, cell, witness.combination->unit, classical);
        };
        for (const ComparedCell cell : named) add(cell);
        if (text.empty())
            for (const ComparedCell cell : deciding.cells) add(cell);
        return text;
    }

    // Each choice by its phrase and its values, joined by "、".
    template <typename Phrase>
    std::u16string choices(Phrase phrase) const {
        std::u16string text;
        for (const Witness& witness : witnesses)
            text += (text.empty() ? u"" : u"、") + phrase(witness) + values(witness);
        return text;
    }
};

// --- The conventions' entries ---

constexpr ComparedCell YearMonthAndStart[] = {
    {0, ComparedCellKind::Ganzhi}, {1, ComparedCellKind::Ganzhi}, {-1, ComparedCellKind::StartAge}};
constexpr ComparedCell DayPillar[] = {{2, ComparedCellKind::Ganzhi}};
constexpr ComparedCell DayAndHour[] = {{2, ComparedCellKind::Ganzhi}, {3, ComparedCellKind::Ganzhi}};
constexpr ComparedCell StartAgeCell[] = {{-1, ComparedCellKind::StartAge}};
constexpr ComparedCell YearAndMonthWithStems[] = {{0, ComparedCellKind::Ganzhi},
                                                  {1, ComparedCellKind::Ganzhi},
                                                  {0, ComparedCellKind::HiddenStem},
                                                  {1, ComparedCellKind::HiddenStem},
                                                  {-1, ComparedCellKind::StartAge}};
constexpr ComparedCell HourPillar[] = {{3, ComparedCellKind::Ganzhi}};
constexpr ComparedCell YearAndMonthStems[] = {{0, ComparedCellKind::HiddenStem}, {1, ComparedCellKind::HiddenStem}};

// 月と年の変わり目: the birth against its month's 節 on the 節's own day, or where only the start
// age differs, the 節 the luck counts to at 23:00 or later.
std::u16string termRuleSentence(const SentenceContext& c) {
    const Witness& first = c.witnesses.front();
    const BirthChart& chart = first.traced.chart;
    std::u16string reason;
    if (c.differs({0, ComparedCellKind::Ganzhi}) || c.differs({1, ComparedCellKind::Ganzhi})) {
        const CivilDate& jst = chart.jstDate;
        const int instant = first.traced.trace.date.termInstant;
        const CivilMoment term{{jst.year, jst.month, instant / MinutesPerDay}, instant % MinutesPerDay};
        // The birth's side of the term by its minute or its period, as the time rule finds it.
        bool after = false;
        for (const Witness& witness : c.witnesses)
            if (witness.combination->settings.termRule == TermRule::Time) after = !witness.traced.trace.date.beforeTerm;
        reason = termText(term);
        if (chart.jstMinute >= 0) {
            const long long apart = toMinutes({jst, chart.jstMinute}) - toMinutes(term);
            reason += apart == 0  ? u" と同じ分の生まれ"
                      : apart < 0 ? u" の" + number(-apart) + u"分前の生まれ"
                                  : u" の" + number(apart) + u"分後の生まれ";
        } else {
            reason += (after ? u" 以後の時間帯（" : u" より前の時間帯（") +
                      std::u16string(HourChoices[at(chart.hourIndex)]) + u"）の生まれ";
        }
        // After a term at 23:00 or later on its own day, the day rule has the term the next day.
        reason += after && termCountsForNextDay(term.minuteOfDay)
                      ? u"で、23時以後の節入りは翌日を節入りの日とみなすため"
                      : u"のため";
    } else {
        reason = u"立運を数える節 " + termText(first.course.term) + u" が23時以後のため";
    }
    return reason + u"、" +
           c.choices([&](const Witness& witness) { return std::u16string(c.nameOf(witness)) + u"すると"; });
}

// A birth at 23:00-23:59 on the clock that decides the day and the hour: 「時刻 23:30 は23時台のため、」.
std::u16string lateHourReason(const SentenceContext& c) {
    const Witness& first = c.witnesses.front();
    const ChartTrace& trace = first.traced.trace;
    std::u16string reason;
    if (trace.hasMinute) {
        reason = u"時刻 " + clockText(trace.dayHour, enteredDate(c.birth));
        if (trace.solarApplied && trace.solarShiftMinutes != 0)
            reason += u"（" + std::u16string(chosenName(ConventionRow::SolarTime, first.combination->settings)) +
                      u"）は23時台";
        else
            reason += u" は23時台";
    } else {
        reason = u"時間帯 " + std::u16string(HourChoices[at(first.traced.chart.hourIndex)]) + u" の生まれ";
    }
    return reason + u"のため、";
}

// Each choice by its name and 「とすると」, the first behind the row's `lead`.
std::u16string choicesAsIf(const SentenceContext& c, std::u16string_view lead) {
    bool firstChoice = true;
    return c.choices([&](const Witness& witness) {
        std::u16string phrase =
            (firstChoice ? std::u16string(lead) : u"") + std::u16string(c.nameOf(witness)) + u"とすると";
        firstChoice = false;
        return phrase;
    });
}

// 節入りの時刻: every 節 an hour earlier on China standard time, the birth's clock as it is.
std::u16string termClockSentence(const SentenceContext& c) {
    const Witness& japan = c.witnesses.front();
    const BirthChart& chart = japan.traced.chart;
    CivilMoment term = japan.course.term;  // where only the start age differs: the 節 it counts
    const bool birthSide = c.differs({0, ComparedCellKind::Ganzhi}) || c.differs({1, ComparedCellKind::Ganzhi}) ||
                           c.differs({0, ComparedCellKind::HiddenStem}) || c.differs({1, ComparedCellKind::HiddenStem});
    if (birthSide || !japan.compared->withStartAge) {
        const int instant = japan.traced.trace.date.termInstant;
        term = {{chart.jstDate.year, chart.jstDate.month, instant / MinutesPerDay}, instant % MinutesPerDay};
    }
    const CivilMoment china = fromMinutes(toMinutes(term) - ChinaClockMinutesBehind);
    return termText(term) + u" は中国標準時では " + momentText(china) + u" のため、" +
           choicesAsIf(c, u"節入りの時刻を");
}

// 23時台の時柱: the 子 hour of the next day's stem or of the day's own.
std::u16string lateZiSentence(const SentenceContext& c) { return lateHourReason(c) + choicesAsIf(c, u""); }

// 蔵干: the stems the days since the 節 choose, or every branch's 本気.
std::u16string hiddenStemsSentence(const SentenceContext& c) {
    const Witness& byDays = c.witnesses.front();
    const DateTrace& date = byDays.traced.trace.date;
    std::u16string reason;
    if (c.differs({1, ComparedCellKind::HiddenStem}) && !date.beforeTerm) {
        const CivilDate& jst = byDays.traced.chart.jstDate;
        const CivilMoment term{{jst.year, jst.month, date.termInstant / MinutesPerDay},
                               date.termInstant % MinutesPerDay};
        reason = u"節 " + termText(term) + u" から " + number(date.daysSinceTerm) + u"日 の生まれのため、";
    }
    return reason + choicesAsIf(c, u"蔵干を");
}

// 日数法の端数: the remainder of the days ÷ 3.
std::u16string luckRoundingSentence(const SentenceContext& c) {
    const long long span = c.witnesses.front().course.span;
    return u"日数法の日数 " + number(span) + u"日 ÷ 3 は " + number(span / 3) + u" 余り " + number(span % 3) +
           u" のため、" + choicesAsIf(c, u"");
}

// 日の変わり目: a birth at 23:00-23:59 on the clock that decides the day.
std::u16string dayChangeSentence(const SentenceContext& c) {
    const std::u16string reason = lateHourReason(c);
    bool firstChoice = true;
    return reason + c.choices([&](const Witness& witness) {
        std::u16string phrase =
            (firstChoice ? u"日の変わり目を" : u"") + std::u16string(c.nameOf(witness)) + u"とすると";
        firstChoice = false;
        return phrase;
    });
}

// 時刻の補正: the clock each correction makes of the birth's minute at the birthplace's longitude.
std::u16string solarTimeSentence(const SentenceContext& c) {
    const std::optional<int> longitude = birthLongitude(c.birth.details);
    return u"出生地の経度 " + degreesText(longitude.value_or(0)) + u" による時刻の補正で、" +
           c.choices([&](const Witness& witness) {
               const ChartTrace& trace = witness.traced.trace;
               const std::u16string clock = clockText(trace.dayHour, enteredDate(c.birth));
               if (witness.combination->settings.solarTime == SolarTime::None)
                   return std::u16string(c.nameOf(witness)) + u"と " + clock + u" で";
               return std::u16string(c.nameOf(witness)) + u"では " + clock + u"（" +
                      signedMinutes(trace.solarShiftMinutes) + u"）で";
           });
}

// 立運の計算: the span between the birth and the 節, counted in days or in minutes.
std::u16string luckMethodSentence(const SentenceContext& c) {
    const LuckCourse& course = c.witnesses.front().course;
    const std::u16string birth = u"生まれ " + birthMomentText(course);
    const std::u16string span = course.forward ? birth + u" から次の節 " + termText(course.term) + u" まで"
                                               : u"月を開いた節 " + termText(course.term) + u" から" + birth + u" まで";
    return span + u"を、" + c.choices([&](const Witness& witness) {
        const bool days = witness.course.method == LuckMethod::Days;
        return std::u16string(c.nameOf(witness)) + u"では " + number(witness.course.span) + (days ? u"日" : u"分") +
               u" で";
    });
}

struct ConventionWording {
    std::string_view key;
    std::span<const ComparedCell> named;  // the cells its sentence names where they differ
    std::u16string (*sentence)(const SentenceContext&);
};

constexpr ConventionWording Wordings[] = {
    {"term-rule", YearMonthAndStart, termRuleSentence}, {"term-clock", YearAndMonthWithStems, termClockSentence},
    {"day-change", DayPillar, dayChangeSentence},       {"late-zi", HourPillar, lateZiSentence},
    {"solar-time", DayAndHour, solarTimeSentence},      {"hidden-stems", YearAndMonthStems, hiddenStemsSentence},
    {"luck-method", StartAgeCell, luckMethodSentence},  {"luck-rounding", StartAgeCell, luckRoundingSentence},
};

// A row without an entry of its own: its choices and what each makes of the cells it changes.
std::u16string plainSentence(const SentenceContext& c) {
    return std::u16string(c.row.title) + u"を" +
           c.choices([&](const Witness& witness) { return std::u16string(c.nameOf(witness)) + u"とすると"; });
}

// The choices of the other rows where the base is not the current settings' combination:
// 「節入り時刻で判定のとき、」.
std::u16string baseCondition(const ConventionComparison& comparison, const DecidingConvention& deciding) {
    const ChartSettings& base = comparison.combinations[at(deciding.base)].settings;
    const ChartSettings& current = comparison.combinations[at(comparison.current)].settings;
    std::u16string text;
    for (std::size_t row = 0; row < Conventions.size(); ++row) {
        const Convention& convention = Conventions[row];
        if (static_cast<int>(row) == deciding.row || convention.choiceOf(base) == convention.choiceOf(current))
            continue;
        text += (text.empty() ? u"" : u"・") + std::u16string(chosenName(convention, base));
    }
    return text.empty() ? text : text + u"のとき、";
}

}  // namespace

std::u16string comparedCellLabel(ComparedCell cell) {
    switch (cell.kind) {
        case ComparedCellKind::Ganzhi: return cellHeading(cell.pillar, CellKind::Basic);
        case ComparedCellKind::HiddenStem: return cellHeading(cell.pillar, CellKind::Hidden);
        case ComparedCellKind::TenGods: return cellHeading(cell.pillar, CellKind::Gods);
        case ComparedCellKind::TwelveStage: return cellHeading(cell.pillar, CellKind::TwelveStage);
        case ComparedCellKind::Stars: return cellHeading(cell.pillar, CellKind::Stars);
        case ComparedCellKind::StartAge: break;
    }
    return u"立運";
}

std::u16string comparedCellText(const ComparedChart& chart, ComparedCell cell, StartAgeUnit unit, bool classical) {
    if (cell.kind == ComparedCellKind::StartAge) {
        if (!chart.withStartAge) return {};
        const StartAge& age = chart.start;
        std::u16string text = number(age.years) + u"歳";
        if (unit != StartAgeUnit::Years) text += number(age.months) + u"か月";
        if (unit == StartAgeUnit::Days) text += number(age.days) + u"日";
        return text;
    }
    const Pillar& pillar = pillarAt(chart.chart.pillars, cell.pillar);
    if (pillar.stem < 0) return {};
    switch (cell.kind) {
        case ComparedCellKind::Ganzhi: return ganzhiText(pillar.stem, pillar.branch, classical);
        case ComparedCellKind::HiddenStem: return std::u16string(stemText(pillar.hidden, classical));
        case ComparedCellKind::TenGods: {
            const auto [stemGod, hiddenGod] = godsOf(chart.chart, cell.pillar);
            const std::u16string hidden(godText(hiddenGod, classical));
            return stemGod < 0 ? hidden : std::u16string(godText(stemGod, classical)) + u" " + hidden;
        }
        case ComparedCellKind::TwelveStage: return std::u16string(stageText(stageOf(chart.chart, cell.pillar)));
        case ComparedCellKind::Stars: {
            std::u16string text;
            const StarList& stars = chart.chart.stars[at(cell.pillar)];
            for (int i = 0; i < starCount(stars); ++i)
                text += (i > 0 ? u"・" : u"") + std::u16string(specialStarText(stars[at(i)]));
            return text;
        }
        case ComparedCellKind::StartAge: break;
    }
    return {};
}

std::u16string startAgeRecord(const StartAge& age, StartAgeUnit unit) {
    std::u16string text = number(age.years);
    if (unit != StartAgeUnit::Years) text += u"-" + number(age.months);
    if (unit == StartAgeUnit::Days) text += u"-" + number(age.days);
    return text;
}

StartAgeUnit columnUnit(const ConventionComparison& comparison, int column) {
    return comparison.combinations[at(comparison.columns[at(column)].firstCombination)].unit;
}

std::vector<ColumnConvention> columnConventions(const ConventionComparison& comparison, int column) {
    std::vector<ColumnConvention> rows;
    const ComparedColumn& shown = comparison.columns[at(column)];
    for (const DecidingConvention& deciding : comparison.deciding) {
        const Convention& convention = Conventions[at(deciding.row)];
        ColumnConvention row{deciding.row, std::u16string(convention.title), {}};
        for (std::size_t choice = 0; choice < convention.choices.size(); ++choice)
            if (shown.choices[at(deciding.row)] >> choice & 1u)
                row.choices += (row.choices.empty() ? u"" : u"・") + std::u16string(convention.choices[choice].name);
        rows.push_back(row);
    }
    return rows;
}

std::u16string decidingTitles(const CellDifference& difference) {
    std::u16string text;
    for (const int row : difference.conventions)
        text += (text.empty() ? u"" : u"・") + std::u16string(Conventions[at(row)].title);
    return text;
}

std::string conventionWords(const ChartSettings& settings) {
    std::string words;
    for (const Convention& convention : Conventions) {
        if (!words.empty()) words += ';';
        words +=
            std::string(convention.key) + "=" + std::string(convention.choices[at(convention.choiceOf(settings))].word);
    }
    return words;
}

std::vector<std::u16string> comparisonSentences(const Birth& birth, const ConventionComparison& comparison,
                                                bool classical) {
    if (comparison.deciding.empty()) return {std::u16string(AllAlikeText)};
    std::vector<std::u16string> sentences;
    for (const DecidingConvention& deciding : comparison.deciding) {
        const Convention& row = Conventions[at(deciding.row)];
        const ConventionWording* wording = nullptr;
        for (const ConventionWording& entry : Wordings)
            if (entry.key == row.key) wording = &entry;
        SentenceContext context{
            birth, comparison, deciding, row, wording ? wording->named : std::span<const ComparedCell>{},
            {},    classical};
        for (std::size_t choice = 0; choice < deciding.combinations.size(); ++choice) {
            const int index = deciding.combinations[choice];
            if (index < 0) continue;
            Witness witness;
            witness.choice = static_cast<int>(choice);
            witness.combination = &comparison.combinations[at(index)];
            witness.compared = &comparison.columns[at(witness.combination->column)].chart;
            witness.traced = traceChart(birth.year, birth.month, birth.day, birth.hourIndex, birth.details,
                                        witness.combination->settings);
            if (witness.compared->withStartAge) witness.course = computeLuck(birth, witness.combination->settings);
            context.witnesses.push_back(std::move(witness));
        }
        sentences.push_back(baseCondition(comparison, deciding) +
                            (wording ? wording->sentence(context) : plainSentence(context)));
    }
    return sentences;
}

}  // namespace kazane
