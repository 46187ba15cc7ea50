// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions on which the schools differ, as one table: each with the option that names it,
// its title, its choices with the word each is saved and typed as and its Japanese name, and the
// key of the settings file. The settings dialog, the profile, kazane-chart's options and help,
// the printed header, the explanations and the notices all read this table.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kazane {

// Each convention's choices in the order of its row; the first is the default, the specified
// behaviour.
enum class TermRule { Day, Time };  // 節入り日で判定, 節入り時刻で判定
// The clock the term instants are read on: Japan standard time as the table holds them, or
// China standard time (UTC+8), each instant an hour earlier, against the birth's clock as typed.
enum class TermClock { Jst, Cst };        // 日本標準時, 中国標準時
enum class DayChange { Midnight, At23 };  // 0時, 23時
// The hour pillar of a birth at 23:00-23:59 where the day changes at 0:00: the 子 of the next
// day's stem, or the 子 of the day's own stem.
enum class LateZi { NextDay, SameDay };     // 翌日の子の刻, 当日の子の刻
enum class SolarTime { None, Mean, True };  // 補正しない, 地方平均時, 真太陽時
// The hidden stem a year and a month pillar show: by the days since the term, or the branch's
// 本気 as the day and hour pillars always do.
enum class HiddenStems { Days, Main };  // 節入りからの日数, 本気のみ
// 日数法: the days between the birth date and the term's date, three days to a year (the
// Japanese default). 分単位: the minutes between the birth and the term, 4 320 to a year, 360 to
// a month, 12 to a day (needs the birth's minute).
enum class LuckMethod { Days, Minutes };
// 日数法's remainder of the days ÷ 3: 2 rounds up a year, dropped, or kept as 4 months a day.
enum class LuckRounding { Round, Floor, Months };  // 余り2日は切り上げ, 切り捨て, 1日を4か月

// The conventions a chart and its luck are computed under: one choice of each row. The fields
// the table gained later come last, so that the earlier ones keep their places.
struct ChartSettings {
    TermRule termRule = TermRule::Day;
    DayChange dayChange = DayChange::Midnight;
    SolarTime solarTime = SolarTime::None;
    LuckMethod luckMethod = LuckMethod::Days;
    TermClock termClock = TermClock::Jst;
    LateZi lateZi = LateZi::NextDay;
    HiddenStems hiddenStems = HiddenStems::Days;
    LuckRounding luckRounding = LuckRounding::Round;
    bool operator==(const ChartSettings&) const = default;
};

// What a convention decides, and so which commands take it.
enum class ConventionScope {
    Pillars,  // the pillars a birth's date and time give: every chart, and the search by pillars
    Chart,    // the chart of one birth beyond that (a birthplace, the hidden stems): no search
    Luck,     // the course of fortune only
};

struct ConventionChoice {
    std::string_view word;     // saved in the settings file and typed after the option
    std::u16string_view name;  // shown
};

struct Convention {
    std::string_view key;  // the option, --key=word
    std::u16string_view title;
    std::span<const ConventionChoice> choices;  // the first is the default
    std::string_view settingsKey;               // in the settings file's Options section
    ConventionScope scope;
    std::string_view help;  // kazane-chart's English help: what the choices do, the default first
    int (*choiceOf)(const ChartSettings&);
    void (*choose)(ChartSettings&, int choice);
};

// Every convention, in the order the settings dialog, the help and the explanations list them.
extern const std::span<const Convention> Conventions;

// The row of an option's key (term-rule); nullptr when there is none.
const Convention* findConvention(std::string_view key);
// The index of a word among a row's choices; −1 when it names none.
int choiceOfWord(const Convention& convention, std::string_view word);
// The name of the choice `settings` hold for the row.
std::u16string_view chosenName(const Convention& convention, const ChartSettings& settings);

// The rows by name, in the table's order, for the code that words one convention.
enum class ConventionRow { TermRule, TermClock, DayChange, LateZi, SolarTime, HiddenStems, LuckMethod, LuckRounding };
const Convention& conventionRow(ConventionRow row);
std::u16string_view chosenName(ConventionRow row, const ChartSettings& settings);

}  // namespace kazane
