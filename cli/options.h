// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart's command line: the options every command shares (the notation, the birth
// details and the settings), the DATE and HOUR operands, and the birth they make through the
// one birth check.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birth/birth_check.h"
#include "cli/luck_cli.h"
#include "engine/civil_date.h"
#include "engine/records.h"
#include "messages/message_catalogue.h"

namespace kazane::cli {

// The birth check's reason for a problem, in the language of the messages. The field it quotes
// is echoed as any input is (terminal_text.h): control characters as escapes, cut after
// EchoedCharacters characters.
std::string birthReason(BirthProblem problem, const BirthEntry& entry);
// The reason a reader dropped a detail (readNoticeMessage), its field echoed the same way.
std::string noticeReason(const ReadNotice& notice);
// A detail field as a reason quotes it: a clock time of ten thousand digits, or one holding the
// escape that retitles a terminal, is shown as its start, made safe.
std::u16string echoedField(std::u16string_view field);
// The reason the engine gives no chart for a birth the check let through: its one refusal is a
// clock time that never existed (the start of summer time), worded as the check words it.
std::string chartRefusal(const BirthInput& input);

// "YYYY-MM-DD" naming a real Gregorian date in 1600..2199; the error says what is wrong.
std::optional<CivilDate> parseDate(std::string_view text, std::string& error);

// An hour index "0".."13" or a clock time "HH:MM", mapped the way the hour list reads.
std::optional<int> parseHour(std::string_view text, std::string& error);

// The same, and the clock time's minutes since midnight in `clockMinute` (−1 for an index).
std::optional<int> parseHour(std::string_view text, std::string& error, int& clockMinute);

// The row of a birth typed as a western date: the date, the hour index and the birth's details,
// the year entered as 西暦.
BirthInput birthInput(const CivilDate& date, int hourIndex, const BirthDetails& details = {});

// What the options give every chart of the run.
struct ChartOptions {
    BirthEntry details;  // sex, place, longitude, offset, summer-time pass; no date, no clock time
    ChartSettings settings;
};

// What a refusal of "DATE [HOUR]" names: one operand, or the birth as a whole.
enum class RefusedPart { Date, Hour, Birth };

// The birth of "DATE [HOUR]" with the options' details, through the birth check; nothing, and
// the reason in `error`, when the operands or the details cannot be used.
std::optional<BirthInput> birthOfOperands(std::string_view date, std::string_view hour, const ChartOptions& options,
                                          std::string& error, RefusedPart& refused);

// One option that takes a value, as --name=value or --name value, at args[i]. Returns 0 when it
// is not that option, 1 when the value was taken (i then at the value), −1 when it is missing.
int optionValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value);

// The option of a convention that a chart takes (--term-rule=day …, from the table of
// conventions; the luck's own aside) at args[i] into `settings`. Returns 0 when it is none of
// them, 1 when it was taken (i then at its value), −1 with the reason in `error` when its value
// is missing or wrong.
int settingOption(const std::vector<std::string>& args, std::size_t& i, ChartSettings& settings, std::string& error);

// Parses the whole of `text` as a non-negative decimal of `minDigits` to `maxDigits` digits.
std::optional<int> wholeNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits);

// An operand or an option's value as the birth's reader reads typed text: full-width digits,
// colon, hyphen and signs as ASCII, the blanks around it dropped. Plain ASCII comes back as it is.
std::string plainOperand(std::string_view typed);

// The command line of a chart command, read.
struct CommandLine {
    bool classical = false;
    bool csv = false;
    bool batch = false;
    std::optional<std::string> file;
    std::vector<std::string> operands;
    ChartOptions options;
    bool detailGiven = false;  // a birth detail, not only settings
    LuckRun luck;
    bool luckOptionGiven = false;
    std::optional<std::string> with;  // full --with: the second birth, "YYYY-MM-DD[/HH:MM]"
};

// Reads args[first…] into `line`. Returns −1 when the command goes on; otherwise the exit status
// after --help or --version (0) or a message on bad arguments (2).
int readCommandLine(const std::vector<std::string>& args, std::size_t first, CommandLine& line, std::ostream& out,
                    std::ostream& err);

}  // namespace kazane::cli
