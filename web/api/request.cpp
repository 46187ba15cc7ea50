// SPDX-License-Identifier: GPL-3.0-or-later
// Requests read, answers written, and a birth from the page's fields through the birth check.
#include "web/api/request.h"

#include "birth/birth_parse.h"
#include "chartfile/utf8.h"

namespace kazane::web {

// Parsing runs with exceptions off, so text that is not JSON gives a discarded value rather than a
// throw. That value is not an object either, so it is noted as a fault and replaced by an empty
// object, and every later read returns its fallback.
Request::Request(std::string_view text) : json_(Json::parse(text, nullptr, false)) {
    if (!json_.is_object()) {
        fail("the request is not a JSON object");
        json_ = Json::object();
    }
}

// The same rule holds for JSON the module built itself, such as the fields readFileCall builds for
// a person and reads back through the birth check.
Request::Request(Json json) : json_(std::move(json)) {
    if (!json_.is_object()) {
        fail("the request is not a JSON object");
        json_ = Json::object();
    }
}

// path_ grows to "persons[2]." so that a fault names where it arose. fault_ points at the parent's
// slot, so the first fault anywhere below the root is the one the root reports; the parent must
// therefore outlive the child.
Request::Request(const Request& parent, const char* key, std::size_t index)
    : path_(parent.path_ + key + "[" + std::to_string(index) + "].") {
    fault_ = parent.fault_;
    // A missing list, or an index past its end, leaves json_ empty with no fault. Only an element
    // that is present but is not an object is a fault.
    if (const auto member = parent.json_.find(key);
        member != parent.json_.end() && member->is_array() && index < member->size()) {
        if ((*member)[index].is_object())
            json_ = (*member)[index];
        else
            fail("expected an object");
    }
    // When nothing was assigned, json_ is still its default null, and this turns it into an empty
    // object so that reads give fallbacks.
    if (!json_.is_object()) json_ = Json::object();
}

std::size_t Request::count(const char* key) {
    const auto member = json_.find(key);
    // A null list counts as absent, the same as a missing key.
    if (member == json_.end() || member->is_null()) return 0;
    if (!member->is_array()) {
        fail(std::string(key) + ": expected a list");
        return 0;
    }
    return member->size();
}

Request::Request(const Request& parent, const char* key) : path_(parent.path_ + key + ".") {
    fault_ = parent.fault_;
    // A missing member reads as an empty object without a fault, while a member of any other type
    // is a fault.
    if (const auto member = parent.json_.find(key); member != parent.json_.end()) {
        if (member->is_object())
            json_ = *member;
        else
            fail("expected an object");
    }
    if (!json_.is_object()) json_ = Json::object();
}

bool Request::has(const char* key) const { return json_.contains(key); }

int Request::integer(const char* key, int fallback, int least, int most) {
    const auto member = json_.find(key);
    if (member == json_.end() || member->is_null()) return fallback;
    if (!member->is_number_integer()) {
        fail(std::string(key) + ": expected a whole number");
        return fallback;
    }
    // The range is checked on the long long before narrowing, so 5000000000 for "period" fails as
    // "expected 0 to 13" instead of wrapping. A number written as 3.0 is not an integer and fails
    // too.
    const auto value = member->get<long long>();
    if (value < least || value > most) {
        fail(std::string(key) + ": expected " + std::to_string(least) + " to " + std::to_string(most));
        return fallback;
    }
    return static_cast<int>(value);
}

std::u16string Request::text(const char* key) {
    const auto member = json_.find(key);
    if (member == json_.end() || member->is_null()) return {};
    if (!member->is_string()) {
        fail(std::string(key) + ": expected a string");
        return {};
    }
    // JSON strings are UTF-8 and are decoded to the UTF-16 the engine uses.
    return decodeUtf8(member->get_ref<const std::string&>());
}

bool Request::flag(const char* key) {
    const auto member = json_.find(key);
    if (member == json_.end() || member->is_null()) return false;
    if (!member->is_boolean()) {
        fail(std::string(key) + ": expected true or false");
        return false;
    }
    return member->get<bool>();
}

void Request::fail(std::string why) {
    // Only the first fault is kept, so the answer names the earliest wrong member.
    if (fault_->empty()) *fault_ = path_ + why;
}

std::string answer(const Json& value, const Request& request) {
    // A fault replaces the whole answer. The dump is compact, keeps non-ASCII as is, and replaces
    // invalid UTF-8 rather than throwing.
    const Json& shown = request.failed() ? Json{{"fault", request.fault()}} : value;
    return shown.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json utf8(std::u16string_view text) { return encodeUtf8(text); }

ChartSettings readSettings(Request& request) {
    ChartSettings settings;
    const auto conventions = request.json().find("conventions");
    if (conventions == request.json().end() || conventions->is_null()) return settings;
    if (!conventions->is_object()) {
        request.fail("conventions: expected an object of KEY: WORD");
        return settings;
    }
    // The loop goes on past a bad entry, so {"term-rule": "time", "x": "y"} still applies
    // term-rule while faulting on x. A word that is not a string gives choice -1.
    for (const auto& [key, word] : conventions->items()) {
        const Convention* convention = findConvention(key);
        const int choice =
            convention && word.is_string() ? choiceOfWord(*convention, word.get_ref<const std::string&>()) : -1;
        if (choice < 0) {
            request.fail("conventions: " + key + ": no such convention or choice");
            continue;
        }
        convention->choose(settings, choice);
    }
    return settings;
}

namespace {

// The era a year was entered in: a Japanese era's name holding the year, or 西暦.
EnteredEra enteredEra(std::u16string_view name, int year) {
    // Only the table below FirstCenturyEra is searched, and the year within the era is counted
    // from 1: with baseYear 1989, year 2019 gives 31. Any other name, empty included, is taken as
    // western.
    for (int index = 0; index < FirstCenturyEra; ++index) {
        const Era& era = EraTable[static_cast<std::size_t>(index)];
        if (era.name == name) return {std::u16string(name), year - era.baseYear + 1};
    }
    return westernEra(year);
}

}  // namespace

PageBirth readBirth(Request& request) {
    PageBirth page;
    // An unreadable date becomes a default CivilDate, which the birth check then refuses. It is
    // the user's input, so it is not a fault.
    const std::optional<CivilDate> date = parseDate(plainForm(request.text("date")));
    page.entry.date = date.value_or(CivilDate{});
    page.entry.hourIndex = request.integer("period", 0, 0, HourChoiceCount - 1);
    page.entry.clock = request.text("time");
    page.entry.longitude = request.text("lon");
    page.entry.utcOffset = request.text("utc");
    page.name = request.text("name");

    // The choices: a link typed by hand may name none, which is dropped with a notice as a
    // file's field is.
    const auto unreadable = [&page](BirthProblem problem, std::u16string field) {
        // Only the first unreadable choice is kept.
        if (!page.unreadable) page.unreadable = ReadNotice{problem, std::move(field), page.entry.date, 0};
    };
    // An empty sex leaves the entry unset. Any other word is a notice, not a fault, and the birth
    // is still read.
    if (const std::u16string sex = request.text("sex"); !sex.empty()) {
        if (sex == u"m" || sex == u"男")
            page.entry.sex = 0;
        else if (sex == u"f" || sex == u"女")
            page.entry.sex = 1;
        else
            unreadable(BirthProblem::SexUnreadable, sex);
    }
    if (const std::u16string place = request.text("place"); !place.empty()) {
        page.entry.prefecture = findPrefecture(place);
        if (page.entry.prefecture < 0) unreadable(BirthProblem::PrefectureUnreadable, place);
    }
    // "pass" is set only when present; otherwise the entry keeps its default.
    if (request.has("pass")) page.entry.repeatedHourPass = request.integer("pass", 0, 0, 2);

    page.birth.year = page.entry.date.year;
    page.birth.month = page.entry.date.month;
    page.birth.day = page.entry.date.day;
    page.birth.hourIndex = page.entry.hourIndex;
    // The era is read last because it needs the parsed year.
    page.birth.era = enteredEra(request.text("era"), page.birth.year);
    // The notice takes the period entered, as a file's notice would.
    if (page.unreadable) page.unreadable->hourIndex = page.entry.hourIndex;
    return page;
}

CheckedBirth checkPageBirth(const PageBirth& page) {
    CheckedBirth checked;
    const BirthVerdict verdict = checkBirth(page.entry);
    if (!verdict.accepted()) {
        // Only the first problem is worded. Any problem not listed falls to the "time" field.
        const BirthProblem problem = verdict.problems.front();
        checked.message = birthProblemMessage(problem, page.entry);
        switch (problem) {
            case BirthProblem::DateOutOfRange: checked.field = "date"; break;
            case BirthProblem::LongitudeUnreadable:
            case BirthProblem::PlaceAndLongitude: checked.field = "lon"; break;
            case BirthProblem::OffsetUnreadable:
            case BirthProblem::OffsetWithoutLongitude: checked.field = "utc"; break;
            default: checked.field = "time"; break;
        }
        return checked;
    }
    checked.accepted = true;
    checked.passUnanswered = verdict.passUnanswered;
    Birth birth = page.birth;
    // The verdict's period and details replace the typed ones, so the row holds what the check
    // settled.
    birth.hourIndex = verdict.hourIndex;
    birth.details = verdict.details;
    checked.row.birth = birth;
    checked.row.name = page.name;
    // The notice travels with the accepted row, so a dropped choice is still told.
    if (page.unreadable) checked.row.readNotices.push_back(*page.unreadable);
    return checked;
}

Json refusalJson(const CheckedBirth& checked) {
    return {{"accepted", false}, {"message", utf8(checked.message)}, {"field", checked.field}};
}

}  // namespace kazane::web
