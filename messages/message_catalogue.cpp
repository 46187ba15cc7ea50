// SPDX-License-Identifier: GPL-3.0-or-later
// The gettext catalogue of the command-line texts.
#include "messages/message_catalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kazane {

// Only LC_MESSAGES takes the locale from the environment, so number formatting elsewhere stays in
// the C locale.
void useMessageCatalogue() {
    std::setlocale(LC_MESSAGES, "");
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed) {
        // From /proc/self/exe, for example /usr/bin/kazane gives /usr/share/locale. If the path
        // can't be read or that directory is missing, gettext's default binding stays.
        const std::filesystem::path beside = program.parent_path().parent_path() / "share" / "locale";
        if (std::filesystem::is_directory(beside, failed)) bindtextdomain(MessageDomain, beside.c_str());
    }
    bind_textdomain_codeset(MessageDomain, "UTF-8");
}

const char* text(const char* english) { return dgettext(MessageDomain, english); }

std::string text(const char* english, std::initializer_list<std::string_view> values) {
    std::string result;
    const std::string_view translated = text(english);
    for (std::size_t at = 0; at < translated.size(); ++at) {
        // Only a single character in braces can be a placeholder. "{2}" gives index 1, the second
        // value. A digit past the values, or a character below '1' (its negative difference wraps
        // to a huge size_t), gives a number no smaller than values.size(), so the brace is copied
        // as plain text.
        const std::size_t number = at + 2 < translated.size() && translated[at] == '{' && translated[at + 2] == '}'
                                       ? static_cast<std::size_t>(translated[at + 1] - '1')
                                       : values.size();
        if (number < values.size()) {
            result += values.begin()[number];
            at += 2;
        } else {
            result += translated[at];
        }
    }
    return result;
}

MessageLanguage messageLanguage() {
    // The empty id gives the header of the catalogue in use, which names its language.
    const char* header = dgettext(MessageDomain, "");
    // Without a catalogue, dgettext returns the empty id itself, which holds no "Language: ja", so
    // the answer is English.
    return std::strstr(header, "Language: ja") ? MessageLanguage::Japanese : MessageLanguage::English;
}

}  // namespace kazane
