// SPDX-License-Identifier: GPL-3.0-or-later
// The rows' birth details in the window: the "詳細…" buttons, the summaries on the groups' top
// edges, the hour list that follows a clock time, and the notice line under each chart.
#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include "birth/row_chart.h"
#include "engine/calendar.h"
#include "mainwindow/birth_details_dlg.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/qt_text.h"
#include "resources/main_window_template.h"
#include "texts/birth_text.h"

namespace kazane {

using resources::RowControls;

void CKazaneDlg::showDetails(int row) {
    if (!UpdateData(true)) return;
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    CBirthDetailsDlg dialog(this, input.birth.details, input.birth.year, input.birth.month, input.birth.day);
    dialog.setWindowTitle(row == 0 ? QStringLiteral("上段の詳細") : QStringLiteral("下段の詳細"));
    if (dialog.exec() != QDialog::Accepted) return;
    input.birth.details = dialog.details();
    input.readNotices.clear();
    // A clock time chooses its period: 0:00-0:59 the early 子, 23:00-23:59 the late one.
    if (input.birth.details.clockMinute >= 0)
        input.birth.hourIndex = hourIndexOfMinute(input.birth.details.clockMinute);
    UpdateData(false);
}

// The row's details checked again against its date and period, as a stored row's are: a minute
// outside the period, a clock time that never existed on the new date and a pass for an hour
// that no longer came twice are dropped. What reading the row left out no longer applies.
void CKazaneDlg::recheckBirth(BirthInput& input) {
    input.birth = checkedBirth(input.birth);
    input.readNotices.clear();
}

// Another period than the clock time's clears the minute at once.
void CKazaneDlg::hourChanged(int row) {
    BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
    if (!readControlsAfterChoice(RowControls[row].hour, input.birth.hourIndex)) return;
    recheckBirth(input);
    UpdateData(false);
}

// A new date keeps the period; the details follow it.
void CKazaneDlg::dateChanged(int row) {
    if (!readDateAfterChoice(row)) return;
    recheckBirth(rows_.inputs[static_cast<std::size_t>(row)]);
    UpdateData(false);
}

namespace {

// Where the group box's title (上段, 下段) ends, in its parent's coordinates.
int groupTitleEnd(const QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return group->x() + title.right() + 1;
}

}  // namespace

// The summary is as wide as its text, right-aligned on the group's top edge, so the frame line
// runs on to its left; the label's background hides the line behind the text. A summary longer
// than its room takes the room and a smaller font (the label's own shrinking), so that a
// longitude is never cut; the tooltip holds it too. The room ends short of the group's title.
void CKazaneDlg::showDetailSummaries() {
    for (int row = 0; row < 2; ++row) {
        auto* summary = label(RowControls[row].summary);
        const QString text =
            platform::toQString(detailsSummary(rows_.inputs[static_cast<std::size_t>(row)].birth.details));
        QRect room = toPixels(resources::SummaryRects[row]);
        if (const auto* group = qobject_cast<const QGroupBox*>(control(RowControls[row].group)))
            room.setLeft(std::max(room.left(), groupTitleEnd(group) + summary->fontMetrics().horizontalAdvance(u' ')));
        const int padding = summary->fontMetrics().horizontalAdvance(u' ');
        const int width = std::min(room.width(), summary->fontMetrics().horizontalAdvance(text) + 2 * padding);
        summary->setGeometry(room.right() + 1 - width, room.top(), width, room.height());
        summary->setAutoFillBackground(true);
        summary->setText(text);
        summary->setToolTip(text);
        summary->setVisible(!text.isEmpty());
    }
}

// One line under each chart when it depends on something not given or chosen; nothing for an
// ordinary chart, nor for the lower chart in upper-only mode.
void CKazaneDlg::showNotices() {
    for (int row = 0; row < 2; ++row) {
        const bool shown = chartComputed_ && (row == 0 || !rows_.upperOnly);
        const QString text =
            shown ? QString::fromStdU16String(rows_.notices[static_cast<std::size_t>(row)]) : QString();
        QLabel* notice = label(RowControls[row].notice);
        notice->setText(text);
        notice->setVisible(!text.isEmpty());
    }
}

}  // namespace kazane
