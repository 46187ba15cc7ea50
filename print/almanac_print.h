// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦 month on paper: a page with the month's title, the spans of its year and month
// pillars with the opening 節, whose 日運 it shows, and the grid of days.
#pragma once

#include "print/almanac_sheet.h"

class QPageLayout;
class QPaintDevice;
class QWidget;

namespace kazane::print {

// Paints the month's page onto the device, its whole paint area the page's content.
void paintAlmanacPage(QPaintDevice& device, const AlmanacSheet& sheet);

// Qt's print dialog on the paper chosen in the settings, then the page; a printer that prints to
// a PDF file gets the file writeAlmanacPdf writes.
void printAlmanac(QWidget* owner, const AlmanacSheet& sheet);

// The page as a PDF file, whole or not at all, its text the text drawn.
bool writeAlmanacPdf(const QString& path, const AlmanacSheet& sheet, const QPageLayout& layout);

}  // namespace kazane::print
