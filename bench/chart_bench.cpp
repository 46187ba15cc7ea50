// SPDX-License-Identifier: GPL-3.0-or-later
// One complete chart (date pillars, hour pillar, derived values, special stars), the chart-file
// line built from it, as UTF-16 encoded afterwards and straight as UTF-8, the full chart (命式の
// 詳細) with its records, the calendar of a month, the search from pillars to dates over the
// whole range and the comparison of conventions.
#include <benchmark/benchmark.h>

#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "cli/full_output.h"
#include "engine/almanac.h"
#include "engine/chart.h"
#include "engine/convention_comparison.h"
#include "engine/full_chart.h"
#include "engine/relations.h"
#include "texts/comparison_text.h"

namespace {

void CompleteChart(benchmark::State& state) {
    int day = 0;
    for (auto _ : state) {
        const int year = 1600 + day % 600;
        const int month = 1 + day % 12;
        const kazane::PersonChart chart = kazane::computeChart(year, month, 1 + day % 28, day % 14);
        benchmark::DoNotOptimize(chart);
        ++day;
    }
}
BENCHMARK(CompleteChart);

void ChartFileLine(benchmark::State& state) {
    kazane::BirthInput input;
    input.name = u"山田 花子";
    input.birth.hourIndex = 7;
    const kazane::PersonChart chart = kazane::computeChart(input.birth);
    for (auto _ : state) benchmark::DoNotOptimize(kazane::encodeUtf8(kazane::chartLine(input, chart, false)));
}
BENCHMARK(ChartFileLine);

// The same line as the batch writes it: straight to UTF-8, onto a buffer it keeps.
void ChartFileLineUtf8(benchmark::State& state) {
    kazane::BirthInput input;
    input.name = u"山田 花子";
    input.birth.hourIndex = 7;
    const kazane::PersonChart chart = kazane::computeChart(input.birth);
    std::string bytes;
    for (auto _ : state) {
        bytes.clear();
        kazane::appendChartLineUtf8(bytes, input, chart, false);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(ChartFileLineUtf8);

// The full chart of one birth: the chart, then its hidden stems, palaces, relations, elements
// and energies; the births vary as in CompleteChart.
void FullChart(benchmark::State& state) {
    int day = 0;
    for (auto _ : state) {
        const int year = 1600 + day % 600;
        const int month = 1 + day % 12;
        const kazane::FullChart full =
            kazane::computeFullChart(kazane::computeChart(year, month, 1 + day % 28, day % 14));
        benchmark::DoNotOptimize(full);
        ++day;
    }
}
BENCHMARK(FullChart);

// The records of one full chart, as kazane-chart full --csv writes them.
void FullChartCsv(benchmark::State& state) {
    const kazane::FullChart full = kazane::computeFullChart(kazane::computeChart(1980, 4, 9, 5));
    for (auto _ : state) benchmark::DoNotOptimize(kazane::cli::fullChartCsv(full, false));
}
BENCHMARK(FullChartCsv);

// One month of the calendar: every day's pillars and weekday, and the month's 節.
void AlmanacMonth(benchmark::State& state) {
    int month = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kazane::almanacMonth(1600 + month / 12 % 600, 1 + month % 12));
        ++month;
    }
}
BENCHMARK(AlmanacMonth);

// The year, month and day pillars of a birth with an unknown hour over 1600-2199, each of the
// sixty day pillars in turn in the 丙寅 month of 甲辰 years.
void PillarSearchWithoutHour(benchmark::State& state) {
    const int year = kazane::sexagenaryIndex(0, 4);   // 甲辰
    const int month = kazane::sexagenaryIndex(2, 2);  // 丙寅
    int day = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kazane::findPillarDates({year, month, day % 60}, {}));
        ++day;
    }
}
BENCHMARK(PillarSearchWithoutHour);

// The most candidates a search checks: a 子 hour (two periods) under the time rule with the day
// changing at 23:00 (the day before each date too), over 1600-2199.
void PillarSearchRatHourAt23(benchmark::State& state) {
    const kazane::ChartSettings settings{kazane::TermRule::Time, kazane::DayChange::At23, kazane::SolarTime::None};
    const int year = kazane::sexagenaryIndex(0, 4);
    const int month = kazane::sexagenaryIndex(2, 2);
    int day = 0;
    for (auto _ : state) {
        const kazane::Stem ratStem = 2 * (day % 5);  // the early 子 hour of a day stem day % 10 (五鼠遁)
        benchmark::DoNotOptimize(
            kazane::findPillarDates({year, month, day % 60, kazane::sexagenaryIndex(ratStem, 0)}, settings));
        ++day;
    }
}
BENCHMARK(PillarSearchRatHourAt23);

// The worst case of the comparison of conventions: a birthplace, a clock minute and a sex, so
// that every choice of every row applies; on 立春's day at 23:30 in 長崎県, where the term rule,
// the day change, the solar time and the luck method each change the chart.
kazane::Birth worstComparedBirth() {
    kazane::Birth birth{2025, 2, 3, 13, {}, kazane::westernEra(2025)};
    birth.details.clockMinute = 23 * 60 + 30;
    birth.details.prefecture = kazane::findPrefecture(u"長崎県");
    birth.details.sex = 0;
    return birth;
}

void ConventionComparison(benchmark::State& state) {
    const kazane::Birth birth = worstComparedBirth();
    for (auto _ : state) benchmark::DoNotOptimize(kazane::compareConventions(birth, {}));
    state.counters["combinations"] = static_cast<double>(kazane::compareConventions(birth, {}).combinations.size());
}
BENCHMARK(ConventionComparison);

// The same with its sentences, as kazane-chart compare and the window show it.
void ConventionComparisonSentences(benchmark::State& state) {
    const kazane::Birth birth = worstComparedBirth();
    for (auto _ : state) {
        const kazane::ConventionComparison comparison = kazane::compareConventions(birth, {});
        benchmark::DoNotOptimize(kazane::comparisonSentences(birth, comparison, true));
    }
}
BENCHMARK(ConventionComparisonSentences);

}  // namespace

BENCHMARK_MAIN();
