// SPDX-License-Identifier: GPL-3.0-or-later
// What the page sends and gets back: JSON text in UTF-8. A request is read member by member; a
// member of the wrong type is a fault of the page (never of the user), answered as
// {"fault": why} in English for the page's developer. A birth comes as the page's fields hold it:
// the date as entered, the period or the clock time, the details as typed.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birth/birth_check.h"
#include "engine/birth.h"
#include "engine/conventions.h"
#include "engine/records.h"

namespace kazane::web {

using Json = nlohmann::json;

// A request's members read with the first fault kept: a member that is missing reads as the
// fallback, one of another type as the fallback too, with the fault noted.
class Request {
public:
    // The whole request; not a JSON object is a fault.
    explicit Request(std::string_view text);
    // A request the module made itself.
    explicit Request(Json json);
    // A member object of another request (the births "a" and "b"); a missing one reads as empty.
    Request(const Request& parent, const char* key);
    // An object of a member list ("persons"), `index` below count(key).
    Request(const Request& parent, const char* key, std::size_t index);

    // The length of a member list; 0 when there is none.
    std::size_t count(const char* key);

    bool has(const char* key) const;
    int integer(const char* key, int fallback, int least, int most);
    std::u16string text(const char* key);
    bool flag(const char* key);
    const Json& json() const { return json_; }

    void fail(std::string why);
    const std::string& fault() const { return *fault_; }
    bool failed() const { return !fault_->empty(); }

private:
    Json json_;
    std::string path_;  // "a." for a member object
    std::string ownFault_;
    std::string* fault_ = &ownFault_;
};

// The answer's text, or {"fault": …} when the request had one. Text that is not UTF-8 is
// replaced, so that an answer is always JSON.
std::string answer(const Json& value, const Request& request);

Json utf8(std::u16string_view text);
template <typename Texts>
Json utf8List(const Texts& texts) {
    Json list = Json::array();
    for (const auto& text : texts) list.push_back(utf8(text));
    return list;
}

// The conventions in force: the request's "conventions" object, KEY: WORD for the rows of the
// table ("term-rule": "time"); the rows not named keep their defaults.
ChartSettings readSettings(Request& request);

// A birth as the page's fields hold it:
//   "date": "YYYY-MM-DD" (full-width digits read as ASCII), "era": the era it was entered in
//   (明治 … 令和; 西暦 or none for a western year), "period": 0-13, "time": "HH:MM" as typed,
//   "sex": "m" or "f", "place": a prefecture's name, "lon": degrees as typed, "utc": ±HH:MM as
//   typed, "pass": 1 or 2, "name".
struct PageBirth {
    Birth birth;       // the date, the period and the era; the details once checked
    BirthEntry entry;  // the date and the details as typed, for the one birth check
    std::u16string name;
    // A sex, a place or a pass that names none (a link typed by hand): worded as a file's field.
    std::optional<ReadNotice> unreadable;
};
PageBirth readBirth(Request& request);

// The birth check's verdict on a typed birth, as the details dialog gives it: refused with the
// message of its first problem, and the field that problem names ("clock", "lon", "utc" or
// "date"); or accepted, with the row the window would then hold.
struct CheckedBirth {
    bool accepted = false;
    std::u16string message;
    std::string field;
    bool passUnanswered = false;  // the clock time came twice and no pass was given
    BirthInput row;
};
CheckedBirth checkPageBirth(const PageBirth& birth);

// The refusal of a checked birth as JSON: "accepted": false, "message", "field".
Json refusalJson(const CheckedBirth& checked);

}  // namespace kazane::web
