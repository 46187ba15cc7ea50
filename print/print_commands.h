// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands of a window: 印刷…(Ctrl+P), 印刷プレビュー…, PDFに保存… and 画像として保存…, on
// the pages of print/chart_pages.h. The main window puts them into its menu, every reading dialog
// into its right-click menu.
#pragma once

#include <functional>

#include <QList>

#include "print/chart_pages.h"

class QAction;
class QWidget;

namespace kazane::print {

// The four commands, owned by `owner`, their shortcuts working anywhere in its window. Each asks
// `job` for what to print when it runs.
QList<QAction*> createPrintCommands(QWidget* owner, std::function<PrintJob()> job);

// The paper chosen in the settings (the profile's Options section); A4 until one is chosen.
Paper loadPaper();
bool savePaper(Paper paper);

// Qt's print dialog or its preview, on the chosen paper until the user chooses another there.
void printPages(QWidget* owner, const PrintJob& job, bool preview);
// Asks for a file name, then writes the PDF on the chosen paper or the PNG; a failure shows the
// save-failure message and leaves no file behind.
void savePages(QWidget* owner, const PrintJob& job, bool pdf);

}  // namespace kazane::print
