// kazane-chart: argument handling, the chart grid, batch lines and the term rows.
#include "cli/chart_cli.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "cli/batch.h"
#include "cli/book_cli.h"
#include "cli/luck_cli.h"
#include "cli/terminal_text.h"
#include "engine/calendar.h"
#include "engine/chart.h"
#include "engine/detailed_chart.h"
#include "engine/notation.h"
#include "engine/solar_terms.h"
#include "kazane_version.h"

namespace kazane::cli {
namespace {

static_assert(FirstInputYear == 1600 && LastInputYear == 2199, "the usage text names the input years");

constexpr const char* Usage =
    "Usage: kazane-chart [--classical] [--csv] [OPTIONS] DATE [HOUR]\n"
    "  or:  kazane-chart [--classical] [OPTIONS] --batch < LINES\n"
    "  or:  kazane-chart [--classical] [--csv] [SETTINGS] --file PATH\n"
    "  or:  kazane-chart terms FIRST [LAST]\n"
    "  or:  kazane-chart luck [--classical] [--csv] --sex=m|f [--luck-method=days|minutes] [--years=FROM-TO]\n"
    "                         [OPTIONS] DATE [HOUR]\n"
    "  or:  kazane-chart book [--book=PATH] list|find TEXT|import FILE|export FILE [--classical]\n";

// The usage, then every option and command: the manual page is made from this text.
constexpr const char* HelpDetails =
    "Four Pillars of Destiny (四柱推命) charts from the command line: the pillars with their hidden\n"
    "stems (蔵干), the ten-god stars (通変星), the twelve stages (十二運) and the special stars (特殊星).\n"
    "\n"
    "  DATE  YYYY-MM-DD, 1600-01-01 to 2199-12-31\n"
    "  HOUR  an hour index 0-13 (0 = unknown, the default) or the birth's clock time HH:MM; a\n"
    "        clock time inside Japan's summer time 1948-1951 is turned into standard time\n"
    "\n"
    "Options:\n"
    "  --classical  classical notation: stems in kanji and the ten gods by name (通変星, 十二運,\n"
    "               特殊星[神殺]) instead of element marks and alphabet stars\n"
    "  --csv        one chart-file line (22 fields, UTF-8, CR LF) instead of the grid\n"
    "  --batch      read \"DATE [HOUR]\" lines from standard input and write one chart-file line\n"
    "               for each; a bad line is reported and the good ones are still written\n"
    "  --file PATH  the charts of the rows of a chart file, read as the window's open command\n"
    "               reads them\n"
    "  --luck-method=days|minutes\n"
    "               with luck: the start age (立運) by 日数法, the days to the term ÷ 3 (default), or\n"
    "               by the minutes to the term's instant, 4320 to a year (needs HH:MM)\n"
    "  --years=FROM-TO\n"
    "               with luck: the years of the 年運, by default this year to this year + 9\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the version number and exit\n"
    "\n"
    "  Birth details (OPTIONS; each also with a space for the =; not with --file, whose rows keep\n"
    "  their own):\n"
    "  --sex=m|f              the sex (男 or 女)\n"
    "  --place=NAME           the prefecture of birth, 北海道 ... 沖縄県, with or without 都/府/県\n"
    "  --longitude=DEG        the longitude of birth in degrees, east positive (not with --place)\n"
    "  --utc-offset=+HH:MM    the UTC offset of a birth outside Japan (default +09:00)\n"
    "  --dst=1|2              a clock time in the hour repeated at the end of summer time 1948-1951:\n"
    "                         1 the first (summer-clock) pass, the default, 2 the second\n"
    "\n"
    "  Settings (SETTINGS, also part of OPTIONS):\n"
    "  --term-rule=day|time   the month changes on its term's day (default) or at the term's minute\n"
    "  --day-change=0|23      the day pillar changes at 0:00 (default) or at 23:00\n"
    "  --solar-time=none|mean|true\n"
    "                         the day and hour pillars on the clock (default), local mean time or\n"
    "                         true solar time of the birthplace\n"
    "\n"
    "  The grid ends in a line marked ※ when the chart depends on something not given or chosen;\n"
    "  --csv and --batch lines carry the details in fields 23-28 when there are any.\n"
    "\n"
    "Commands:\n"
    "  terms FIRST [LAST]  the stored instants of the twelve month-opening solar terms (節入り)\n"
    "                      of each year, FIRST to LAST (1600-2599), as day x 1440 + minutes\n"
    "  luck DATE [HOUR]    the course of fortune: the direction (順行/逆行) from the year stem and\n"
    "                      --sex, the start age (立運), the ten luck pillars (大運) and the 年運 of\n"
    "                      the years, each with its ten gods, twelve stage, 空亡 and the natal\n"
    "                      pillars its branch clashes with (冲) and joins (合). With --csv the\n"
    "                      lines (CR LF, no byte order mark) read\n"
    "                        立運,順行|逆行,YEARS,MONTHS,DAYS\n"
    "                        大運,K,FROM_AGE,TO_AGE,FROM_YEAR,TO_YEAR,PILLAR,GOD,HIDDEN_GOD,STAGE,VOID,CLASH,JOIN\n"
    "                        年運,YEAR,PILLAR,GOD,HIDDEN_GOD,STAGE,VOID,CLASH,JOIN,AGE,K\n"
    "                      (K 0 before the start age, empty before birth and after the tenth).\n"
    "                      This year comes from the environment variable KAZANE_TODAY=YYYY-MM-DD\n"
    "                      when it is set\n"
    "  book [--book=PATH] COMMAND\n"
    "                      the person book (名簿) the window keeps: by default\n"
    "                      $XDG_DATA_HOME/Hoshiro Applications/Kazane/book.sqlite (with\n"
    "                      ~/.local/share when XDG_DATA_HOME is not set), made on first use, or\n"
    "                      the file that --book=PATH names. COMMAND is one of:\n"
    "    list              every person in the order added: id, name, western birth date and\n"
    "                      time (HH:MM, or the two-hour period), group; tab-separated\n"
    "    find TEXT         the persons whose name, furigana or memo hold every word of TEXT\n"
    "                      (hiragana and katakana, full and half width match each other)\n"
    "    import FILE       a person for every line of a chart file (UTF-8, UTF-16LE or\n"
    "                      Shift_JIS); a line that cannot be read, and a person already in the\n"
    "                      book (the same name and birth), is reported with its number and not\n"
    "                      added, and the status is then 1\n"
    "    export FILE [--classical]\n"
    "                      every person as a chart-file line (UTF-8 with BOM, CR LF, the details\n"
    "                      in fields 23-28), in the order added\n"
    "                      A damaged book, or one of a newer version, is reported and left byte\n"
    "                      for byte as it was (status 1).\n";

// The chart of one row, or the reason there is none (a clock time that never existed).
DetailedChart detailedChart(const BirthInput& input, const ChartSettings& settings) {
    return computeDetailedChart(input, input.details, settings);
}

// Parses the whole of `text` as a non-negative decimal of at most `maxDigits` digits.
std::optional<int> wholeNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void writeGrid(std::ostream& out, const Date& date, int hourIndex, const DetailedChart& detailed, bool classical) {
    const PersonChart& chart = detailed.chart;
    const ChartCells cells = chartCells(chart, detailed.hourIndex, classical);
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%04d-%02d-%02d", date.year, date.month, date.day);
    out << dateText << "  " << encodeUtf8(HourChoices[static_cast<std::size_t>(hourIndex)]) << "\n";
    out << encodeUtf8(classical ? u"\t基本欄\t通変星\t十二運\t特殊星[神殺]\n"
                                : u"\t基本欄\tアルファベット星\t補運\t吉凶星\n");
    constexpr std::u16string_view rowNames[] = {u"年柱", u"月柱", u"日柱", u"時柱"};
    for (std::size_t row = 0; row < PillarCount; ++row) {
        std::u16string stars = cells.stars[row];
        for (char16_t& unit : stars)
            if (unit == u'\n') unit = u',';  // the cell's second line joins the first
        out << encodeUtf8(rowNames[row]) << '\t' << encodeUtf8(cells.basic[row]) << '\t' << encodeUtf8(cells.gods[row])
            << '\t' << encodeUtf8(cells.stages[row]) << '\t' << encodeUtf8(stars) << "\n";
    }
    if (!detailed.notices.empty()) out << encodeUtf8(detailed.noticeLine()) << "\n";
}

int runTerms(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2 || args.size() > 3) {
        err << Usage;
        return 2;
    }
    const auto first = wholeNumber(args[1], 4, 4);
    const auto last = args.size() == 3 ? wholeNumber(args[2], 4, 4) : first;
    for (const auto& [value, text] : {std::pair{first, args[1]}, std::pair{last, args.back()}}) {
        if (!value || *value < SolarTermFirstYear || *value > SolarTermLastYear) {
            err << "kazane-chart: " << echoed(text) << ": the table holds the years " << SolarTermFirstYear << " to "
                << SolarTermLastYear << "\n";
            return 1;
        }
    }
    for (int year = *first; year <= *last; ++year) {
        out << year;
        for (int month = 1; month <= 12; ++month) out << ' ' << termInstant(year, month);
        out << '\n';
    }
    return 0;
}

// The rows of a chart file, read as the window's open command reads them: the lower row counts
// only when the file supplied it. A day past the end of its month is brought back to the last
// day, as the window's day list does after an open.
int runFile(const std::string& path, std::ostream& out, std::ostream& err, bool classical, bool csv,
            const ChartSettings& settings) {
    ChartRows rows;
    rows.inputs[1].eraIndex = -1;  // untouched unless line 2 is read
    if (CCsvFile(&rows).ReadChart(path) == 0) {
        err << "kazane-chart: " << echoed(path) << ": ファイルの内容に異常がありました。\n";
        return 1;
    }
    constexpr std::u16string_view rowNames[] = {u"上段", u"下段"};
    int status = 0;
    for (std::size_t row = 0; row < rows.inputs.size(); ++row) {
        BirthInput& input = rows.inputs[row];
        if (input.eraIndex < 0) continue;
        clampDayToMonth(input);
        const Date date{gregorianYear(input), input.monthIndex + 1, input.dayIndex + 1};
        const DetailedChart chart = detailedChart(input, settings);
        if (!chart.error.empty()) {
            err << "kazane-chart: " << echoed(path) << ": " << encodeUtf8(rowNames[row]) << ": "
                << encodeUtf8(chart.error) << "\n";
            status = 1;
            continue;
        }
        if (csv) {
            out << encodeUtf8(chartLine(input, chart.chart, classical));
            continue;
        }
        if (row > 0) out << "\n";
        out << encodeUtf8(rowNames[row]) << "  " << terminalText(encodeUtf8(input.name)) << "\n";
        writeGrid(out, date, input.hourIndex, chart, classical);
    }
    return status;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text, std::string& error) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        error = "expected a date as YYYY-MM-DD";
        return std::nullopt;
    }
    const auto year = wholeNumber(text.substr(0, 4), 4, 4);
    const auto month = wholeNumber(text.substr(5, 2), 2, 2);
    const auto day = wholeNumber(text.substr(8, 2), 2, 2);
    if (!year || !month || !day) {
        error = "expected a date as YYYY-MM-DD";
        return std::nullopt;
    }
    if (*year < FirstInputYear || *year > LastInputYear) {
        error = "the year must lie between " + std::to_string(FirstInputYear) + " and " + std::to_string(LastInputYear);
        return std::nullopt;
    }
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) {
        error = "no such date";
        return std::nullopt;
    }
    return Date{*year, *month, *day};
}

