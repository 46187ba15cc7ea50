// The readings list's dispatch: entry 7 is the future reading, the topic entries share one
// dialog that reads its topic from the selection; 性格, 運勢 and 恋愛 have dialogs of their own.
#include "readings/dialogs/open_reading.h"

#include "engine/records.h"
#include "readings/dialogs/future_dlg.h"
#include "readings/dialogs/topic_dlg.h"
#include "readings/topics.h"

namespace kazane {
namespace {

constexpr int FutureEntry = 7;

template <class ReadingDialog>
void runModal(QWidget* parent, const ChartRows& rows) {
    ReadingDialog dialog(parent, rows);
    dialog.DoModal();
}

}  // namespace

void openReadingDialog(QWidget* parent, const ChartRows& rows) {
    if (rows.readingIndex == FutureEntry)
        runModal<CNenUnDlg>(parent, rows);
    else if (topicOfReading(rows.readingIndex) >= 0)
        runModal<CCommonDlg>(parent, rows);
}

}  // namespace kazane
