// SPDX-License-Identifier: GPL-3.0-or-later
// kazane-chart's command line: shared options, operands and the birth they make.
#include "cli/options.h"

#include <ostream>

#include "birth/birth_parse.h"
#include "birth/row_chart.h"
#include "chartfile/utf8.h"
#include "cli/help_text.h"
#include "cli/terminal_text.h"
#include "kazane_version.h"

namespace kazane::cli {
namespace {

// Returns true for empty text; any byte of 0x80 or above means the text holds UTF-8 beyond ASCII,
// which callers use to skip decoding and copying.
bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Takes one detail option into `details`; the error names what is wrong. A detail's form is
// judged by the birth check's own readers and words.
bool takeOption(std::string_view name, const std::string& value, BirthEntry& d, std::string& error) {
    // The caller passes an empty `error`, since the result is only whether `error` is still empty
    // afterwards; a name not matched here leaves `details` and `error` untouched.
    if (name == "--sex") {
        if (value == "m")
            d.sex = 0;
        else if (value == "f")
            d.sex = 1;
        else
            error = text("expected m or f");
    } else if (name == "--place") {
        // The value is decoded from UTF-8 first, so a prefecture typed in kanji is matched as
        // UTF-16; a negative index means no match.
        d.prefecture = findPrefecture(decodeUtf8(value));
        if (d.prefecture < 0) error = text("not a prefecture (北海道 ... 沖縄県)");
    } else if (name == "--longitude") {
        d.longitude = decodeUtf8(value);
        // An empty value is refused here as well as one the longitude reader cannot read.
        if (d.longitude.empty() || !parseLongitudeText(d.longitude))
            error = birthReason(BirthProblem::LongitudeUnreadable, d);
    } else if (name == "--utc-offset") {
        d.utcOffset = decodeUtf8(value);
        if (!parseUtcOffsetText(d.utcOffset)) error = birthReason(BirthProblem::OffsetUnreadable, d);
    } else if (name == "--dst") {
        // The character is stored as the number 1 or 2, not as text.
        if (value == "1" || value == "2")
            d.repeatedHourPass = value[0] - '0';
        else
            error = text("expected 1 or 2");
    }
    return error.empty();
}

// readCommandLine tries these in this order; the first whose name matches takes the argument and
// passes its value to takeOption.
constexpr std::string_view DetailOptions[] = {"--sex", "--place", "--longitude", "--utc-offset", "--dst"};

// The words of a convention's choices as an error lists them: "day or time", "none, mean or true".
std::string expectedWords(const Convention& convention) {
    // `choices` must not be empty, as back() is read. For the choices none, mean, true the loop
    // joins all but the last into "none, mean", and the message adds "or true".
    std::string words;
    for (std::size_t i = 0; i + 1 < convention.choices.size(); ++i)
        words += (i > 0 ? ", " : "") + std::string(convention.choices[i].word);
    return text("expected {1} or {2}", {words, convention.choices.back().word});
}

// A convention's option at args[i], --key=word or --key word, the luck's own among them only
// `withLuck`: 0 when it is none, 1 when taken into `settings` (`taken` then names its row), −1
// with the reason in `error`.
int conventionOption(const std::vector<std::string>& args, std::size_t& i, ChartSettings& settings, bool withLuck,
                     const Convention*& taken, std::string& error) {
    // The first convention in the table whose key matches wins. found < 0 means the option came
    // last with no value, so choice stays −1 and the error says the value is missing rather than
    // listing words.
    for (const Convention& convention : Conventions) {
        if (convention.scope == ConventionScope::Luck && !withLuck) continue;
        std::string value;
        const int found = optionValue(args, i, "--" + std::string(convention.key), value);
        if (found == 0) continue;
        const int choice = found < 0 ? -1 : choiceOfWord(convention, value);
        if (choice < 0) {
            error = found < 0 ? text("a value is missing") : expectedWords(convention);
            return -1;
        }
        // On success `i` may already stand on the value's own argument, as optionValue moved it
        // for the "--key word" form.
        convention.choose(settings, choice);
        taken = &convention;
        return 1;
    }
    return 0;
}

}  // namespace

// terminalText works on UTF-8 bytes, so the field goes through UTF-8 and back; the result keeps at
// most EchoedCharacters characters with control characters escaped.
std::u16string echoedField(std::u16string_view field) {
    return decodeUtf8(terminalText(encodeUtf8(field), EchoedCharacters));
}

std::string birthReason(BirthProblem problem, const BirthEntry& entry) {
    // A copy is escaped so the caller's entry keeps the text as typed; only the clock, longitude
    // and offset fields are free text a user types.
    BirthEntry shown = entry;
    for (std::u16string* field : {&shown.clock, &shown.longitude, &shown.utcOffset}) *field = echoedField(*field);
    return encodeUtf8(birthProblemMessage(problem, shown, messageLanguage()));
}

std::string noticeReason(const ReadNotice& notice) {
    ReadNotice shown = notice;
    // Only the field is escaped; the rest of the notice is passed on unchanged.
    shown.field = echoedField(notice.field);
    return encodeUtf8(readNoticeMessage(shown, messageLanguage()));
}

std::string chartRefusal(const BirthInput& input) {
    // The reason is always SkippedHour, worded from the birth's own details.
    return birthReason(BirthProblem::SkippedHour, birthEntryOf(input.birth));
}

// `arg` is bound before conventionOption can move `i`, so the prefix names the option itself:
// "--term-rule=xyz" gives "--term-rule: expected day or time", and "--term-rule xyz" keeps the
// whole "--term-rule" since find returns npos. Luck conventions are not looked for here.
int settingOption(const std::vector<std::string>& args, std::size_t& i, ChartSettings& settings, std::string& error) {
    const std::string& arg = args[i];
    const Convention* taken = nullptr;
    const int found = conventionOption(args, i, settings, false, taken, error);
    if (found < 0) error = arg.substr(0, arg.find('=')) + ": " + error;
    return found;
}

// The digit count is checked before any digit is read, so leading zeros count: "07" with 1 to 2
// digits gives 7, "007" is refused.
std::optional<int> wholeNumber(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// ASCII input is returned unchanged, without normalising it; only other text goes through
// plainForm.
std::string plainOperand(std::string_view typed) {
    return isAscii(typed) ? std::string(typed) : encodeUtf8(plainForm(decodeUtf8(typed)));
}

std::optional<CivilDate> parseDate(std::string_view operand, std::string& error) {
    // The bytes as they are first (a batch line's date is ASCII); full-width digits as UTF-16.
    std::optional<CivilDate> read = kazane::parseDate(operand);
    // The UTF-16 reading is tried only when the bytes hold non-ASCII, so a plain ASCII failure is
    // not read twice.
    if (!read && !isAscii(operand)) read = kazane::parseDate(decodeUtf8(operand));
    if (!read) {
        // A well-formed operand of a day the calendar lacks is no such date.
        const bool shaped = operand.size() == 10 && operand[4] == '-' && operand[7] == '-' &&
                            wholeNumber(operand.substr(0, 4), 4, 4) && wholeNumber(operand.substr(5, 2), 2, 2) &&
                            wholeNumber(operand.substr(8, 2), 2, 2);
        error = shaped ? text("no such date") : text("expected a date as YYYY-MM-DD");
        return std::nullopt;
    }
    // The year range is checked only after a real date was read, so an out-of-range year gets its
    // own message.
    if (read->year < FirstInputYear || read->year > LastInputYear) {
        error = text("the year must lie between {1} and {2}",
                     {std::to_string(FirstInputYear), std::to_string(LastInputYear)});
        return std::nullopt;
    }
    return read;
}

std::optional<int> parseHour(std::string_view text, std::string& error) {
    // The clock minute is dropped; only the index is returned.
    int clockMinute = -1;
    return parseHour(text, error, clockMinute);
}

std::optional<int> parseHour(std::string_view operand, std::string& error, int& clockMinute) {
    // Reset first, so an index or any failure leaves −1 for the caller.
    clockMinute = -1;
    // An index typed in full-width digits reads as one; an ASCII operand (a batch line's) is not copied.
    const bool ascii = isAscii(operand);
    // `typedPlain` owns the bytes `plain` views when the operand is not ASCII; `plain` must not
    // outlive it.
    const std::string typedPlain = ascii ? std::string() : plainOperand(operand);
    const std::string_view plain = ascii ? operand : std::string_view(typedPlain);
    // Without a colon the operand is read as an index of one or two digits, e.g. full-width "１３"
    // becomes "13" and then 13; a normalised form still holding non-ASCII falls through to the
    // clock reader.
    if ((ascii || isAscii(plain)) && plain.find(':') == std::string_view::npos) {
        const auto index = wholeNumber(plain, 1, 2);
        if (!index || *index >= HourChoiceCount) {
            error = text("the hour must be an index 0-13 or a time HH:MM");
            return std::nullopt;
        }
        return *index;
    }
    // H:MM or HH:MM, as the chart file holds a clock time; one that does not read is named in the
    // birth check's words.
    const std::u16string typed = decodeUtf8(operand);
    clockMinute = parseClockText(typed);
    if (clockMinute < 0) {
        BirthEntry entry;
        entry.clock = typed;
        // Only text holding a colon after normalising gets the birth check's clock reason;
        // something like "abc" gets the general hour message.
        error = plainForm(typed).find(u':') != std::u16string::npos
                    ? birthReason(BirthProblem::ClockUnreadable, entry)
                    : text("the hour must be an index 0-13 or a time HH:MM");
        return std::nullopt;
    }
    // 0:00-0:59 is the early 子 period, then two hours a period, 23:00-23:59 the late 子.
    return hourIndexOfMinute(clockMinute);
}

BirthInput birthInput(const CivilDate& date, int hourIndex, const BirthDetails& details) {
    // The year is entered as 西暦, so the era comes from westernEra of the year itself.
    return {{}, {date.year, date.month, date.day, hourIndex, details, westernEra(date.year)}, {}};
}

std::optional<BirthInput> birthOfOperands(std::string_view date, std::string_view hour, const ChartOptions& options,
                                          std::string& error, RefusedPart& refused) {
    // `refused` is set before each step, so on failure it names the part that stopped the birth:
    // the date, the hour, or the birth as a whole.
    refused = RefusedPart::Date;
    const std::optional<CivilDate> day = parseDate(date, error);
    if (!day) return std::nullopt;
    refused = RefusedPart::Hour;
    int clockMinute = -1;
    // An empty HOUR reads as index 0.
    const std::optional<int> hourIndex = hour.empty() ? std::optional<int>(0) : parseHour(hour, error, clockMinute);
    if (!hourIndex) return std::nullopt;
    refused = RefusedPart::Birth;
    // The common batch line, a date and a period without details, has nothing to check.
    if (clockMinute < 0 && options.details.sex < 0 && options.details.prefecture < 0 &&
        options.details.longitude.empty() && options.details.utcOffset.empty())
        return birthInput(*day, *hourIndex);
    BirthEntry entry = options.details;
    entry.date = *day;
    entry.hourIndex = *hourIndex;
    // A clock time is handed to the check as field text, so it is judged there with the details.
    if (clockMinute >= 0) entry.clock = clockFieldText(clockMinute);
    const BirthVerdict verdict = checkBirth(entry);
    if (!verdict.accepted()) {
        // Only the first problem the check lists is reported.
        error = birthReason(verdict.problems.front(), entry);
        return std::nullopt;
    }
    // The check's hour index and details are used, not the ones typed, so the chart gets what the
    // check settled.
    return birthInput(*day, verdict.hourIndex, verdict.details);
}

// The "=" after the name is required, so "--withx" is not "--with"; "--years=" yields an empty
// value and returns 1.
int optionValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        // A bare name as the last argument has no value to take.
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

// Each argument is tried in a fixed order (the year span, the conventions, --with, the birth
// details, the flags, then the unknown-option test) and the first match takes it; anything else is
// an operand.
int readCommandLine(const std::vector<std::string>& args, std::size_t first, CommandLine& line, std::ostream& out,
                    std::ostream& err) {
    bool placeGiven = false;
    bool longitudeGiven = false;
    bool offsetGiven = false;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool taken = false;
        // parseYearSpan writes its own reason into `error`; any message stops the run with status
        // 2.
        if (std::string value; const int found = optionValue(args, i, "--years", value)) {
            std::string error = found < 0 ? text("a value is missing") : "";
            if (error.empty()) parseYearSpan(value, line.luck, error);
            if (!error.empty()) {
                err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
                return 2;
            }
            line.luckOptionGiven = true;
            continue;
        }
        {
            std::string error;
            const Convention* convention = nullptr;
            const int found = conventionOption(args, i, line.options.settings, true, convention, error);
            if (found < 0) {
                err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
                return 2;
            }
            if (found > 0) {
                // Only a convention whose scope is the luck marks the luck as asked for; the
                // others only set the chart settings.
                line.luckOptionGiven = line.luckOptionGiven || convention->scope == ConventionScope::Luck;
                continue;
            }
        }
        if (std::string value; const int found = optionValue(args, i, "--with", value)) {
            // One second birth: a second --with would silently win over the first.
            const char* error = found < 0 ? text("a value is missing") : line.with ? text("given twice") : nullptr;
            if (error) {
                err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
                return 2;
            }
            line.with = value;
            continue;
        }
        for (const std::string_view name : DetailOptions) {
            std::string value;
            const int found = optionValue(args, i, name, value);
            if (found == 0) continue;
            std::string error = found < 0 ? text("a value is missing") : "";
            if (error.empty()) takeOption(name, value, line.options.details, error);
            if (!error.empty()) {
                err << "kazane-chart: " << echoed(arg) << ": " << error << "\n";
                return 2;
            }
            line.detailGiven = true;
            // These flags feed the combined test after the loop, which needs every detail option
            // seen first, whatever their order.
            placeGiven = placeGiven || name == "--place";
            longitudeGiven = longitudeGiven || name == "--longitude";
            offsetGiven = offsetGiven || name == "--utc-offset";
            taken = true;
            break;
        }
        if (taken) continue;
        if (arg == "--classical")
            line.classical = true;
        else if (arg == "--file" && i + 1 < args.size() && !line.file)
            line.file = args[++i];
        else if (arg == "--csv")
            line.csv = true;
        else if (arg == "--batch")
            line.batch = true;
        else if (arg == "--help" || arg == "-h") {
            // Help and version end the run at once, leaving later arguments unread.
            out << text(Usage) << helpDetails();
            return 0;
        } else if (arg == "--version") {
            out << "kazane-chart " << KazaneVersion << "\n";
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9')) {
            err << "kazane-chart: " << text("unknown option {1}", {echoed(arg)}) << "\n" << text(Usage);
            return 2;
        } else {
            line.operands.push_back(arg);
        }
    }
    // The details together, judged as the birth check judges them.
    const BirthProblem together =
        placeGiven && longitudeGiven ? BirthProblem::PlaceAndLongitude : BirthProblem::OffsetWithoutLongitude;
    // A place together with a longitude is refused; an offset without a longitude is refused
    // unless it equals JapanUtcOffsetMinutes.
    if ((placeGiven && longitudeGiven) ||
        (offsetGiven && !longitudeGiven &&
         parseUtcOffsetText(line.options.details.utcOffset) != JapanUtcOffsetMinutes)) {
        err << "kazane-chart: " << birthReason(together, line.options.details) << "\n";
        return 2;
    }
    // −1 tells the command to go on with `line` as read.
    return -1;
}

}  // namespace kazane::cli
