// Era letters and the integer check of the start-year edit.
#include "readings/start_year.h"

#include <array>
#include <limits>

#include "engine/vocabulary.h"

namespace kazane {
namespace {

// In the order of the hint "(mtshr使用可)", which is EraTable's order.
constexpr std::u16string_view EraLetters = u"mtshr";
constexpr int EraYearsAccepted = 99;

constexpr std::u16string_view NotIntegerMessage = u"整数を入力してください。";

// What wcstol skips before a number.
bool isWhiteSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Sign and digits from `at`; saturates instead of overflowing. `digits` counts what was read.
long long readSignedDigits(std::u16string_view text, std::size_t& at, int& digits) {
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';
    constexpr long long Limit = std::numeric_limits<int>::max() + 1LL;
    long long value = 0;
    digits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at, ++digits)
        if (value <= Limit) value = value * 10 + (text[at] - u'0');
    return negative ? -value : value;
}

std::u16string decimal(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string rangeMessage() {
    return decimal(FirstStartYear) + u" から " + decimal(LastStartYear) +
           u" までの整数を入力してください。";
}

}  // namespace

std::optional<int> eraLetterYear(std::u16string_view text) {
    if (text.empty()) return std::nullopt;
    const std::size_t era = EraLetters.find(lowerAscii(text[0]));
    if (era == std::u16string_view::npos) return std::nullopt;
    std::size_t at = 1;
    while (at < text.size() && isWhiteSpace(text[at])) ++at;
    int digits = 0;
    const long long n = readSignedDigits(text, at, digits);  // no digits read as 0
    if (n < 1 || n > EraYearsAccepted) return std::nullopt;
    return EraTable[era].baseYear + static_cast<int>(n) - 1;
}

ParsedWholeNumber parseWholeNumber(std::u16string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) ++at;
    int digits = 0;
    const long long value = readSignedDigits(text, at, digits);
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t')) ++at;
    if (digits == 0 || at != text.size()) return {};
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return {WholeNumber::TooLarge, 0};
    return {WholeNumber::Valid, static_cast<int>(value)};
}

StartYearChange changeStartYear(std::u16string_view typed) {
    StartYearChange change;
    const std::optional<int> eraYear = eraLetterYear(typed);
    change.eraEntered = eraYear.has_value();
    change.editText = eraYear ? decimal(*eraYear) : std::u16string(typed);

    const ParsedWholeNumber number = parseWholeNumber(change.editText);
    if (number.kind == WholeNumber::NotANumber)
        change.message = NotIntegerMessage;
    else if (number.kind == WholeNumber::TooLarge || number.value < FirstStartYear ||
             number.value > LastStartYear)
        change.message = rangeMessage();
    else
        change.year = number.value;
    return change;
}

}  // namespace kazane
