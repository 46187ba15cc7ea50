// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading's texts, built from the engine's course of fortune.
#include "readings/luck_reading.h"

#include <algorithm>
#include <memory>

#include "engine/birth_chart.h"
#include "engine/notation.h"
#include "readings/computed_chart.h"
#include "readings/reading_names.h"
#include "texts/luck_explanation.h"

namespace kazane {
namespace {

// Indexed by natal pillar position, so index 0 is the year pillar and index 3 the hour pillar;
// pillarsMarked depends on this order matching the order of the marks array.
constexpr std::array<std::u16string_view, PillarCount> PillarWords = {u"年", u"月", u"日", u"時"};

// Appends the word of each marked pillar in year, month, day, hour order. For example, marks
// {true, false, true, false} give "年日". With no marks the result is empty, and luckRowSummary then
// leaves out the 冲 or 合 part.
std::u16string pillarsMarked(const std::array<bool, PillarCount>& marks) {
    std::u16string text;
    for (std::size_t at = 0; at < marks.size(); ++at)
        if (marks[at]) text += PillarWords[at];
    return text;
}

// termMonth counts from 1, so it is shifted down by one to index MonthTermNames.
std::u16string termName(int termMonth) {
    return std::u16string(MonthTermNames[static_cast<std::size_t>(termMonth - 1)]);
}

// 大雪（1999-12-07 22:48）から生まれ（2000-01-01 11:30）まで25日 / 生まれ（…）から小寒（…）まで5日
std::u16string spanText(const LuckCourse& course) {
    // The clock name is written only when the term moment is in China Standard Time; any other
    // clock leaves the moment without a clock name.
    const std::u16string clock = course.termClock == TermClock::Cst ? u"中国標準時 " : u"";
    const std::u16string term = termName(course.termIndex) + u"（" + clock + momentText(course.term) + u"）";
    const std::u16string birth = u"生まれ（" + birthMomentText(course) + u"）";
    // The unit follows the method: 日 under the days method and 分 under the minute method.
    const std::u16string amount = decimalText(course.span) + (course.method == LuckMethod::Days ? u"日" : u"分");
    // The order follows the direction. A forward course counts from the birth to the next term,
    // and a backward one from the previous term to the birth, as the two example lines above show.
    return course.forward ? birth + u"から" + term + u"まで" + amount : term + u"から" + birth + u"まで" + amount;
}

// Both ends are written as given, so ageRange(8, 17) gives "8～17歳" and yearRange(2008, 2017) gives
// "2008～2017".
std::u16string ageRange(int from, int to) { return decimalText(from) + u"～" + decimalText(to) + u"歳"; }
std::u16string yearRange(int from, int to) { return decimalText(from) + u"～" + decimalText(to); }

}  // namespace

// The void mark stays empty unless the branch is void. The clash and join texts list only the
// natal pillars marked in the engine's arrays.
LuckColumnTexts luckColumnTexts(const LuckColumns& columns, bool classical) {
    LuckColumnTexts texts;
    texts.pillar = ganzhiText(columns.stem, columns.branch, classical);
    texts.stemGod = godText(columns.stemGod, classical);
    texts.branchGod = godText(columns.branchGod, classical);
    texts.stage = stageText(columns.stage);
    if (columns.voidBranch) texts.voidMark = u"空亡";
    texts.clashes = pillarsMarked(columns.clashes);
    texts.combines = pillarsMarked(columns.combines);
    return texts;
}

// The seven headings follow the field order of LuckColumnTexts; only the two god headings and the
// stage heading change with the notation.
std::array<std::u16string_view, 7> luckColumnHeadings(bool classical) {
    if (classical) return {u"干支", u"通変星", u"蔵干通変星", u"十二運", u"空亡", u"冲", u"合"};
    return {u"干支", u"星", u"蔵干星", u"補運", u"空亡", u"冲", u"合"};
}

// Pillar, the two gods joined by "・", and the stage are separated by ideographic spaces (U+3000).
// The void mark, "冲 " with its pillars and "合 " with its pillars are each appended only when
// non-empty.
std::u16string luckRowSummary(const LuckColumnTexts& columns) {
    std::u16string text =
        columns.pillar + u"\u3000" + columns.stemGod + u"・" + columns.branchGod + u"\u3000" + columns.stage;
    if (!columns.voidMark.empty()) text += u"\u3000" + columns.voidMark;
    if (!columns.clashes.empty()) text += u"\u3000冲 " + columns.clashes;
    if (!columns.combines.empty()) text += u"\u3000合 " + columns.combines;
    return text;
}

std::u16string_view luckDirectionText(bool forward) { return forward ? u"順行" : u"逆行"; }

// There are three formats. The days method with Months rounding gives years and months, the days
// method otherwise gives years only, and the minute method gives years, months and days.
std::u16string startAgeText(const LuckCourse& course) {
    const StartAge& age = course.start;
    if (course.method == LuckMethod::Days && course.rounding == LuckRounding::Months)
        return decimalText(age.years) + u"歳" + decimalText(age.months) + u"か月";
    if (course.method == LuckMethod::Days) return decimalText(age.years) + u"歳";
    return decimalText(age.years) + u"歳" + decimalText(age.months) + u"か月" + decimalText(age.days) + u"日";
}

// The 年運 span is ten years, year through year+9 inclusive. The year in force is taken from the
// full date through luckYearOn, so it can differ from the calendar year around 立春.
LuckChoices defaultLuckChoices(int year, int month, int day) {
    LuckChoices choices;
    choices.firstYear = year;
    choices.lastYear = year + 9;
    choices.monthYear = year;
    choices.todayYear = year;
    choices.todayLuckYear = luckYearOn(year, month, day);
    choices.today = {year, month, day};
    return choices;
}

// Both rows are built with the same choices; a row whose person is not shown adds no block.
void luckSheet(ReadingSheet& sheet, const ChartRows& rows, const LuckChoices& choices) {
    for (int row = 0; row < 2; ++row) {
        const LuckPerson person = buildLuckPerson(rows, row, choices);
        if (!person.shown) continue;
        SheetBlock block{person.title, {}, {}, {}, {}, {}};
        // With no problem, the direction, start-age and method lines come first and the timeline
        // is placed after those three lines. todayAge is simply the calendar year minus the birth
        // year.
        if (person.problem.empty()) {
            block.lines.push_back({u"大運", person.direction});
            block.lines.push_back({u"立運", person.startAge});
            block.lines.push_back({u"方法", person.method});
            // The timeline as the dialog draws it, after the three lines it illustrates.
            block.luckTimeline = SheetLuckTimeline{std::make_shared<const LuckPerson>(person),
                                                   choices.todayYear - person.course.birthYear, block.lines.size()};
        } else {
            // A problem replaces the three lines and the timeline. For NoSex and NoMinute the year
            // and month lines below still appear, because buildLuckPerson fills them; the pillar
            // list stays empty.
            block.lines.push_back({u"大運", person.problem});
        }
        // The month pillar row keeps its label 月柱, while numbered luck pillars get 大運 before their
        // number, e.g. "大運3 28～37歳".
        for (const LuckTableRow& pillar : person.pillars)
            block.lines.push_back(
                {(pillar.label == u"月柱" ? pillar.label : u"大運" + pillar.label) + u" " + pillar.ages,
                 luckRowSummary(pillar.columns)});
        // The parenthesised part is the row's years field, which for 年運 rows holds the luck pillar
        // in force that year.
        for (const LuckTableRow& year : person.years)
            block.lines.push_back({u"年運 " + year.label + u" " + year.ages,
                                   luckRowSummary(year.columns) + u"\u3000（" + year.years + u"）"});
        // For these rows the ages field holds the opening date and time of the month's term.
        for (const LuckTableRow& month : person.months)
            block.lines.push_back({u"月運 " + month.label + u" " + month.ages, luckRowSummary(month.columns)});
        sheet.blocks.push_back(std::move(block));
    }
}

namespace {

// 年運 and 月運, which the course shows whether or not its direction is known.
void addYearsAndMonths(LuckPerson& person, const LuckChoices& choices, bool classical) {
    // The course's problem is not checked here, so this runs for NoSex and NoMinute as well as for
    // a full course.
    const LuckCourse& course = person.course;
    person.firstYear = choices.firstYear;
    person.lastYear = choices.lastYear;
    // luckIndex 0 means the month pillar is in force, and a positive n is a 1-based index into
    // course.pillars. Any other value leaves the dash.
    for (const YearLuck& year : yearLuck(course, choices.firstYear, choices.lastYear)) {
        std::u16string inForce = u"―";
        if (year.luckIndex == 0) inForce = u"月柱";
        if (year.luckIndex > 0)
            inForce =
                u"大運" + decimalText(year.luckIndex) + u" " +
                luckColumnTexts(course.pillars[static_cast<std::size_t>(year.luckIndex - 1)].columns, classical).pillar;
        // A negative age leaves the age text empty. The current mark compares with todayLuckYear,
        // not the calendar year, so it follows the 立春 turnover.
        person.years.push_back({decimalText(year.year), year.age >= 0 ? decimalText(year.age) + u"歳" : u"", inForce,
                                luckColumnTexts(year.columns, classical), year.year == choices.todayLuckYear,
                                year.columns.stage});
    }
    // A month runs from the day of its term to the day before the next one's.
    const std::array<MonthLuck, 12> months = monthLuck(course.natal, choices.monthYear);
    // The twelfth month ends where the following year's first month opens, so the next year's
    // month luck is computed only for that first opening date.
    const CivilDate yearEnd = monthLuck(course.natal, choices.monthYear + 1)[0].opening.date;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const MonthLuck& month = months[i];
        const CivilDate end = i + 1 < months.size() ? months[i + 1].opening.date : yearEnd;
        // The interval is half-open: a day on a term's date belongs to the month that opens there,
        // not to the one before.
        const bool current = month.opening.date <= choices.today && choices.today < end;
        person.months.push_back({termName(month.termIndex), momentText(month.opening), u"",
                                 luckColumnTexts(month.columns, classical), current, month.columns.stage});
    }
}

}  // namespace

