// SPDX-License-Identifier: GPL-3.0-or-later
// Chart files of persons, read and written as the person book's import and export read and write
// them: a person a line, in any of the encodings the desktop reads, the same words for a line not
// read whole.
#include <algorithm>
#include <string>
#include <vector>

#include "chartfile/csv_file.h"
#include "chartfile/import_words.h"
#include "chartfile/person_line.h"
#include "engine/civil_date.h"
#include "texts/birth_text.h"
#include "web/api/api.h"
#include "web/api/request.h"

namespace kazane::web {
namespace {

// What the window says of a file that is no chart file at all.
constexpr std::u16string_view UnreadFile = u"ファイルの内容に異常がありました。";

// A birth as the page's fields hold it (request.h), so that the page opens it into a row and
// the module takes it back through the one birth check.
Json pageBirthJson(const BirthInput& row) {
    const Birth& birth = row.birth;
    const BirthDetails& details = birth.details;
    Json fields = {{"date", utf8(dateText({birth.year, birth.month, birth.day}))},
                   {"era", utf8(birth.era.name)},
                   {"period", birth.hourIndex}};
    if (!row.name.empty()) fields["name"] = utf8(row.name);
    if (details.clockMinute >= 0) fields["time"] = utf8(clockFieldText(details.clockMinute));
    if (details.sex == 0 || details.sex == 1) fields["sex"] = details.sex == 0 ? "m" : "f";
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        fields["place"] = utf8(Prefectures[static_cast<std::size_t>(details.prefecture)].name);
    if (details.longitudeHundredths) fields["lon"] = utf8(longitudeText(*details.longitudeHundredths));
    if (details.utcOffsetMinutes) fields["utc"] = utf8(utcOffsetText(*details.utcOffsetMinutes));
    if (details.repeatedHourPass == 1 || details.repeatedHourPass == 2) fields["pass"] = details.repeatedHourPass;
    return fields;
}

Json bookJson(const BookFields& book) {
    return {{"furigana", utf8(book.furigana)}, {"group", utf8(book.group)}, {"memo", utf8(book.memo)}};
}

BookFields bookFieldsOf(Request& person) {
    Request book(person, "book");
    return {book.text("furigana"), book.text("group"), book.text("memo")};
}

// The birth of a person ("birth") as the page takes it: through the birth check, as typed.
CheckedBirth checkedPerson(Request& person) {
    Request birth(person, "birth");
    return checkPageBirth(readBirth(birth));
}

// The standard base64 of the file's bytes (JSON carries text only; a file is bytes).
std::string base64(std::string_view bytes) {
    constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i) encoded += i <= count ? Digits[(group >> (18 - 6 * i)) & 63] : '=';
    }
    return encoded;
}

}  // namespace

std::string readFileCall(std::string_view requestText, std::string_view bytes) {
    Request request(requestText);
    // The persons the list holds: a line of the same name and birth is not added again.
    std::vector<BirthInput> known;
    for (std::size_t index = 0, count = request.count("known"); index < count; ++index) {
        Request birth(request, "known", index);
        const CheckedBirth checked = checkPageBirth(readBirth(birth));
        if (checked.accepted) known.push_back(checked.row);
    }
    std::vector<CCsvFile::DecodedLine> lines;
    if (!CCsvFile::ReadAllLines(bytes, lines)) return answer({{"read", false}, {"message", utf8(UnreadFile)}}, request);

    Json persons = Json::array();
    std::vector<ImportProblem> problems;
    Json problemsJson = Json::array();
    const auto report = [&](const ImportProblem& problem, std::u16string message = {}) {
        problems.push_back(problem);
        if (message.empty()) message = importProblemText(problem, MessageLanguage::Japanese);
        problemsJson.push_back({{"line", problem.line}, {"message", utf8(message)}, {"added", problem.added()}});
    };
    long number = 0;
    for (const CCsvFile::DecodedLine& line : lines) {
        const ImportedLine imported = importLine(line, ++number);
        if (!imported.person) {
            for (const ImportProblem& problem : imported.problems) report(problem);
            continue;
        }
        // The person as the page will hold it: its fields read back through the birth check, as
        // the desktop holds the row it read.
        const Json birth = pageBirthJson(imported.person->input);
        Request taken(birth);
        const CheckedBirth checked = checkPageBirth(readBirth(taken));
        if (!checked.accepted) {
            report({number, ImportProblem::Kind::Unreadable, imported.person->input.name, {}}, checked.message);
            continue;
        }
        const auto same = [&](const BirthInput& other) { return sameBirthAndName(other, checked.row); };
        if (std::any_of(known.begin(), known.end(), same)) {
            report({number, ImportProblem::Kind::Duplicate, checked.row.name, {}});
            continue;
        }
        for (const ImportProblem& problem : imported.problems) report(problem);
        known.push_back(checked.row);
        persons.push_back({{"line", number},
                           {"birth", birth},
                           {"book", bookJson(imported.person->book)},
                           {"shown", utf8(birthLine(checked.row.birth))}});
    }
    const std::size_t added = persons.size();
    return answer({{"read", true},
                   {"persons", persons},
                   {"problems", problemsJson},
                   {"summary", utf8(importSummaryText(added, problems, MessageLanguage::Japanese))}},
                  request);
}

std::string writeFileCall(std::string_view requestText) {
    Request request(requestText);
    const ChartSettings settings = readSettings(request);
    const bool classical = request.flag("classical");
    std::u16string text;
    Json refused = Json::array();
    std::size_t written = 0;
    for (std::size_t index = 0, count = request.count("persons"); index < count; ++index) {
        Request person(request, "persons", index);
        const CheckedBirth checked = checkedPerson(person);
        if (!checked.accepted) {
            refused.push_back({{"index", index}, {"message", utf8(checked.message)}});
            continue;
        }
        appendPersonLine(text, LinePerson{checked.row, bookFieldsOf(person)}, classical, settings);
        ++written;
    }
    return answer({{"bytes", base64(CCsvFile::Utf8FileBytes(text))}, {"written", written}, {"refused", refused}},
                  request);
}

}  // namespace kazane::web
