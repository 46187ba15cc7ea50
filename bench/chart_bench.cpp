// One complete chart (date pillars, hour pillar, derived values, special stars), the chart-file
// line built from it, as UTF-16 encoded afterwards and straight as UTF-8, and the full chart
// (命式の詳細) with its records.
#include <benchmark/benchmark.h>

#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "cli/full_output.h"
#include "engine/chart.h"
#include "engine/chart_detail.h"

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
    input.hourIndex = 7;
    const kazane::PersonChart chart = kazane::computeChart(input);
    for (auto _ : state) benchmark::DoNotOptimize(kazane::encodeUtf8(kazane::chartLine(input, chart, false)));
}
BENCHMARK(ChartFileLine);

// The same line as the batch writes it: straight to UTF-8, onto a buffer it keeps.
void ChartFileLineUtf8(benchmark::State& state) {
    kazane::BirthInput input;
    input.name = u"山田 花子";
    input.hourIndex = 7;
    const kazane::PersonChart chart = kazane::computeChart(input);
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

}  // namespace

BENCHMARK_MAIN();