// The lower row in upper-only mode, or a row whose chart was never computed, returns a default
// person with shown false and every text empty.
LuckPerson buildLuckPerson(const ChartRows& rows, int row, const LuckChoices& choices) {
    LuckPerson person;
    const auto at = static_cast<std::size_t>(row);
    if ((row == LowerRow && rows.upperOnly) || neverComputed(rows.charts[at])) return person;
    person.shown = true;
    person.title = displayName(rows, row);
    const BirthInput& input = rows.inputs[at];
    const bool classical = rows.stemNotation;
    const LuckRounding rounding = rows.settings.luckRounding;
    // The text follows the method chosen in the dialog; under the days method the remainder
    // wording depends on the rows' rounding setting.
    person.method = choices.method == LuckMethod::Minutes
                        ? u"分単位（節入りまでの分数を4320分で1年、360分で1か月、12分で1日）"
                    : rounding == LuckRounding::Floor ? u"日数法（節入り日までの日数を3日で1年、余りは切り捨て）"
                    : rounding == LuckRounding::Months ? u"日数法（節入り日までの日数を3日で1年、余りは1日を4か月）"
                                                       : u"日数法（節入り日までの日数を3日で1年、余り2日は切り上げ）";
    // The settings are copied and given the chosen method, so the course uses the dialog's method
    // while the rows' own settings are left as they are.
    ChartSettings settings = rows.settings;
    settings.luckMethod = choices.method;
    person.course = computeLuck(input.birth, settings);
    const LuckCourse& course = person.course;
    // NoSex and NoMinute still fill 年運 and 月運, while NoChart returns with no years, months or
    // pillars. needsSex is set only for NoSex.
    switch (course.problem) {
        case LuckProblem::NoSex:
            person.needsSex = true;
            person.problem = u"大運の向きは性別で決まります。男性か女性かを選んでください";
            addYearsAndMonths(person, choices, classical);
            return person;
        case LuckProblem::NoMinute:
            person.problem = u"分単位には生まれた時刻（分）が必要です。詳細で時刻を入れるか、日数法を選んでください";
            addYearsAndMonths(person, choices, classical);
            return person;
        case LuckProblem::NoChart: person.problem = u"生まれた時刻が使えないため大運を出せません"; return person;
        case LuckProblem::None: break;
    }
    // An even stem index counts as a yang year and an odd one as yin. A sex value of 0 reads as 男性
    // and any other as 女性.
    const bool yang = course.natal.pillars.year.stem % 2 == 0;
    person.direction = std::u16string(luckDirectionText(course.forward)) + u"（" + (yang ? u"陽年" : u"陰年") + u"・" +
                       (input.birth.details.sex == 0 ? u"男性" : u"女性") + u"）";
    person.startAge = u"立運 " + startAgeText(course) + u"\u3000" + spanText(course);
    for (const std::u16string& line : startAgeExplanation(course))
        person.startAgeWhy += (person.startAgeWhy.empty() ? u"" : u"\n") + line;

    const StartAge& start = course.start;
    // The month pillar row appears only when the start age is above zero and covers ages 0 to
    // years−1, clamped at 0. A start at 8歳 gives 0～7歳; a start at 0歳4か月 gives 0～0歳. It is current
    // from the birth year up to the year before the first luck pillar begins.
    if (start.years > 0 || start.months > 0 || start.days > 0) {
        const int lastAge = std::max(start.years - 1, 0);
        person.pillars.push_back(
            {u"月柱", ageRange(0, lastAge), yearRange(course.birthYear, course.birthYear + lastAge),
             luckColumnTexts(course.monthPillar, classical),
             choices.todayYear >= course.birthYear && choices.todayYear < course.pillars[0].fromYear,
             course.monthPillar.stage});
    }
    // Each luck pillar is current when today's calendar year lies within its years, both ends
    // included.
    for (const LuckPillar& pillar : course.pillars)
        person.pillars.push_back({decimalText(pillar.index), ageRange(pillar.fromAge, pillar.toAge),
                                  yearRange(pillar.fromYear, pillar.toYear), luckColumnTexts(pillar.columns, classical),
                                  choices.todayYear >= pillar.fromYear && choices.todayYear <= pillar.toYear,
                                  pillar.columns.stage});
    addYearsAndMonths(person, choices, classical);
    return person;
}

}  // namespace kazane
