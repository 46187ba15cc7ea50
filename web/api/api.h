// SPDX-License-Identifier: GPL-3.0-or-later
// The calls of the web edition's module: each takes a request as JSON text and answers with JSON
// text, both UTF-8. These few functions are the page's only way into the engine, the birth
// check, the readings and the chart-file writer; exports.cpp hands them to JavaScript.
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

}  // namespace kazane::web
