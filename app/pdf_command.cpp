// SPDX-License-Identifier: GPL-3.0-or-later
// The batch PDF: the chart file is read as the window's open command reads it (a file of one line
// prints the upper row only), the charts computed with the file's details under the settings of
// 設定… as the window computes them, and the pages written as the window's "PDFに保存…" writes them.
#include "app/pdf_command.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QFile>

#include "app/kazane_app.h"
#include "birth/row_chart.h"
#include "chartfile/csv_file.h"
#include "chartfile/save_file.h"
#include "engine/calendar.h"
#include "mainwindow/settings_dlg.h"
#include "messages/message_catalogue.h"
#include "platform/profile.h"
#include "print/page_output.h"
#include "print/print_commands.h"
#include "readings/catalogue.h"
#include "readings/today.h"

namespace kazane {
namespace {

constexpr const char* Usage =
    N_("Usage: kazane --pdf OUT.pdf CHARTFILE [--classical] [--reading=NAME] [--paper=A4|B5] [--explain]\n"
       "       NAME: personality fortune love marriage sex work wealth future health relations luck detail\n");

struct PdfArguments {
    std::string out;
    std::string chartFile;
    bool classical = false;
    bool explain = false;  // 根拠 after the charts
    std::string reading;
    std::optional<print::Paper> paper;  // nothing: the paper chosen in 設定…
};

// A message on standard error, the usage after a bad argument.
int fail(const std::string& message, int status) {
    std::fprintf(stderr, "kazane: %s\n", message.c_str());
    if (status == 2) std::fputs(text(Usage), stderr);
    return status;
}

std::optional<PdfArguments> parse(const std::vector<std::string_view>& args, std::string& error) {
    PdfArguments parsed;
    std::vector<std::string_view> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto value = [&](std::string_view option) -> std::optional<std::string_view> {
            if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=')
                return arg.substr(option.size() + 1);
            if (arg == option && i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        if (arg == "--pdf") continue;
        if (arg == "--classical") {
            parsed.classical = true;
        } else if (arg == "--explain") {
            parsed.explain = true;
        } else if (const auto reading = value("--reading")) {
            parsed.reading = *reading;
        } else if (const auto paper = value("--paper")) {
            if (*paper == "A4" || *paper == "a4")
                parsed.paper = print::Paper::A4;
            else if (*paper == "B5" || *paper == "b5")
                parsed.paper = print::Paper::B5;
            else {
                error = text("--paper takes A4 or B5");
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            error = text("unknown option {1}", {arg.substr(0, 80)});
            return std::nullopt;
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 2) {
        error = text("--pdf takes an output file and a chart file");
        return std::nullopt;
    }
    parsed.out = operands[0];
    parsed.chartFile = operands[1];
    return parsed;
}

// The reading index of a name, −1 for none; an error for a name that is not a reading.
std::optional<int> readingIndexOf(const std::string& name, std::string& error) {
    if (name.empty()) return -1;
    for (int index = 0; index < ReadingCount; ++index)
        if (Readings[static_cast<std::size_t>(index)].name == name) return index;
    error = text("unknown reading {1}", {std::string_view(name).substr(0, 80)});
    return std::nullopt;
}

}  // namespace

std::optional<int> runPdfCommand(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (std::find(args.begin(), args.end(), "--pdf") == args.end()) return std::nullopt;
    std::string error;
    const std::optional<PdfArguments> parsed = parse(args, error);
    if (!parsed) return fail(error, 2);
    const std::optional<int> readingIndex = readingIndexOf(parsed->reading, error);
    if (!readingIndex) return fail(error, 2);

    // No window is shown: the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CKazaneApp app(argc, argv);
    app.prepare();

    // The output may be none of the inputs: the chart file and the settings file stay as they are.
    const std::string settingsFile = QFile::encodeName(platform::ProfilePath()).toStdString();
    if (sameFile(parsed->out, parsed->chartFile) || sameFile(parsed->out, settingsFile))
        return fail(parsed->out.substr(0, 200) + ": " + text("the output is one of the files read; nothing was saved"),
                    1);

    print::PrintJob job;
    job.rows.inputs[1].birth.year = 0;  // a year no line gives: untouched unless the file has a second line
    std::error_code unknown;            // set where the file's presence cannot be told (a folder not searchable)
    if (!std::filesystem::exists(parsed->chartFile, unknown) && !unknown)
        return fail(parsed->chartFile.substr(0, 200) + ": " + text("no such file"), 1);
    if (CCsvFile(&job.rows).ReadChart(parsed->chartFile) == 0)
        return fail(parsed->chartFile.substr(0, 200) + ": " + text("not a chart file"), 1);
    if (job.rows.inputs[1].birth.year == 0) {
        job.rows.inputs[1] = BirthInput{};
        job.rows.upperOnly = true;
    }
    job.rows.settings = loadChartSettings();
    job.rows.stemNotation = parsed->classical;
    job.explain = parsed->explain;
    for (std::size_t row = 0; row < 2; ++row) {
        clampDayToMonth(job.rows.inputs[row].birth);
        // One computation a row: the chart printed and, when asked, its explanations.
        const TracedRowChart chart = traceRowChart(job.rows.inputs[row], job.rows.settings);
        job.rows.charts[row] = chart.shown.chart;
        job.rows.notices[row] = chart.shown.noticeLine();
        if (job.explain) job.explanations[row] = explainTracedRow(chart, parsed->classical);
    }
    job.rows.readingIndex = *readingIndex;
    job.printedOn = today();
    job.reading = readingSheet(job.rows, job.printedOn.year);
    if (!print::writePdf(QFile::decodeName(QByteArray::fromStdString(parsed->out)), job,
                         parsed->paper.value_or(print::loadPaper())))
        return fail(parsed->out.substr(0, 200) + ": " + text("the file could not be saved"), 1);
    return 0;
}

}  // namespace kazane
