// SPDX-License-Identifier: GPL-3.0-or-later
// Building one chart-file line.
#include "chartfile/chart_line.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>

#include "birth/birth_check.h"
#include "birth/birth_parse.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "engine/notation.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// Fields 2 and 3, the era and the year: the Japanese era the birth was entered in (its place in
// EraTable) with the year in that era, or 西暦 (FirstCenturyEra) with the western year. An era
// that does not hold the birth's year is written as 西暦.
struct EraFields {
    int era;
    int year;
};
EraFields eraFieldsOf(const Birth& birth) {
    if (enteredInJapaneseEra(birth) && gregorianYear(birth.era) == birth.year)
        for (int era = 0; era < FirstCenturyEra; ++era)
            if (EraTable[static_cast<std::size_t>(era)].name == birth.era.name) return {era, birth.era.year};
    return {FirstCenturyEra, birth.year};
}

// Escapes `text` onto the end of `line`: the rules of CCsvFile::EscapeCsvField, without a copy.
void appendEscaped(std::u16string& line, std::u16string_view text) {
    const std::size_t start = line.size();
    bool needsQuotes = false;
    for (const char16_t unit : text) {
        switch (unit) {
            case u'\r': break;
            case u'\n': line += u"\\n"; break;
            case u'"':
                line += u"\"\"";
                needsQuotes = true;
                break;
            case u',':
                line += u',';
                needsQuotes = true;
                break;
            default: line += unit; break;
        }
    }
    if (needsQuotes) {
        line.insert(line.begin() + static_cast<std::ptrdiff_t>(start), u'"');
        line += u'"';
    }
}

// The room a line gives each text of the vocabulary, in UTF-8 bytes and so also in UTF-16 units:
// the longest, a star's name of four characters and an hour's span, are 13 bytes.
constexpr std::size_t MaxTextLength = 16;

// The texts a line takes from the vocabulary, as UTF-16 (the tables themselves) or as UTF-8
// (their copies, encoded once), so that one layout writes a line in either form.
template <typename Char>
struct Texts;

template <>
struct Texts<char16_t> {
    static std::u16string_view stem(Stem stem, bool classical) { return stemText(stem, classical); }
    static std::u16string_view branch(Branch branch) { return branchText(branch); }
    static std::u16string_view god(TenGod god, bool classical) { return godText(god, classical); }
    static std::u16string_view stage(Stage stage) { return stageText(stage); }
    static std::u16string_view star(SpecialStar star) { return specialStarText(star); }
    static std::u16string_view hour(int hourIndex) { return hourFieldText(hourIndex); }
    static std::u16string_view era(int eraIndex) {
        return eraIndex < FirstCenturyEra ? EraTable[static_cast<std::size_t>(eraIndex)].name : WesternEraText;
    }
    static void escaped(std::u16string& line, std::u16string_view name) { appendEscaped(line, name); }
};

// A text of the vocabulary as UTF-8, padded to a fixed size, so that it is copied as one piece
// of known length.
struct PaddedText {
    std::array<char, MaxTextLength> bytes{};
    std::size_t size = 0;
};

