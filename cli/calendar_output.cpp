// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar of a month and the dates of a set of pillars, as kazane-chart writes them.
#include "cli/calendar_output.h"

#include "chartfile/chart_line.h"
#include "chartfile/utf8.h"
#include "engine/birth_chart.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "texts/pillar_search_text.h"

namespace kazane::cli {
namespace {

// The grid's cells are this many terminal columns wide; a kanji takes two.
constexpr std::size_t CellColumns = 8;

// A stem in either notation: 甲 … 癸 or 木 ㊍ 火 … ㊌.
Stem stemOfCharacter(char16_t character) {
    for (int stem = 0; stem < StemCount; ++stem) {
        const auto at = static_cast<std::size_t>(stem);
        if (StemNames[at].front() == character || StemElementMarks[at].front() == character) return stem;
    }
    return -1;
}

Branch branchOfCharacter(char16_t character) {
    for (int branch = 0; branch < BranchCount; ++branch)
        if (BranchNames[static_cast<std::size_t>(branch)].front() == character) return branch;
    return -1;
}

std::u16string ganzhiOf(const Pillar& pillar, bool classical) {
    return ganzhiText(pillar.stem, pillar.branch, classical);
}

// 立春 2月4日 17:27
std::u16string termText(int termMonth, int day, int minuteOfDay) {
    return std::u16string(MonthTermNames[static_cast<std::size_t>(termMonth - 1)]) + u" " + decimalText(termMonth) +
           u"月" + decimalText(day) + u"日 " + clockFieldText(minuteOfDay);
}

// Terminal columns: two for every character beyond ASCII, which here are all kanji and the
// circled element marks.
std::size_t columnsOf(std::u16string_view text) {
    std::size_t columns = 0;
    for (const char16_t character : text) columns += character < 0x80 ? 1 : 2;
    return columns;
}

// `text` in a cell, `lead` columns from its left edge.
std::u16string cell(std::u16string_view text, std::size_t lead) {
    std::u16string padded(lead, u' ');
    padded += text;
    const std::size_t used = lead + columnsOf(text);
    if (used < CellColumns) padded.append(CellColumns - used, u' ');
    return padded;
}

void appendLine(std::u16string& out, std::u16string line) {
    while (!line.empty() && line.back() == u' ') line.pop_back();
    out += line;
    out += u'\n';
}

// " 1日～ 3日"
std::u16string daySpanText(int first, int last) {
    auto day = [](int value) { return (value < 10 ? u" " : u"") + decimalText(value) + u"日"; };
    return day(first) + u"～" + day(last);
}

}  // namespace

int parsePillar(std::string_view typed) {
    const std::u16string text = decodeUtf8(typed);
    if (text.size() != 2) return -1;
    return sexagenaryIndex(stemOfCharacter(text[0]), branchOfCharacter(text[1]));
}

std::string calendarCsv(const AlmanacMonth& month, bool classical) {
    std::u16string out;
    for (const AlmanacDay& day : month.days) {
        out += dateText(day.date) + u",";
        out += WeekdayNames[static_cast<std::size_t>(day.weekday)];
        for (const Pillar* pillar : {&day.pillars.year, &day.pillars.month, &day.pillars.day})
            out += u"," + ganzhiOf(*pillar, classical);
        out += u",";
        if (day.termMonth > 0) {
            out += MonthTermNames[static_cast<std::size_t>(day.termMonth - 1)];
            out += u"," + clockFieldText(day.termMinute);
        } else {
            out += u",";
        }
        out += u"\r\n";
    }
    return encodeUtf8(out);
}

std::string calendarText(const AlmanacMonth& month, bool classical) {
    std::u16string out;
    appendLine(out, decimalText(month.year) + u"年" + decimalText(month.month) + u"月");

    // One line for each run of days under one year and month pillar.
    const std::vector<AlmanacDay>& days = month.days;
    for (const AlmanacSpan& span : almanacSpans(month)) {
        const FourPillars& pillars = days[static_cast<std::size_t>(span.firstDay - 1)].pillars;
        std::u16string line = daySpanText(span.firstDay, span.lastDay) + u"  " + ganzhiOf(pillars.year, classical) +
                              u"年 " + ganzhiOf(pillars.month, classical) + u"月";
        if (span.opensSolarMonth)
            line += u"  " + termText(month.opening.date.month, month.opening.date.day, month.opening.minuteOfDay);
        appendLine(out, line);
    }

    std::u16string heading;
    for (const std::u16string_view name : WeekdayNames) heading += cell(name, 3);
    appendLine(out, heading);
    // Weeks from Sunday: the day's number, its day pillar, and the 節 where one falls.
    std::size_t at = 0;
    while (at < days.size()) {
        std::u16string numbers, pillars, terms;
        for (int weekday = 0; weekday < WeekdayCount; ++weekday) {
            if (at >= days.size() || days[at].weekday != weekday) {
                numbers += cell(u"", 0);
                pillars += cell(u"", 0);
                terms += cell(u"", 0);
                continue;
            }
            const AlmanacDay& day = days[at++];
            numbers += cell(decimalText(day.date.day), day.date.day < 10 ? 3 : 2);
            pillars += cell(ganzhiOf(day.pillars.day, classical), 2);
            terms += cell(day.termMonth > 0 ? MonthTermNames[static_cast<std::size_t>(day.termMonth - 1)] : u"", 2);
        }
        appendLine(out, numbers);
        appendLine(out, pillars);
        if (terms.find_first_not_of(u' ') != std::u16string::npos) appendLine(out, terms);
    }
    return encodeUtf8(out);
}

std::string findCsv(const std::vector<PillarMatch>& matches) {
    std::u16string out;
    for (const PillarMatch& match : matches) {
        out += dateText(match.date) + u",";
        if (match.hourIndex > 0) out += decimalText(match.hourIndex);
        out += u"\r\n";
    }
    return encodeUtf8(out);
}

std::string findText(const std::vector<PillarMatch>& matches) {
    std::u16string out;
    for (const PillarMatch& match : matches) appendLine(out, foundMatchText(match));
    return encodeUtf8(out);
}

}  // namespace kazane::cli
