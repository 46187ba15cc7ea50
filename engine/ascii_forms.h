// SPDX-License-Identifier: GPL-3.0-or-later
// What an input method types in place of ASCII: the full-width forms (！…～, "２０３０", "ｒ６")
// and the ideographic space, each read as its ASCII counterpart; and ASCII letters folded to
// lower case. Search and the typed start year read them the same way.
#pragma once

namespace kazane {

constexpr char16_t asciiForm(char16_t c) {
    constexpr char16_t FirstFullWidth = u'\uFF01';  // ！, the counterpart of '!'
    constexpr char16_t LastFullWidth = u'\uFF5E';   // ～, the counterpart of '~'
    if (c >= FirstFullWidth && c <= LastFullWidth) return static_cast<char16_t>(c - (FirstFullWidth - u'!'));
    if (c == u'\u3000') return u' ';
    return c;
}

constexpr char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace kazane