template <>
struct Texts<char> {
    // Every table the line reads, by index; −1 (an unknown value) reads as empty.
    struct Utf8Tables {
        std::array<std::array<PaddedText, StemCount>, 2> stems, gods;  // default, classical
        std::array<PaddedText, BranchCount> branches;
        std::array<PaddedText, StageCount> stages;
        std::array<PaddedText, SpecialStarCount> stars;
        std::array<PaddedText, HourChoiceCount> hours;
        std::array<PaddedText, EraCount> eras;
        PaddedText empty;
    };
    static PaddedText padded(std::u16string_view text) {
        const std::string bytes = encodeUtf8(text);
        PaddedText padded;
        padded.size = std::min(bytes.size(), MaxTextLength);
        std::copy_n(bytes.begin(), padded.size, padded.bytes.begin());
        return padded;
    }
    static Utf8Tables makeTables() {
        Utf8Tables t;
        for (int i = 0; i < StemCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            for (const bool classical : {false, true}) {
                t.stems[classical][at] = padded(stemText(i, classical));
                t.gods[classical][at] = padded(godText(i, classical));
            }
        }
        for (int i = 0; i < BranchCount; ++i) t.branches[static_cast<std::size_t>(i)] = padded(branchText(i));
        for (int i = 0; i < StageCount; ++i) t.stages[static_cast<std::size_t>(i)] = padded(stageText(i));
        for (int i = 0; i < SpecialStarCount; ++i) t.stars[static_cast<std::size_t>(i)] = padded(specialStarText(i));
        for (int i = 0; i < HourChoiceCount; ++i) t.hours[static_cast<std::size_t>(i)] = padded(hourFieldText(i));
        for (int i = 0; i < EraCount; ++i) t.eras[static_cast<std::size_t>(i)] = padded(Texts<char16_t>::era(i));
        return t;
    }
    // Made as the program starts (the vocabulary's tables are constants by then), so that a
    // line reads them without a test of whether they were made.
    static inline const Utf8Tables made = makeTables();
    static const Utf8Tables& tables() { return made; }
    template <typename Table>
    static const PaddedText& lookup(const Table& table, int index) {
        if (index < 0 || index >= static_cast<int>(table.size())) return tables().empty;
        return table[static_cast<std::size_t>(index)];
    }
    static const PaddedText& stem(Stem stem, bool classical) { return lookup(tables().stems[classical], stem); }
    static const PaddedText& branch(Branch branch) { return lookup(tables().branches, branch); }
    static const PaddedText& god(TenGod god, bool classical) { return lookup(tables().gods[classical], god); }
    static const PaddedText& stage(Stage stage) { return lookup(tables().stages, stage); }
    static const PaddedText& star(SpecialStar star) { return lookup(tables().stars, star); }
    static const PaddedText& hour(int hourIndex) {
        return hourIndex >= 0 && hourIndex < HourChoiceCount ? lookup(tables().hours, hourIndex) : tables().hours[13];
    }
    static const PaddedText& era(int eraIndex) { return lookup(tables().eras, std::min(eraIndex, FirstCenturyEra)); }
    static void escaped(std::string& line, std::u16string_view name) {
        if (!name.empty()) line += encodeUtf8(CCsvFile::EscapeCsvField(name));
    }
};

// Fields 2-22 are written through a pointer into a buffer that has room for the longest: each
// `put` writes at `at` and returns the end of what it wrote, so that the pointer stays in a
// register (a pointer kept in an object would be read again after every byte written, as a
// char may alias it). A text takes at most MaxTextLength units, a number 11 characters.
constexpr std::size_t MaxNumberLength = 11;
constexpr std::size_t MaxStarsLength = 2 + StarSlots * (1 + MaxTextLength);  // quotes, commas, names
// Pillar (three texts), gods (two and a space), stage, stars, and the commas between them.
constexpr std::size_t MaxPillarFieldsLength =
    3 * MaxTextLength + 1 + 2 * MaxTextLength + 1 + 1 + MaxTextLength + 1 + MaxStarsLength;
// From the comma after the name: era, year, month, day, hour and the four pillars, each after
// its comma.
constexpr std::size_t MaxFixedFieldsLength =
    1 + MaxTextLength + 3 * (1 + MaxNumberLength) + 1 + MaxTextLength + 4 * (1 + MaxPillarFieldsLength);

template <typename Char>
Char* put(Char* at, char c) {
    *at = static_cast<Char>(c);
    return at + 1;
}
// A UTF-8 text is copied whole, padding included, and the pointer moves past its bytes.
char* put(char* at, const PaddedText& text) {
    std::memcpy(at, text.bytes.data(), MaxTextLength);
    return at + text.size;
}
char16_t* put(char16_t* at, std::u16string_view text) {
    return std::copy_n(text.begin(), std::min(text.size(), MaxTextLength), at);
}

template <typename Char>
Char* putNumber(Char* at, int value) {
    if (value < 0) at = put(at, '-');
    unsigned rest = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    std::ptrdiff_t digits = 1;
    for (unsigned left = rest; left >= 10; left /= 10) ++digits;
    Char* const end = at + digits;
    for (Char* digit = end; digit != at; rest /= 10) *--digit = static_cast<Char>('0' + rest % 10);
    return end;
}

template <typename Char>
Char* putStars(Char* at, const StarList& list) {
    // Star names hold no comma or quote of their own: two or more are quoted for the commas
    // that join them.
    const int count = starCount(list);
    if (count > 1) at = put(at, '"');
    for (int index = 0; index < count; ++index) {
        if (index > 0) at = put(at, ',');
        at = put(at, Texts<Char>::star(list[static_cast<std::size_t>(index)]));
    }
    if (count > 1) at = put(at, '"');
    return at;
}

