// SPDX-License-Identifier: GPL-3.0-or-later
// The person book at 100 000 persons: opening the book and reading every person, the window
// opening until its list is painted (open-to-list), one search keystroke until the list is
// painted again, the full integrity check (名簿を検査, and before an import, upgrade or backup)
// and one backup. The book is made once, in a temporary folder, before the timings. Then two
// imports into a new book, whose duplicate check looks up each line's name and birth in the
// book's index: 20 000 unnamed births (what `kazane-chart --batch` writes), and 99 000 duplicates
// of 1 000 unnamed births.
//
//   build/bench/book_bench [--benchmark_repetitions=9 --benchmark_report_aggregates_only=true]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/kazane_app.h"
#include "book/book_transfer.h"
#include "book/person_book.h"
#include "book/sqlite.h"
#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "engine/notation.h"
#include "mainwindow/book_window.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/person_table.h"

namespace {

constexpr int PersonCount = 100000;

// Persons with names, furigana, groups and memos of the kinds a user keeps, spread over every
// era, from a fixed seed.
void fillBook(const std::string& path) {
    constexpr std::pair<std::u16string_view, std::u16string_view> Families[] = {
        {u"山田", u"やまだ"},   {u"佐藤", u"さとう"},   {u"鈴木", u"すずき"},   {u"高橋", u"たかはし"},
        {u"田中", u"たなか"},   {u"伊藤", u"いとう"},   {u"渡辺", u"わたなべ"}, {u"中村", u"なかむら"},
        {u"小林", u"こばやし"}, {u"加藤", u"かとう"},   {u"吉田", u"よしだ"},   {u"山本", u"やまもと"},
        {u"松本", u"まつもと"}, {u"井上", u"いのうえ"}, {u"木村", u"きむら"},   {u"林", u"はやし"},
        {u"清水", u"しみず"},   {u"山崎", u"やまざき"}, {u"森", u"もり"},       {u"池田", u"いけだ"},
    };
    constexpr std::pair<std::u16string_view, std::u16string_view> Given[] = {
        {u"花子", u"はなこ"},   {u"一郎", u"いちろう"}, {u"美咲", u"みさき"}, {u"健太", u"けんた"},
        {u"恵子", u"けいこ"},   {u"翔", u"しょう"},     {u"陽菜", u"ひな"},   {u"大輔", u"だいすけ"},
        {u"真由美", u"まゆみ"}, {u"拓也", u"たくや"},   {u"愛", u"あい"},     {u"誠", u"まこと"},
    };
    constexpr std::u16string_view Groups[] = {u"", u"家族", u"お客様", u"友人", u"会社"};
    kazane::PersonBook::Opened opened = kazane::PersonBook::open(path);
    unsigned state = 20261217;
    auto next = [&state](unsigned bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % bound);
    };
    opened.book->inOneChange([&] {
        for (int i = 0; i < PersonCount; ++i) {
            const auto& family = Families[next(std::size(Families))];
            const auto& given = Given[next(std::size(Given))];
            kazane::Person person;
            person.input.name = std::u16string(family.first) + u' ' + std::u16string(given.first);
            person.furigana = std::u16string(family.second) + u' ' + std::u16string(given.second);
            const int eraIndex = 1 + next(9);  // 大正 … 21
            const kazane::Era& era = kazane::EraTable[static_cast<std::size_t>(eraIndex)];
            const int year = era.baseYear + next(static_cast<unsigned>(era.yearsOffered));
            const int month = 1 + next(12);
            const int day = 1 + next(28);
            person.input.birth = kazane::withDate({}, {year, month, day}, eraIndex < kazane::FirstCenturyEra);
            person.input.birth.hourIndex = next(14);
            person.group = Groups[next(std::size(Groups))];
            if (next(4) == 0)
                person.memo = u"紹介: " + std::u16string(Families[next(std::size(Families))].first) + u"様";
            opened.book->add(person);
        }
    });
}

kazane::CKazaneDlg* mainWindow;

void BookOpenAndList(benchmark::State& state) {
    for (auto _ : state) {
        kazane::PersonBook::Opened opened = kazane::PersonBook::open(kazane::defaultBookPath());
        benchmark::DoNotOptimize(opened.book->list());
    }
}
BENCHMARK(BookOpenAndList)->Unit(benchmark::kMillisecond);