std::optional<int> parseHour(std::string_view text, std::string& error) {
    int clockMinute = -1;
    return parseHour(text, error, clockMinute);
}

std::optional<int> parseHour(std::string_view text, std::string& error, int& clockMinute) {
    clockMinute = -1;
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        const auto index = wholeNumber(text, 1, 2);
        if (!index || *index >= HourChoiceCount) {
            error = "the hour must be an index 0-13 or a time HH:MM";
            return std::nullopt;
        }
        return *index;
    }
    // H:MM or HH:MM, as the chart file holds a clock time.
    clockMinute = parseClockText(decodeUtf8(text));
    if (clockMinute < 0) {
        error = "the hour must be an index 0-13 or a time HH:MM";
        return std::nullopt;
    }
    // 0:00-0:59 is the early 子 period, then two hours a period, 23:00-23:59 the late 子.
    return hourIndexOfMinute(clockMinute);
}

BirthInput birthInput(const Date& date, int hourIndex, const BirthDetails& details, int clockMinute) {
    BirthInput input;
    input.details = details;
    input.details.clockMinute = clockMinute;
    input.eraIndex = centuryEraOf(date.year);
    input.yearIndex = date.year % 100;
    input.monthIndex = date.month - 1;
    input.dayIndex = date.day - 1;
    input.hourIndex = hourIndex;
    return input;
}

int optionValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) return -1;
        value = args[++i];
        return 1;
    }
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return 1;
    }
    return 0;
}

namespace {

// An argument's UTF-8 as UTF-16, as far as the names it is compared with need (the basic
// plane); anything else gives an empty text, which names nothing.
std::u16string utf16(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned lead = byte(i);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
        } else if (lead >= 0xE0 && lead < 0xF0 && i + 2 < text.size() && (byte(i + 1) & 0xC0) == 0x80 &&
                   (byte(i + 2) & 0xC0) == 0x80) {
            out += static_cast<char16_t>(((lead & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu));
            i += 3;
        } else {
            return {};
        }
    }
    return out;
}

// Takes one detail or setting option into `options`; the error names what is wrong.
bool takeOption(std::string_view name, const std::string& value, ChartOptions& options, std::string& error) {
    BirthDetails& d = options.details;
    ChartSettings& s = options.settings;
    if (name == "--sex") {
        if (value == "m")
            d.sex = 0;
        else if (value == "f")
            d.sex = 1;
        else
            error = "expected m or f";
    } else if (name == "--place") {
        d.prefecture = findPrefecture(utf16(value));
        if (d.prefecture < 0) error = "not a prefecture (北海道 ... 沖縄県)";
    } else if (name == "--longitude") {
        d.longitudeHundredths = parseLongitudeText(utf16(value));
        if (!d.longitudeHundredths) error = "expected degrees east between -180 and 180, at most two decimals";
    } else if (name == "--utc-offset") {
        d.utcOffsetMinutes = parseUtcOffsetText(utf16(value));
        if (!d.utcOffsetMinutes) error = "expected +HH:MM or -HH:MM, at most 14:00";
    } else if (name == "--dst") {
        if (value == "1" || value == "2")
            d.repeatedHourPass = value[0] - '0';
        else
            error = "expected 1 or 2";
    } else if (name == "--term-rule") {
        if (value == "day")
            s.termRule = TermRule::Day;
        else if (value == "time")
            s.termRule = TermRule::Time;
        else
            error = "expected day or time";
    } else if (name == "--day-change") {
        if (value == "0")
            s.dayChange = DayChange::Midnight;
        else if (value == "23")
            s.dayChange = DayChange::At23;
        else
            error = "expected 0 or 23";
    } else if (name == "--solar-time") {
        if (value == "none")
            s.solarTime = SolarTime::None;
        else if (value == "mean")
            s.solarTime = SolarTime::Mean;
        else if (value == "true")
            s.solarTime = SolarTime::True;
        else
            error = "expected none, mean or true";
    }
    return error.empty();
}

