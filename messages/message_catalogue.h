// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command-line texts in the user's language: English message ids looked up in the
// gettext catalogue of the domain "kazane" (Japanese in po/ja.po), found beside the executable
// in ../share/locale, which holds for the build tree and for an installed program alike.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/message_language.h"

// Marks a text for the catalogue where it is only defined; it is looked up with text() later.
#ifndef N_
#define N_(english) english
#endif

namespace kazane {

inline constexpr const char* MessageDomain = "kazane";

// Takes the messages' language from the environment (LC_ALL, LC_MESSAGES, LANG, LANGUAGE) and
// binds the catalogue. Numbers and the rest of the C library stay in the C locale.
void useMessageCatalogue();

// The text of an English message id in the language of the messages.
const char* text(const char* english);

// The same with {1}, {2} … replaced by the values, so that a translation may reorder them.
std::string text(const char* english, std::initializer_list<std::string_view> values);

// The language the catalogue gives the messages in: Japanese when the Japanese catalogue was
// chosen, English otherwise (the message ids themselves).
MessageLanguage messageLanguage();

}  // namespace kazane
