// SPDX-License-Identifier: GPL-3.0-or-later
// A birth typed into a dialog, through the one birth check.
#include "mainwindow/typed_birth.h"

#include <QString>
#include <QWidget>

#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "texts/birth_text.h"

namespace kazane {

std::optional<BirthVerdict> checkTypedBirth(QWidget* owner, const BirthEntry& entry, int previousPass,
                                            const TypedBirthFields& fields) {
    BirthEntry asked = entry;
    asked.repeatedHourPass = 0;  // the question is asked again, with the last answer as its default
    BirthVerdict verdict = checkBirth(asked);
    if (!verdict.accepted()) {
        const BirthProblem problem = verdict.problems.front();
        platform::messageBox(owner, platform::toQString(birthProblemMessage(problem, entry)));
        switch (problem) {
            case BirthProblem::LongitudeUnreadable:
            case BirthProblem::PlaceAndLongitude: fields.longitude->setFocus(); break;
            case BirthProblem::OffsetUnreadable:
            case BirthProblem::OffsetWithoutLongitude: fields.utcOffset->setFocus(); break;
            default: fields.clock->setFocus(); break;
        }
        return std::nullopt;
    }
    if (verdict.passUnanswered) {
        const QString clock = platform::toQString(clockFieldText(verdict.details.clockMinute));
        const std::optional<bool> first = platform::askWhichOrBack(
            owner,
            QStringLiteral("%1年%2月%3日の %4 は、夏時刻の終わりで時計が1時から0時に戻されたため2回ありました。"
                           "どちらの %4 ですか。")
                .arg(entry.date.year)
                .arg(entry.date.month)
                .arg(entry.date.day)
                .arg(clock),
            QStringLiteral("1回目（夏時刻）"), QStringLiteral("2回目（標準時）"), previousPass != 2);
        // No answer (キャンセル, Esc): back to the dialog with nothing taken.
        if (!first) {
            fields.clock->setFocus();
            return std::nullopt;
        }
        verdict.details.repeatedHourPass = *first ? 1 : 2;
        verdict.passUnanswered = false;
    }
    return verdict;
}

}  // namespace kazane
