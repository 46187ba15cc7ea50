// SPDX-License-Identifier: GPL-3.0-or-later
// The readings list's dispatch: one dialog per kind of reading. The topic entries share one
// dialog, which reads its topic from the selection.
#include "readings/dialogs/open_reading.h"

#include <array>

#include "engine/records.h"
#include "readings/catalogue.h"
#include "readings/dialogs/common_dlg.h"
#include "readings/dialogs/fortune_dlg.h"
#include "readings/dialogs/full_chart_dlg.h"
#include "readings/dialogs/love_dlg.h"
#include "readings/dialogs/luck_dlg.h"
#include "readings/dialogs/nenun_dlg.h"
#include "readings/dialogs/personality_dlg.h"

namespace kazane {
namespace {

template <class ReadingDialog>
std::unique_ptr<platform::Dialog> make(QWidget* parent, const ChartRows& rows) {
    return std::make_unique<ReadingDialog>(parent, rows);
}

using Maker = std::unique_ptr<platform::Dialog> (*)(QWidget*, const ChartRows&);

// By ReadingDialogKind: personality, fortune, love, topic, future.
constexpr std::array<Maker, 5> DialogMakers = {
    make<CPersonalityDlg>, make<CFortuneDlg>, make<CLoveDlg>, make<CCommonDlg>, make<CNenUnDlg>,
};

}  // namespace

std::unique_ptr<platform::Dialog> createReadingDialog(QWidget* parent, const ChartRows& rows,
                                                      const SexAnswered& sexAnswered) {
    const ReadingEntry* entry = readingAt(rows.readingIndex);
    if (!entry) return nullptr;
    if (entry->dialog == ReadingDialogKind::Luck) return std::make_unique<CLuckDlg>(parent, rows, sexAnswered);
    if (entry->dialog == ReadingDialogKind::Detail) return std::make_unique<CFullChartDlg>(parent, rows);
    return DialogMakers[static_cast<std::size_t>(entry->dialog)](parent, rows);
}

void openReadingDialog(QWidget* parent, const ChartRows& rows, const SexAnswered& sexAnswered) {
    if (const std::unique_ptr<platform::Dialog> dialog = createReadingDialog(parent, rows, sexAnswered))
        dialog->DoModal();
}

}  // namespace kazane
