// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of a birth's typed fields.
#include "birth/birth_parse.h"

#include "birth/birth_ranges.h"
#include "engine/ascii_forms.h"
#include "engine/notation.h"

namespace kazane {
namespace {

// The value of one to four ASCII digits; −1 for anything else.
int digitsValue(std::u16string_view text) {
    // At most four digits, so the value stays at or below 9999 and cannot overflow; an empty text
    // gives -1, not 0.
    if (text.empty() || text.size() > 4) return -1;
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "YYYY-MM-DD" in ASCII, a date the calendar has.
template <typename Char>
std::optional<CivilDate> dateOfDigits(std::basic_string_view<Char> text) {
    // The length and both dashes are checked before any digit is read, so the lambda only indexes
    // within the ten characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&text](std::size_t first, std::size_t count) {
        int value = 0;
        for (std::size_t at = first; at < first + count; ++at) {
            // A non-digit makes that field -1. A year of -1 is refused just below; a month or day
            // of -1 is left to isValidDate.
            if (text[at] < '0' || text[at] > '9') return -1;
            value = value * 10 + (text[at] - '0');
        }
        return value;
    };
    const CivilDate read{number(0, 4), number(5, 2), number(8, 2)};
    if (read.year < 0 || !isValidDate(read)) return std::nullopt;
    return read;
}

// Every reader below reads the plain form of what it was given.
std::u16string plain(std::u16string_view text) { return plainForm(text); }

}  // namespace

std::u16string plainForm(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    // U+2212 becomes '-' here rather than through asciiForm. The trimming below runs after this
    // mapping, so anything asciiForm turns into a space or tab is dropped too.
    for (const char16_t c : text) out.push_back(c == u'\u2212' ? u'-' : asciiForm(c));
    const auto isSpace = [](char16_t c) { return c == u' ' || c == u'\t'; };
    std::size_t first = 0;
    std::size_t last = out.size();
    while (first < last && isSpace(out[first])) ++first;
    while (last > first && isSpace(out[last - 1])) --last;
    return out.substr(first, last - first);
}

std::optional<CivilDate> parseDate(std::u16string_view text) {
    const std::u16string date = plain(text);
    return dateOfDigits(std::u16string_view(date));
}

std::optional<CivilDate> parseDate(std::string_view text) { return dateOfDigits(text); }

int parseClockText(std::u16string_view text) {
    const std::u16string clock = plain(text);
    const std::size_t colon = clock.find(u':');
    // The colon must sit at index 1 or 2 with exactly two characters after it. "7:05" has its
    // colon at 1 and size 4, so hour 7 and minute 5 give 425; "123:45" and "7:5" fail here.
    if (colon == std::u16string::npos || colon == 0 || colon > 2 || clock.size() - colon != 3) return -1;
    const int hour = digitsValue(std::u16string_view(clock).substr(0, colon));
    const int minute = digitsValue(std::u16string_view(clock).substr(colon + 1));
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return -1;
    return hour * 60 + minute;
}

std::optional<int> parseUtcOffsetText(std::u16string_view text) {
    const std::u16string offset = plain(text);
    // The sign is required. The size check keeps offset[0] in range and leaves at least one
    // character for the clock.
    if (offset.size() < 2 || (offset[0] != u'+' && offset[0] != u'-')) return std::nullopt;
    const int magnitude = parseClockText(std::u16string_view(offset).substr(1));
    // Example: "-5:30" gives magnitude 330 and returns -330. "+14:00" is 840 and passes; "+14:01"
    // is refused.
    if (magnitude < 0 || magnitude > LargestUtcOffsetMinutes) return std::nullopt;
    return offset[0] == u'-' ? -magnitude : magnitude;
}

std::optional<int> parseLongitudeText(std::u16string_view text) {
    const std::u16string typed = plain(text);
    std::u16string_view rest = typed;
    const bool negative = !rest.empty() && rest[0] == u'-';
    if (negative || (!rest.empty() && rest[0] == u'+')) rest.remove_prefix(1);
    const std::size_t point = rest.find(u'.');
    // With no point, substr(0, npos) takes the whole text as degrees. An empty part (".5" or "-")
    // gives -1 and is refused below.
    const int degrees = digitsValue(rest.substr(0, point));
    int hundredths = 0;
    if (point != std::u16string_view::npos) {
        const std::u16string_view fraction = rest.substr(point + 1);
        if (fraction.empty() || fraction.size() > 2) return std::nullopt;
        // One decimal counts tenths, so "135.5" gives 50 hundredths. A bad fraction gives -1 or
        // -10, and the next line catches both.
        hundredths = digitsValue(fraction) * (fraction.size() == 1 ? 10 : 1);
        if (hundredths < 0) return std::nullopt;
    }
    if (degrees < 0) return std::nullopt;
    const int value = degrees * 100 + hundredths;
    // "135.52" gives 13552. "180.01" gives 18001 and is refused, while "180.00" passes.
    if (value > LongestLongitudeHundredths) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace kazane
