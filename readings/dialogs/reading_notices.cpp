// SPDX-License-Identifier: GPL-3.0-or-later
// The notice lines at the foot of a reading dialog.
#include "readings/dialogs/reading_notices.h"

#include <QLabel>
#include <QStringList>

#include "platform/dialog.h"
#include "readings/reading_names.h"

namespace kazane {

void addNoticeLines(platform::Dialog& dialog, const ChartRows& rows) {
    QStringList lines;
    for (int row = UpperRow; row <= LowerRow; ++row) {
        const std::u16string& notice = rows.notices[static_cast<std::size_t>(row)];
        if (notice.empty() || (row == LowerRow && rows.upperOnly)) continue;
        lines << QString::fromStdU16String(displayName(rows, row) + u"　" + notice);
    }
    if (lines.isEmpty()) return;

    // Below the template's controls, a margin either side; a notice wider than the dialog wraps.
    const QRect margin = dialog.toPixels({6, 2, 6, 4});
    const int width = dialog.width() - 2 * margin.x();
    int y = dialog.height();
    for (const QString& line : lines) {
        auto* label = new QLabel(line, &dialog);
        label->setObjectName(QStringLiteral("notice"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const int height = label->heightForWidth(width);
        label->setGeometry(margin.x(), y, width, height);
        label->show();
        y += height + margin.y();
    }
    dialog.setFixedSize(dialog.width(), y + margin.height());
}

}  // namespace kazane
