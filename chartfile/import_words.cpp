// SPDX-License-Identifier: GPL-3.0-or-later
// The words of an import's result in Japanese and English.
#include "chartfile/import_words.h"

#include "birth/birth_check.h"

namespace kazane {
namespace {

// std::to_string gives ASCII digits, and each is widened to one UTF-16 unit, so 12 becomes u"12".
std::u16string number(std::size_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string importProblemText(const ImportProblem& problem, MessageLanguage language) {
    const bool japanese = language == MessageLanguage::Japanese;
    // The name goes inside 「」 for Japanese or plain double quotes for English. Only the kinds that
    // carry a name use it.
    const std::u16string name = japanese ? u"「" + problem.name + u"」" : u"\"" + problem.name + u"\"";
    using Kind = ImportProblem::Kind;
    switch (problem.kind) {
        case Kind::Unreadable:
            return japanese ? u"命式ファイルの行として読めません（氏名、年号、年）。加えませんでした"
                            : u"not a chart-file line (name, era and year); not added";
        case Kind::Incomplete:
            return japanese ? u"月・日・時間帯がないか誤っています。加えませんでした"
                            : u"the month, day or period is missing or wrong; not added";
        case Kind::TooLong:
            return japanese ? u"命式ファイルの1行として長すぎます。加えませんでした"
                            : u"longer than a chart-file line may be; not added";
        case Kind::Duplicate:
            return japanese ? name + u"は同じ氏名・生年月日で名簿にあります。加えませんでした"
                            : name + u" is already in the book (the same name and birth); not added";
        // DetailDropped appends readNoticeMessage's wording of the dropped detail, in the same
        // language, after the colon.
        case Kind::DetailDropped:
            return name + (japanese ? u"を詳細の一部を除いて加えました: " : u" added without a detail: ") +
                   readNoticeMessage(problem.detail, language);
        case Kind::Undecodable:
            return japanese ? u"ファイルの文字コードで文字にならないバイトがあります。加えませんでした"
                            : u"bytes that are no text in the file's encoding; not added";
        case Kind::TextReplaced:
            return japanese ? name + u"を加えました。壊れた文字は U+FFFD（�）にしました"
                            : name + u" added with a broken character stored as U+FFFD";
    }
    // Reached only when kind holds a value outside the listed enumerators; it gives an empty text.
    return {};
}

std::u16string importSummaryText(std::size_t added, const std::vector<ImportProblem>& problems,
                                 MessageLanguage language) {
    // A person added without several details has a problem for each: the persons are the lines.
    std::size_t partly = 0;
    std::size_t notAdded = 0;
    // Lines count from 1, so starting at 0 makes the first added problem always count as a new
    // person.
    long lastPartLine = 0;
    for (const ImportProblem& problem : problems) {
        // Each problem whose kind leaves its line out counts as one line not added.
        if (!problem.added())
            ++notAdded;
        else if (problem.line != lastPartLine)
            ++partly, lastPartLine = problem.line;
    }
    // English is one sentence that always names both counts: no problems and 2 added gives "2
    // added, 0 not added". Japanese adds its second and third sentences only when their counts are
    // above zero.
    if (language == MessageLanguage::English)
        return number(added) + u" added, " + number(notAdded) + u" not added" +
               (partly > 0 ? u"; " + number(partly) + u" of them without every detail" : u"");
    std::u16string text = number(added) + u" 人を名簿に加えました。";
    if (partly > 0) text += u"うち " + number(partly) + u" 人は詳細の一部を除きました。";
    if (notAdded > 0) text += u"加えなかった行が " + number(notAdded) + u" 行あります。";
    return text;
}

}  // namespace kazane