// The four fields of one pillar: pillar, gods, stage, stars. The day pillar has one god only.
template <typename Char>
Char* putPillarFields(Char* at, const Pillar& pillar, TenGod stemGod, TenGod hiddenGod, Stage stage,
                      const StarList& stars, bool classical, bool dayPillar) {
    using T = Texts<Char>;
    at = put(at, T::stem(pillar.stem, classical));  // the pillar text: stem, branch, hidden stem
    at = put(at, T::branch(pillar.branch));
    at = put(at, T::stem(pillar.hidden, classical));
    at = put(at, ',');
    if (!dayPillar) {
        at = put(at, T::god(stemGod, classical));
        at = put(at, ' ');
    }
    at = put(at, T::god(hiddenGod, classical));
    at = put(at, ',');
    at = put(at, T::stage(stage));
    at = put(at, ',');
    return putStars(at, stars);
}

// Fields 2-22 after the comma that ends field 1, into `at`, which has room for
// MaxFixedFieldsLength units; the end of what was written.
template <typename Char>
Char* putFixedFields(Char* at, const Birth& birth, const PersonChart& chart, bool classical) {
    using T = Texts<Char>;
    const EraFields era = eraFieldsOf(birth);
    at = put(at, ',');
    at = put(at, T::era(era.era));
    at = put(at, ',');
    at = putNumber(at, era.year);
    at = put(at, ',');
    at = putNumber(at, birth.month);
    at = put(at, ',');
    at = putNumber(at, birth.day);
    at = put(at, ',');
    at = put(at, T::hour(birth.hourIndex));
    at = put(at, ',');

    const FourPillars& p = chart.pillars;
    at = putPillarFields(at, p.year, chart.yearStemGod, chart.yearHiddenGod, chart.yearStage, chart.stars[0], classical,
                         false);
    at = put(at, ',');
    at = putPillarFields(at, p.month, chart.monthStemGod, chart.monthHiddenGod, chart.monthStage, chart.stars[1],
                         classical, false);
    at = put(at, ',');
    at = putPillarFields(at, p.day, -1, chart.dayHiddenGod, chart.dayStage, chart.stars[2], classical, true);
    at = put(at, ',');
    if (birth.hourIndex > 0)
        return putPillarFields(at, p.hour, chart.hourStemGod, chart.hourHiddenGod, chart.hourStage, chart.stars[3],
                               classical, false);
    at = put(at, ',');
    at = put(at, ',');
    return put(at, ',');
}

// A field of the book's own (29-31) in the form that survives the CSV writer, which drops CR and
// writes LF as a backslash and "n" without a way back.
std::u16string bookFieldText(std::u16string_view text) {
    std::u16string escaped;
    escaped.reserve(text.size());
    for (const char16_t unit : text) {
        switch (unit) {
            case u'\\': escaped += u"\\\\"; break;
            case u'\n': escaped += u"\\n"; break;
            case u'\r': escaped += u"\\r"; break;
            default: escaped += unit; break;
        }
    }
    return escaped;
}

std::u16string bookFieldValue(std::u16string_view text) {
    std::u16string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const char16_t next = text[i + 1];
            if (next == u'\\' || next == u'n' || next == u'r') {
                value += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\\';
                ++i;
                continue;
            }
        }
        value += text[i];
    }
    return value;
}

template <typename Line>
void appendLine(Line& line, const BirthInput& input, const PersonChart& chart, bool classical,
                const BookFields* book = nullptr) {
    using Char = typename Line::value_type;
    const Birth& birth = input.birth;
    Texts<Char>::escaped(line, input.name);
    std::array<Char, MaxFixedFieldsLength> fixed;  // written before it is read
    const Char* const fixedEnd = putFixedFields(fixed.data(), birth, chart, classical);
    line.append(fixed.data(), static_cast<std::size_t>(fixedEnd - fixed.data()));
    // The birth details in fields 23-28 and the book's fields in 29-31, when there are any;
    // trailing empty fields are not written.
    if (!birth.details.empty() || (book != nullptr && !(*book == BookFields{}))) {
        std::array<std::u16string, 9> fields;
        const std::array<std::u16string, 6> details = detailFields(birth.details);
        std::copy(details.begin(), details.end(), fields.begin());
        if (book != nullptr) {
            fields[6] = bookFieldText(book->furigana);
            fields[7] = bookFieldText(book->group);
            fields[8] = bookFieldText(book->memo);
        }
        std::size_t written = fields.size();
        while (written > 0 && fields[written - 1].empty()) --written;
        for (std::size_t field = 0; field < written; ++field) {
            line += Char(',');
            Texts<Char>::escaped(line, fields[field]);
        }
    }
    constexpr Char lineEnd[] = {Char('\r'), Char('\n')};
    line.append(lineEnd, std::size(lineEnd));
}

}  // namespace