// SQLite's integrity_check and every row read against the birth's ranges: `book check`.
void BookIntegrityCheck(benchmark::State& state) {
    kazane::PersonBook::Opened opened = kazane::PersonBook::open(kazane::defaultBookPath());
    for (auto _ : state)
        if (!opened.book->check().empty()) state.SkipWithError("problems");
}
BENCHMARK(BookIntegrityCheck)->Unit(benchmark::kMillisecond);

// One backup with the integrity check before it, from the second after the last (each a file of
// its own; the newest ten are kept). The book is changed between them, untimed: a book unchanged
// since its last backup is not copied again.
void BookBackup(benchmark::State& state) {
    kazane::PersonBook::Opened opened = kazane::PersonBook::open(kazane::defaultBookPath());
    kazane::Person changed = opened.book->list().front();
    long long when = 1700000000;
    for (auto _ : state) {
        state.PauseTiming();
        changed.memo = kazane::decodeUtf8(std::to_string(when));
        opened.book->update(changed);
        state.ResumeTiming();
        benchmark::DoNotOptimize(opened.book->backup(++when));
    }
}
BENCHMARK(BookBackup)->Unit(benchmark::kMillisecond);

// Ctrl+B until the list is on the screen: the book opened, every person read and folded for the
// search, the window laid out and painted.
void WindowOpenToList(benchmark::State& state) {
    for (auto _ : state) {
        mainWindow->showPersonBook();
        QApplication::processEvents();
        kazane::CBookWindow* window = mainWindow->personBookWindow();
        if (window != nullptr) window->repaint();  // painted now, whatever the platform defers
        if (window == nullptr || window->model()->rowCount() != PersonCount) state.SkipWithError("no list");
        state.PauseTiming();
        window->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(WindowOpenToList)->Unit(benchmark::kMillisecond);

// One key of a search typed as a user types it (や, やま, やまだ, then back), until the list shows
// the persons it finds.
void SearchKeystroke(benchmark::State& state) {
    mainWindow->showPersonBook();
    QApplication::processEvents();
    kazane::CBookWindow* window = mainWindow->personBookWindow();
    const QString typed[] = {QStringLiteral("や"),   QStringLiteral("やま"), QStringLiteral("やまだ"),
                             QStringLiteral("やま"), QStringLiteral("や"),   QString()};
    std::size_t at = 0;
    for (auto _ : state) {
        window->searchBox()->setText(typed[at++ % std::size(typed)]);
        QApplication::processEvents();
        window->repaint();
    }
    state.counters["shown"] = window->model()->rowCount();
    window->close();
    QApplication::processEvents();
}
BENCHMARK(SearchKeystroke)->Unit(benchmark::kMillisecond);

// Unnamed chart-file lines of `births` different births, each written `copies` times: the year
// 1900 + i / 336, a month and a day of 28 for each of the 336 slots of a year, a period by i.
std::string unnamedBirths(int births, int copies) {
    std::u16string text;
    for (int copy = 0; copy < copies; ++copy)
        for (int i = 0; i < births; ++i)
            text += u",西暦," + kazane::decimalText(1900 + i / 336) + u"," + kazane::decimalText((i / 28) % 12 + 1) +
                    u"," + kazane::decimalText(i % 28 + 1) + u"," + std::u16string(kazane::hourFieldText(i % 13)) +
                    u"\r\n";
    return kazane::CCsvFile::Utf8FileBytes(text);
}

void importInto(benchmark::State& state, const std::string& bytes, std::size_t expectedAdded) {
    QTemporaryDir folder;
    const std::string path = QFile::encodeName(folder.filePath(QStringLiteral("import.sqlite"))).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(QFile::decodeName((path + suffix).c_str()));
        kazane::PersonBook::Opened opened = kazane::PersonBook::open(path);
        state.ResumeTiming();
        const kazane::ImportReport report = kazane::importChartBytes(*opened.book, bytes);
        if (report.added.size() != expectedAdded) state.SkipWithError("not every birth was added");
    }
}

void ImportUnnamedBirths(benchmark::State& state) { importInto(state, unnamedBirths(20000, 1), 20000); }
BENCHMARK(ImportUnnamedBirths)->Unit(benchmark::kMillisecond)->Iterations(1);

void ImportDuplicates(benchmark::State& state) { importInto(state, unnamedBirths(1000, 100), 1000); }
BENCHMARK(ImportDuplicates)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    kazane::CKazaneApp app(argc, argv);
    app.prepare();
    fillBook(kazane::defaultBookPath());
    kazane::CKazaneDlg window;
    window.show();
    mainWindow = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
