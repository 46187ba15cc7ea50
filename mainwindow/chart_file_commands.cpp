// SPDX-License-Identifier: GPL-3.0-or-later
// The four chart-file commands of the main window: open, save, open into the lower row and
// save the lower row. Each asks for a path, remembers it as Misc/recentFile so that the next
// dialog starts in the same folder, and reads or writes the file with CCsvFile.
#include "mainwindow/chart_file_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "chartfile/csv_file.h"
#include "chartfile/file_name.h"
#include "chartfile/save_file.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace kazane {

namespace {

constexpr int Upper = 0;  // the rows, as the window numbers them
constexpr int Lower = 1;

const QString ProfileSection = QStringLiteral("Misc");
const QString RecentFileEntry = QStringLiteral("recentFile");

// Shows one of the four file dialogs; the chosen path, or empty when it was cancelled.
QString askForChartPath(QWidget* owner, bool save, const QString& title, const QString& fileName) {
    const QString recentFile = platform::GetProfileString(ProfileSection, RecentFileEntry);
    platform::FileDialog dialog(owner,
                                {.title = title,
                                 .folder = initialChartFolder(recentFile, QCoreApplication::applicationDirPath()),
                                 .filter = QStringLiteral("CSVﾌｧｲﾙ (*.csv)"),
                                 .defaultSuffix = QStringLiteral("csv"),
                                 .proposedName = fileName,
                                 .save = save});
    return dialog.choosePath();
}

}  // namespace

QString initialChartFolder(const QString& recentFile, const QString& programFolder) {
    if (!recentFile.isEmpty()) return QString::fromStdString(folderOf(recentFile.toStdString()));
    if (!QFileInfo(programFolder).isWritable()) return QDir::homePath();
    return programFolder;
}

QString defaultChartFileName(const ChartRows& rows, bool lowerOnly) {
    return QString::fromStdU16String(proposedFileName(rows, lowerOnly, u"csv"));
}

void CKazaneDlg::OpenChartFile(bool lowerOnly) {
    if (!UpdateData(true)) return;
    const QString path = askForChartPath(
        this, false,
        lowerOnly ? QStringLiteral("下の段のみで開く CSVファイル選択") : QStringLiteral("開く CSVファイル選択"), {});
    if (path.isEmpty()) return;
    // Remembered before the reading: a file that proves abnormal still sets the next folder.
    platform::WriteProfileString(ProfileSection, RecentFileEntry, path);

    CCsvFile file(&rows_);
    const int read = lowerOnly ? file.ReadLowerRow(path.toStdString()) : file.ReadChart(path.toStdString());
    if (!read) {
        platform::messageBox(this, QStringLiteral("ファイルの内容に異常がありました。"));
        return;
    }
    // The rows read from the file are no longer the persons of the book they may have been.
    if (!lowerOnly) rowPersonIds_[Upper] = 0;
    if (lowerOnly || !rows_.upperOnly) rowPersonIds_[Lower] = 0;
    fillYearList(Upper);
    if (!rows_.upperOnly) fillYearList(Lower);
    fillDayList(Upper);  // a 31st read into a month of 30 days becomes the 30th
    fillDayList(Lower);
    UpdateData(false);
    computeCharts();
}

void CKazaneDlg::SaveChartFile(bool lowerOnly) {
    if (!UpdateData(true)) return;
    const QString path = askForChartPath(
        this, true,
        lowerOnly ? QStringLiteral("下の段のみを保存する CSVファイル選択") : QStringLiteral("保存する CSVファイル選択"),
        defaultChartFileName(rows_, lowerOnly));
    if (path.isEmpty()) return;
    platform::WriteProfileString(ProfileSection, RecentFileEntry, path);

    // The file always holds the chart of its own birth data, also when the inputs changed
    // after the last "図式作成".
    computeCharts();
    CCsvFile file(&rows_);
    const int written = lowerOnly ? file.WriteLowerRow(path.toStdString()) : file.WriteChart(path.toStdString());
    if (!written) platform::messageBox(this, QStringLiteral("ファイルの保存に失敗しました。"));
}

}  // namespace kazane
