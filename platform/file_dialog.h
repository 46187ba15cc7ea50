// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of the program: Qt's own widget dialog (never the desktop's), so that its
// texts follow the program's Japanese translation. Showing a folder never opens a file in it,
// so /proc, /dev and folders of FIFOs list at once; the columns fit their contents; the question
// before a file is replaced goes through askYesNo. Tests answer the dialog through answerWith.
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QFileDialog;
class QWidget;

namespace kazane::platform {

struct FileDialogOptions {
    QString title;
    QString folder;         // the folder it opens in
    QString filter;         // "CSVﾌｧｲﾙ (*.csv)"
    QString defaultSuffix;  // added to a typed name without one
    QString proposedName;   // in the file-name box as it opens (save dialogs)
    bool save = false;      // a save dialog: any name, and a question before replacing a file
};

class FileDialog {
public:
    FileDialog(QWidget* owner, const FileDialogOptions& options);
    ~FileDialog();
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    // Runs the dialog modally; the path chosen, or empty when it was cancelled.
    QString choosePath();
    // The dialog itself, to show it without running it (screenshots).
    QFileDialog& widget();

    // Tests: while an answerer is set, no dialog is shown. The answerer gets the dialog as it
    // would open and returns the path the user types and takes with Open or Save (empty:
    // cancel). When the dialog refuses the path it stays open, and the answerer is asked again.
    using Answerer = std::function<QString(QFileDialog& dialog)>;
    static void answerWith(Answerer answerer);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kazane::platform
