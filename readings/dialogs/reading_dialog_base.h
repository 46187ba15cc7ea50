// SPDX-License-Identifier: GPL-3.0-or-later
// What the five reading dialogs have in common: a copy of the rows they were opened with, the
// 16-point reading font of the display face, the label font given only when a preferred face was
// found, an Enter key that never closes the reading (the future reading applies its start
// year instead), the print commands in a right-click menu, Ctrl+P among them, and the notice
// lines of the charts it reads at its foot.
#pragma once

#include <initializer_list>

#include <QFont>
#include <QWidget>

#include "engine/records.h"
#include "platform/dialog.h"
#include "platform/font_faces.h"
#include "platform/fonts.h"
#include "print/print_commands.h"
#include "readings/dialogs/reading_notices.h"
#include "readings/reading_sheet.h"
#include "readings/today.h"

namespace kazane {

class ReadingDialogBase : public platform::Dialog {
protected:
    ReadingDialogBase(const platform::DialogTemplate& dialogTemplate, QWidget* parent, const ChartRows& rows)
        : Dialog(dialogTemplate, parent),
          rows_(rows),
          readingFont_(platform::pointFont(160, platform::fontFaces().displayFace)) {
        addActions(print::createPrintCommands(this, [this] {
            return print::PrintJob{rows_, printedSheet(), today()};
        }));
        setContextMenuPolicy(Qt::ActionsContextMenu);
        addNoticeLines(*this, rows_);
    }

    // What the printed page shows of the reading: its texts as the dialog opened them.
    virtual std::optional<ReadingSheet> printedSheet() const { return readingSheet(rows_, today().year); }

    void OnOK() override {}  // Enter leaves the reading open

    void setReadingFont(std::initializer_list<int> ids) { setControlsFont(ids, readingFont_); }
    // The label font exists only when start-up found one of its preferred faces.
    void setLabelFont(std::initializer_list<int> ids) {
        const platform::FontFaces& faces = platform::fontFaces();
        if (faces.preferredFaceFound && faces.labelFont) setControlsFont(ids, *faces.labelFont);
    }

    const ChartRows rows_;

private:
    QFont readingFont_;
};

}  // namespace kazane
