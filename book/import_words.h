// SPDX-License-Identifier: GPL-3.0-or-later
// A book import's result in words (chartfile/import_words.h): each line not read whole, and the
// summary of the report.
#pragma once

#include <string>

#include "book/book_transfer.h"
#include "chartfile/import_words.h"

namespace kazane {

inline std::u16string importSummaryText(const ImportReport& report, MessageLanguage language) {
    return importSummaryText(report.added.size(), report.problems, language);
}

}  // namespace kazane
