// SPDX-License-Identifier: GPL-3.0-or-later
// The language a text is written in: the window and print speak Japanese; a command line speaks
// the language of its messages, which the programs take from the locale.
#pragma once

#include <string>

namespace kazane {

enum class MessageLanguage { English, Japanese };

// The one choice between a text's two languages.
inline std::u16string inLanguage(MessageLanguage language, std::u16string japanese, std::u16string english) {
    return language == MessageLanguage::Japanese ? std::move(japanese) : std::move(english);
}

}  // namespace kazane
