// SPDX-License-Identifier: GPL-3.0-or-later
// The calls of the web edition's module: each takes a request as JSON text and answers with JSON
// text, both UTF-8. These few functions are the page's only way into the engine, the birth
// check, the readings and the chart-file reader and writer; exports.cpp hands them to JavaScript.
#pragma once

#include <string>
#include <string_view>

namespace kazane::web {

// The lists the page offers and the words it shows around them: the eras with their years, the
// periods, the prefectures, the conventions with their choices, the grid's headings.
std::string tablesCall();

// One birth ("birth") under the conventions in the notation ("classical"): the birth check's
// verdict, or the grid's sixteen cells, the notices and every cell's 根拠.
std::string chartCall(std::string_view request);

// The full chart (命式の詳細) of a birth, with a second birth ("with") the relations between them.
std::string fullCall(std::string_view request);

// The luck pillars (大運), the 年運 of a span of years and the 月運 of a year, as the luck reading
// shows them; today's date ("today") is the page's.
std::string luckCall(std::string_view request);

// A month of the 万年暦 ("month": "YYYY-MM"), with a birth the 日運 of each day.
std::string monthCall(std::string_view request);

// The dates (and periods) that give a set of pillars, or why none can.
std::string findCall(std::string_view request);

// The texts of the readings of one or two births, for today's date ("today").
std::string readingsCall(std::string_view request);

// `kazane-chart --batch` on a block of whole lines (`lines`, each ending in LF but perhaps the
// last), the first numbered "firstLine", under "classical" and the conventions: what kazane-chart
// writes for them, the chart-file lines of the good lines on "out" and a message for each bad
// line on "err".
std::string batchCall(std::string_view request, std::string_view lines);

// What batchCall's "out" would hold for a line of every day from "from" to "to" (YYYY-MM-DD),
// the n-th day's line "DATE n % 14" (the period cycling through 0-13), under "classical" and the
// conventions, without the lines themselves: their number ("lines"), their length in bytes
// ("bytes") and a checksum of their bytes ("fnv1a": FNV-1a of 32 bits over each line taken four
// bytes at a time, little-endian, its last four padded with zero bytes). The module's speed
// measured without the cost of handing the lines to JavaScript.
std::string batchRangeCall(std::string_view request);

// The persons of a chart file (`bytes` as read, in any encoding the desktop reads), a person a
// line as the person book's import takes them: on "persons" each with its "birth" as the page's
// fields hold it, its "book" fields (furigana, group, memo) and the birth line it is "shown" by;
// on "problems" each line not read whole, by its number, in the desktop's words, and whether its
// person was added all the same; the desktop's "summary". A line of the same name and birth as
// one of the "known" births (those of the page's list, as its fields hold them) or as an earlier
// line is not added again. A file that is no text: "read" false and the desktop's "message".
std::string readFileCall(std::string_view request, std::string_view bytes);

// The chart file of "persons" (each a "birth" and its "book" fields) as the person book's export
// writes it, under the conventions and in the notation: UTF-8 with a byte order mark, a line a
// person, CR LF; its bytes on "bytes" in base64. A birth the check refuses is left out and named
// on "refused" by its place in the list, with the check's message.
std::string writeFileCall(std::string_view request);

}  // namespace kazane::web