std::u16string CCsvFile::EscapeCsvField(std::u16string_view text) {
    std::u16string escaped;
    appendEscaped(escaped, text);
    return escaped;
}

std::u16string_view hourFieldText(int hourIndex) {
    if (hourIndex >= 0 && hourIndex < HourTextCount) return HourTexts[static_cast<std::size_t>(hourIndex)];
    return LateRatHourText;
}

std::u16string chartLine(const BirthInput& input, const PersonChart& chart, bool classical) {
    std::u16string line;
    line.reserve(192);
    appendChartLine(line, input, chart, classical);
    return line;
}

void appendChartLine(std::u16string& line, const BirthInput& input, const PersonChart& chart, bool classical) {
    appendLine(line, input, chart, classical);
}

void appendChartLine(std::u16string& line, const BirthInput& input, const PersonChart& chart, bool classical,
                     const BookFields& book) {
    appendLine(line, input, chart, classical, &book);
}

BookFields readBookFields(std::u16string_view line) {
    std::u16string field;
    std::ptrdiff_t next = 0;
    for (int skipped = 1; skipped <= 28 && next >= 0; ++skipped) next = CCsvFile::ParseCsvField(line, next, field);
    BookFields book;
    for (std::u16string* value : {&book.furigana, &book.group, &book.memo}) {
        if (next < 0) break;
        next = CCsvFile::ParseCsvField(line, next, field);
        *value = bookFieldValue(field);
    }
    return book;
}

void appendChartLineUtf8(std::string& bytes, const BirthInput& input, const PersonChart& chart, bool classical) {
    appendLine(bytes, input, chart, classical);
}

std::array<std::u16string, 6> detailFields(const BirthDetails& details) {
    std::array<std::u16string, 6> fields;
    if (details.clockMinute >= 0) fields[0] = clockFieldText(details.clockMinute);
    if (details.sex == 0 || details.sex == 1) fields[1] = details.sex == 0 ? u"男" : u"女";
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        fields[2] = Prefectures[static_cast<std::size_t>(details.prefecture)].name;
    if (details.longitudeHundredths) fields[3] = longitudeText(*details.longitudeHundredths);
    if (details.utcOffsetMinutes) fields[4] = utcOffsetText(*details.utcOffsetMinutes);
    if (details.repeatedHourPass == 1 || details.repeatedHourPass == 2)
        fields[5] = decimalText(details.repeatedHourPass);
    return fields;
}

BirthDetails parseDetailFields(const std::array<std::u16string, 6>& fields, const CivilDate& date, int hourIndex,
                               std::vector<ReadNotice>& notices) {
    BirthEntry entry;
    entry.date = date;
    entry.hourIndex = hourIndex;
    entry.clock = fields[0];
    // The fields the birth check does not read are read here, in their plain form (full-width
    // digits as ASCII); one that names nothing is dropped and said, like the checked ones.
    const auto unread = [&](BirthProblem problem, const std::u16string& field) {
        notices.push_back({problem, field, date, hourIndex});
    };
    const std::u16string sex = plainForm(fields[1]);
    if (sex == u"男") entry.sex = 0;
    if (sex == u"女") entry.sex = 1;
    if (!sex.empty() && entry.sex < 0) unread(BirthProblem::SexUnreadable, fields[1]);
    const std::u16string prefecture = plainForm(fields[2]);
    entry.prefecture = findPrefecture(prefecture);
    if (!prefecture.empty() && entry.prefecture < 0) unread(BirthProblem::PrefectureUnreadable, fields[2]);
    entry.longitude = fields[3];
    entry.utcOffset = fields[4];
    const std::u16string pass = plainForm(fields[5]);
    if (pass == u"1") entry.repeatedHourPass = 1;
    if (pass == u"2") entry.repeatedHourPass = 2;
    if (!pass.empty() && entry.repeatedHourPass == 0) unread(BirthProblem::PassUnreadable, fields[5]);
    const BirthVerdict verdict = checkBirth(entry);
    for (const BirthProblem problem : verdict.problems) notices.push_back(readNotice(problem, entry));
    return verdict.details;
}

}  // namespace kazane
