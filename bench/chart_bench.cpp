// One complete chart (date pillars, hour pillar, derived values, special stars), and the
// chart-file line built from it, as UTF-16 encoded afterwards and straight as UTF-8.
#include <benchmark/benchmark.h>

#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "engine/chart.h"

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

}  // namespace

BENCHMARK_MAIN();
