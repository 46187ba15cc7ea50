// SPDX-License-Identifier: GPL-3.0-or-later
// The table of conventions. A new convention is a row here, its field in ChartSettings and its
// rule in the engine; every front end lists it from this table.
#include "engine/conventions.h"

#include <type_traits>

namespace kazane {
namespace {

// The field of ChartSettings that holds a row's choice, as its index.
template <auto Field>
int choiceOf(const ChartSettings& settings) {
    return static_cast<int>(settings.*Field);
}
template <auto Field>
void choose(ChartSettings& settings, int choice) {
    using Choice = std::remove_cvref_t<decltype(settings.*Field)>;
    settings.*Field = static_cast<Choice>(choice);
}

constexpr ConventionChoice TermRuleChoices[] = {{"day", u"節入り日で判定"}, {"time", u"節入り時刻で判定"}};
constexpr ConventionChoice DayChangeChoices[] = {{"0", u"0時"}, {"23", u"23時"}};
constexpr ConventionChoice SolarTimeChoices[] = {
    {"none", u"補正しない"}, {"mean", u"地方平均時"}, {"true", u"真太陽時"}};
constexpr ConventionChoice LuckMethodChoices[] = {{"days", u"日数法"}, {"minutes", u"分単位"}};

constexpr Convention Rows[] = {
    {"term-rule", u"月と年の変わり目", TermRuleChoices, "termRule", ConventionScope::Pillars,
     "the month changes on its term's day (default) or at the term's minute", &choiceOf<&ChartSettings::termRule>,
     &choose<&ChartSettings::termRule>},
    {"day-change", u"日の変わり目", DayChangeChoices, "dayChange", ConventionScope::Pillars,
     "the day pillar changes at 0:00 (default) or at 23:00", &choiceOf<&ChartSettings::dayChange>,
     &choose<&ChartSettings::dayChange>},
    {"solar-time", u"時刻の補正", SolarTimeChoices, "solarTime", ConventionScope::Chart,
     "the day and hour pillars on the clock (default), local mean time or true solar time of the birthplace",
     &choiceOf<&ChartSettings::solarTime>, &choose<&ChartSettings::solarTime>},
    {"luck-method", u"立運の計算", LuckMethodChoices, "luckMethod", ConventionScope::Luck,
     "the start age (立運) by 日数法, the days to the term ÷ 3 (default), or by the minutes to the "
     "term's instant, 4320 to a year (needs HH:MM)",
     &choiceOf<&ChartSettings::luckMethod>, &choose<&ChartSettings::luckMethod>},
};

}  // namespace

const std::span<const Convention> Conventions = Rows;

const Convention* findConvention(std::string_view key) {
    for (const Convention& convention : Conventions)
        if (convention.key == key) return &convention;
    return nullptr;
}

int choiceOfWord(const Convention& convention, std::string_view word) {
    for (std::size_t i = 0; i < convention.choices.size(); ++i)
        if (convention.choices[i].word == word) return static_cast<int>(i);
    return -1;
}

std::u16string_view chosenName(const Convention& convention, const ChartSettings& settings) {
    return convention.choices[static_cast<std::size_t>(convention.choiceOf(settings))].name;
}

std::u16string_view chosenName(std::string_view key, const ChartSettings& settings) {
    return chosenName(*findConvention(key), settings);
}

}  // namespace kazane
