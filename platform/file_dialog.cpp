// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's file dialog with three things of our own: an icon provider that names a file's kind from
// its name alone, a proxy that writes sizes and dates in the program's locale, and the questions
// of a save (replace?) and an open (not found) asked through our message boxes.
#include "platform/file_dialog.h"

#include <utility>

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QTreeView>

#include "platform/message_box.h"

namespace kazane::platform {
namespace {

FileDialog::Answerer& answerer() {
    static FileDialog::Answerer current;
    return current;
}

// Qt's own provider guesses a file's kind from its contents: in /proc a read of /proc/kmsg
// never returns, and a read of a device may do what the device does. Here a file's kind and
// icon come from its name and its type in the folder only; no file is ever opened.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return QStringLiteral("フォルダー");
        if (!info.isFile()) return QStringLiteral("特殊ファイル");  // FIFO, device, socket, broken link
        const QList<QMimeType> byName = QMimeDatabase().mimeTypesForFileName(info.fileName());
        if (byName.isEmpty()) return QStringLiteral("ファイル");
        const QString comment = byName.front().comment();
        return comment.isEmpty() ? byName.front().name() : comment;
    }
};

// The size and date columns in the program's locale (Qt writes them in the system's).
class LocalisedColumns : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant shown = QIdentityProxyModel::data(index, role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || shown.toString().isEmpty()) return shown;
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn) return QLocale().formattedDataSize(files->size(source));
        if (index.column() == DateColumn) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return shown;
    }

private:
    static constexpr int SizeColumn = 1;  // name, size, kind, date modified
    static constexpr int DateColumn = 3;
};

class AskingFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Qt's own questions, in Qt's translation, asked through our message boxes.
    void accept() override {
        const QString chosen = selectedFiles().value(0);
        const QFileInfo info(chosen);
        if (!chosen.isEmpty() && acceptMode() == AcceptSave && info.exists() && !info.isDir() &&
            !askYesNo(this, windowTitle(),
                      QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName())))
            return;
        if (!chosen.isEmpty() && acceptMode() == AcceptOpen && !info.exists()) {
            messageBox(this, QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                 .arg(info.fileName()));
            return;
        }
        QFileDialog::accept();
    }
};

// Every column as wide as its contents; the names take the rest.
void fitColumns(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>();
    if (!details) return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

struct FileDialog::Parts {
    explicit Parts(QWidget* owner, const FileDialogOptions& options)
        : dialog(owner, options.title, options.folder, options.filter) {}
    // Declared first, so it outlives the dialog whose model asks it.
    NameOnlyIconProvider icons;
    AskingFileDialog dialog;
};

FileDialog::FileDialog(QWidget* owner, const FileDialogOptions& options)
    : parts_(std::make_unique<Parts>(owner, options)) {
    QFileDialog& dialog = parts_->dialog;
    // Set before the event loop runs: the folder's entries are described when their listing
    // arrives, through this provider.
    dialog.setIconProvider(&parts_->icons);
    dialog.setProxyModel(new LocalisedColumns);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked by AskingFileDialog
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setAcceptMode(options.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(options.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(options.defaultSuffix);
    if (!options.proposedName.isEmpty()) dialog.selectFile(options.proposedName);
    fitColumns(dialog);
}

FileDialog::~FileDialog() = default;

QFileDialog& FileDialog::widget() { return parts_->dialog; }

QString FileDialog::choosePath() {
    AskingFileDialog& dialog = parts_->dialog;
    if (!answerer()) return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    for (;;) {
        const QString typed = answerer()(dialog);
        if (typed.isEmpty()) return {};
        dialog.hide();  // a shown dialog keeps the text of its focused file-name box
        dialog.selectFile(typed);
        dialog.accept();
        if (dialog.result() == QDialog::Accepted) return dialog.selectedFiles().value(0);
    }
}

void FileDialog::answerWith(Answerer answerer) { platform::answerer() = std::move(answerer); }

}  // namespace kazane::platform
