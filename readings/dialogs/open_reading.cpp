// The readings list's dispatch: one modal dialog per entry. The topic entries share one
// dialog, which reads its topic from the selection.
#include "readings/dialogs/open_reading.h"

#include <array>

#include "engine/records.h"
#include "readings/dialogs/fortune_dlg.h"
#include "readings/dialogs/future_dlg.h"
#include "readings/dialogs/love_dlg.h"
#include "readings/dialogs/personality_dlg.h"
#include "readings/dialogs/topic_dlg.h"

namespace kazane {
namespace {

template <class ReadingDialog>
void runModal(QWidget* parent, const ChartRows& rows) {
    ReadingDialog dialog(parent, rows);
    dialog.DoModal();
}

using Opener = void (*)(QWidget*, const ChartRows&);

// 性格 運勢 恋愛 結婚 SEX 適業 財運 未来 健康 人間関係
constexpr std::array<Opener, 10> ReadingOpeners = {
    runModal<CPersonalityDlg>, runModal<CFortuneDlg>, runModal<CLoveDlg>,
    runModal<CCommonDlg>,      runModal<CCommonDlg>,  runModal<CCommonDlg>,
    runModal<CCommonDlg>,      runModal<CNenUnDlg>,   runModal<CCommonDlg>,
    runModal<CCommonDlg>,
};

}  // namespace

void openReadingDialog(QWidget* parent, const ChartRows& rows) {
    if (rows.readingIndex < 0 || rows.readingIndex >= static_cast<int>(ReadingOpeners.size()))
        return;  // no selection opens nothing
    ReadingOpeners[static_cast<std::size_t>(rows.readingIndex)](parent, rows);
}

}  // namespace kazane