struct ValueOption {
    std::string_view name;
    bool detail;  // a birth's detail, not a setting
};
constexpr ValueOption ValueOptions[] = {
    {"--sex", true}, {"--place", true},      {"--longitude", true},   {"--utc-offset", true},
    {"--dst", true}, {"--term-rule", false}, {"--day-change", false}, {"--solar-time", false},
};

int runMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == "terms") return runTerms(args, out, err);
    if (!args.empty() && args[0] == "book") return runBook(args, out, err);

    bool classical = false;
    bool csv = false;
    bool batch = false;
    std::optional<std::string> file;
    std::vector<std::string> operands;
    ChartOptions options;
    bool detailGiven = false;
    bool placeGiven = false;
    bool longitudeGiven = false;
    const bool luck = !args.empty() && args[0] == "luck";
    LuckRun luckRun;
    bool luckOptionGiven = false;
    for (std::size_t i = luck ? 1 : 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool taken = false;
        for (const std::string_view name : {"--luck-method", "--years"}) {
            std::string value;
            const int found = optionValue(args, i, name, value);
            if (found == 0) continue;
            std::string error = found < 0 ? "a value is missing" : "";
            if (error.empty() && name == "--years") parseYearSpan(value, luckRun, error);
            if (error.empty() && name == "--luck-method")
                luckRun.method = parseLuckMethod(value, error).value_or(LuckMethod::Days);
            if (!error.empty()) {
                err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
                return 2;
            }
            luckOptionGiven = taken = true;
            break;
        }
        if (taken) continue;
        for (const ValueOption& option : ValueOptions) {
            std::string value;
            const int found = optionValue(args, i, option.name, value);
            if (found == 0) continue;
            std::string error = found < 0 ? "a value is missing" : "";
            if (error.empty()) takeOption(option.name, value, options, error);
            if (!error.empty()) {
                err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
                return 2;
            }
            detailGiven = detailGiven || option.detail;
            placeGiven = placeGiven || option.name == "--place";
            longitudeGiven = longitudeGiven || option.name == "--longitude";
            taken = true;
            break;
        }
        if (taken) continue;
        if (arg == "--classical")
            classical = true;
        else if (arg == "--file" && i + 1 < args.size() && !file)
            file = args[++i];
        else if (arg == "--csv")
            csv = true;
        else if (arg == "--batch")
            batch = true;
        else if (arg == "--help" || arg == "-h") {
            out << Usage << HelpDetails;
            return 0;
        } else if (arg == "--version") {
            out << "kazane-chart " << KazaneVersion << "\n";
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            err << "kazane-chart: unknown option " << echoed(arg) << "\n" << Usage;
            return 2;
        } else
            operands.push_back(arg);
    }
    if (luckOptionGiven && !luck) {
        err << "kazane-chart: --luck-method and --years belong to the luck command\n" << Usage;
        return 2;
    }
    if (luck && (batch || file)) {
        err << "kazane-chart: luck takes one DATE [HOUR], not --batch or --file\n" << Usage;
        return 2;
    }
    if (placeGiven && longitudeGiven) {
        err << "kazane-chart: --place and --longitude both name the birthplace: give one\n";
        return 2;
    }
    if (batch) {
        if (!operands.empty() || file) {
            err << "kazane-chart: --batch reads its dates from standard input\n" << Usage;
            return 2;
        }
        return runBatch(in, out, err, BatchOptions{classical, options});
    }
    if (file) {
        if (!operands.empty()) {
            err << "kazane-chart: --file takes no DATE\n" << Usage;
            return 2;
        }
        if (detailGiven) {
            err << "kazane-chart: with --file the rows keep their own details; only --term-rule, --day-change and "
                   "--solar-time apply\n";
            return 2;
        }
        return runFile(*file, out, err, classical, csv, options.settings);
    }
    if (operands.empty() || operands.size() > 2) {
        err << Usage;
        return 2;
    }
    std::string error;
    const auto date = parseDate(operands[0], error);
    if (!date) {
        err << "kazane-chart: " << echoed(operands[0]) << ": " << error << "\n";
        return 1;
    }
    int hourIndex = 0;
    int clockMinute = -1;
    if (operands.size() == 2) {
        const auto hour = parseHour(operands[1], error, clockMinute);
        if (!hour) {
            err << "kazane-chart: " << echoed(operands[1]) << ": " << error << "\n";
            return 1;
        }
        hourIndex = *hour;
    }
    const BirthInput input = birthInput(*date, hourIndex, options.details, clockMinute);
    const DetailedChart chart = detailedChart(input, options.settings);
    if (!chart.error.empty()) {
        err << "kazane-chart: " << echoed(operands[0] + " " + operands[1]) << ": " << encodeUtf8(chart.error) << "\n";
        return 1;
    }
    if (luck) {
        luckRun.classical = classical;
        luckRun.csv = csv;
        return writeLuck(input, options.settings, luckRun,
                         operands.size() == 2 ? operands[0] + " " + operands[1] : operands[0], out, err);
    }
    if (csv)
        out << encodeUtf8(chartLine(input, chart.chart, classical));
    else
        writeGrid(out, *date, hourIndex, chart, classical);
    return 0;
}

}  // namespace

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = runMode(args, in, out, err);
    // Every mode: output that could not be written whole (a full disk, a closed pipe, /dev/full)
    // is a failure, whatever else went well.
    if (!out.flush()) {
        err << "kazane-chart: the output could not be written\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace kazane::cli
