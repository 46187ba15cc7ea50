// SPDX-License-Identifier: GPL-3.0-or-later
// The table of conventions. A new convention is a row here, its field in ChartSettings and its
// rule in the engine; every front end lists it from this table.
#include "engine/conventions.h"

#include <iterator>
#include <type_traits>

namespace kazane {
namespace {

// The field of ChartSettings that holds a row's choice, as its index.
template <auto Field>
int choiceOf(const ChartSettings& settings) {
    // Reads the row's field through the member pointer and returns the enumerator's value. That
    // value is the index into the row's choices because each enum lists its enumerators in the
    // same order as its choice array: SolarTime::True is 2, and choice 2 of the solar-time row is
    // "true".
    return static_cast<int>(settings.*Field);
}
// The inverse of choiceOf: writes choice index k as the k-th enumerator of the field's enum. It
// expects an index within the row's choices, for example one that choiceOfWord returned and the
// caller checked against −1.
template <auto Field>
void choose(ChartSettings& settings, int choice) {
    using Choice = std::remove_cvref_t<decltype(settings.*Field)>;
    settings.*Field = static_cast<Choice>(choice);
}

// Each choice array keeps its enum's order. Its first entry is the default, the same value the
// ChartSettings member initialisers give.
constexpr ConventionChoice TermRuleChoices[] = {{"day", u"節入り日で判定"}, {"time", u"節入り時刻で判定"}};
constexpr ConventionChoice TermClockChoices[] = {{"jst", u"日本標準時"}, {"cst", u"中国標準時"}};
constexpr ConventionChoice DayChangeChoices[] = {{"0", u"0時"}, {"23", u"23時"}};
constexpr ConventionChoice LateZiChoices[] = {{"next", u"翌日の子の刻"}, {"same", u"当日の子の刻"}};
constexpr ConventionChoice SolarTimeChoices[] = {
    {"none", u"補正しない"}, {"mean", u"地方平均時"}, {"true", u"真太陽時"}};
constexpr ConventionChoice HiddenStemsChoices[] = {{"days", u"節入りからの日数"}, {"main", u"本気のみ"}};
constexpr ConventionChoice LuckMethodChoices[] = {{"days", u"日数法"}, {"minutes", u"分単位"}};
constexpr ConventionChoice LuckRoundingChoices[] = {
    {"round", u"余り2日は切り上げ"}, {"floor", u"切り捨て"}, {"months", u"1日を4か月"}};

// The rows, in the order every front end lists them. Each row binds choiceOf and choose to its own
// ChartSettings field, so the row, its field, its choice array and its ConventionRow enumerator
// must be added together and in matching places.
constexpr Convention Rows[] = {
    {"term-rule", u"月と年の変わり目", TermRuleChoices, "termRule", ConventionScope::Pillars,
     "the month changes on its term's day (default) or at the term's minute", &choiceOf<&ChartSettings::termRule>,
     &choose<&ChartSettings::termRule>},
    {"term-clock", u"節入りの時刻", TermClockChoices, "termClock", ConventionScope::Pillars,
     "the term instants in Japan standard time (default) or in China standard time, an hour earlier, "
     "against the birth's clock time as given",
     &choiceOf<&ChartSettings::termClock>, &choose<&ChartSettings::termClock>},
    {"day-change", u"日の変わり目", DayChangeChoices, "dayChange", ConventionScope::Pillars,
     "the day pillar changes at 0:00 (default) or at 23:00", &choiceOf<&ChartSettings::dayChange>,
     &choose<&ChartSettings::dayChange>},
    {"late-zi", u"23時台の時柱", LateZiChoices, "lateZi", ConventionScope::Pillars,
     "where the day changes at 0:00, a birth at 23:00-23:59 takes the 子 hour of the next day's stem "
     "(default) or of its own day's",
     &choiceOf<&ChartSettings::lateZi>, &choose<&ChartSettings::lateZi>},
    {"solar-time", u"時刻の補正", SolarTimeChoices, "solarTime", ConventionScope::Chart,
     "the day and hour pillars on the clock (default), local mean time or true solar time of the birthplace",
     &choiceOf<&ChartSettings::solarTime>, &choose<&ChartSettings::solarTime>},
    {"hidden-stems", u"蔵干", HiddenStemsChoices, "hiddenStems", ConventionScope::Chart,
     "the year and month hidden stems by the days since the term (default), or every pillar's by its "
     "branch's main stem (本気)",
     &choiceOf<&ChartSettings::hiddenStems>, &choose<&ChartSettings::hiddenStems>},
    {"luck-method", u"立運の計算", LuckMethodChoices, "luckMethod", ConventionScope::Luck,
     "the start age (立運) by 日数法, the days to the term ÷ 3 (default), or by the minutes to the "
     "term's instant, 4320 to a year (needs HH:MM)",
     &choiceOf<&ChartSettings::luckMethod>, &choose<&ChartSettings::luckMethod>},
    {"luck-rounding", u"日数法の端数", LuckRoundingChoices, "luckRounding", ConventionScope::Luck,
     "日数法's remainder of days: 2 days round up to a year (default), it is dropped, or each day "
     "counts 4 months",
     &choiceOf<&ChartSettings::luckRounding>, &choose<&ChartSettings::luckRounding>},
};

// Turns a ConventionRow into its position in Rows.
constexpr std::size_t rowIndex(ConventionRow row) { return static_cast<std::size_t>(row); }
// ConventionRow names the rows in their order.
static_assert(std::size(Rows) == rowIndex(ConventionRow::LuckRounding) + 1);
// A compile-time check that each ConventionRow enumerator lands on the row with its key. A row
// that is reordered or inserted without its enumerator then fails to build.
static_assert(Rows[rowIndex(ConventionRow::TermRule)].key == "term-rule" &&
              Rows[rowIndex(ConventionRow::TermClock)].key == "term-clock" &&
              Rows[rowIndex(ConventionRow::DayChange)].key == "day-change" &&
              Rows[rowIndex(ConventionRow::LateZi)].key == "late-zi" &&
              Rows[rowIndex(ConventionRow::SolarTime)].key == "solar-time" &&
              Rows[rowIndex(ConventionRow::HiddenStems)].key == "hidden-stems" &&
              Rows[rowIndex(ConventionRow::LuckMethod)].key == "luck-method" &&
              Rows[rowIndex(ConventionRow::LuckRounding)].key == "luck-rounding");

}  // namespace

// A span over the static array, so it and the pointers into it stay valid for the whole program.
const std::span<const Convention> Conventions = Rows;

// This needs no bounds check, since the assertions above tie every ConventionRow enumerator to a
// row.
const Convention& conventionRow(ConventionRow row) { return Rows[rowIndex(row)]; }

// A linear search over the rows by exact key. The first match is returned as a pointer into the
// static table.
const Convention* findConvention(std::string_view key) {
    for (const Convention& convention : Conventions)
        if (convention.key == key) return &convention;
    return nullptr;
}

// An exact, case-sensitive match against the saved words: "floor" on the luck-rounding row gives
// 1, while "Floor" gives −1.
int choiceOfWord(const Convention& convention, std::string_view word) {
    for (std::size_t i = 0; i < convention.choices.size(); ++i)
        if (convention.choices[i].word == word) return static_cast<int>(i);
    return -1;
}

std::u16string_view chosenName(const Convention& convention, const ChartSettings& settings) {
    // The settings' enumerator is used directly as the index. For example, solarTime Mean gives 1,
    // which is u"地方平均時".
    return convention.choices[static_cast<std::size_t>(convention.choiceOf(settings))].name;
}

// Looks up the row by name, then defers to the overload above.
std::u16string_view chosenName(ConventionRow row, const ChartSettings& settings) {
    return chosenName(conventionRow(row), settings);
}

}  // namespace kazane
