// SPDX-License-Identifier: GPL-3.0-or-later
// A birth typed into a dialog, through the one birth check: the first problem is named in a
// message box and the dialog stays open; a clock time of the hour that came twice at the end of
// summer time asks which of the two was meant. The details dialog and the book's edit dialog
// both take their entries this way.
#pragma once

#include <optional>

#include "birth/birth_check.h"

class QWidget;

namespace kazane {

// The fields the typed details come from: the one a problem names gets the cursor.
struct TypedBirthFields {
    QWidget* clock;
    QWidget* longitude;
    QWidget* utcOffset;
};

// `previousPass` is the answer given before (1 or 2), the default of the question. Nothing when
// the entry is refused or the question is left unanswered (キャンセル, Esc): the dialog stays open
// as it was.
std::optional<BirthVerdict> checkTypedBirth(QWidget* owner, const BirthEntry& entry, int previousPass,
                                            const TypedBirthFields& fields);

}  // namespace kazane
