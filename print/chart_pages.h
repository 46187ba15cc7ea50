// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages of the charts and of a reading: a header with the names, the birth data, the
// settings and the day printed; the two charts as grids in the current notation; then the
// reading's sheet. Content that does not fit flows onto further pages, each with the header
// again. The same painting serves the printer, the PDF file and the picture.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include "engine/records.h"
#include "readings/reading_sheet.h"
#include "readings/today.h"
#include "texts/explanation.h"

class QPaintDevice;
class QPagedPaintDevice;

namespace kazane::print {

enum class Paper { A4, B5 };  // B5 is JIS B5
// The names of the papers for a list, in the order of Paper.
inline constexpr std::array<std::u16string_view, 2> PaperNames = {u"A4", u"B5（JIS）"};

QPageSize pageSize(Paper paper);
// The paper, portrait, with the margins every page is laid out in.
QPageLayout pageLayout(Paper paper);

struct PrintJob {
    ChartRows rows;                       // the charts as computed; upper-only hides the lower row
    std::optional<ReadingSheet> reading;  // nothing: the charts alone
    CivilDate printedOn;
    // 根拠: each row's explanations of its cells, printed after the charts when `explain` is set.
    std::array<ChartExplanation, 2> explanations = {};
    bool explain = false;
};

// Paints every page onto the device (its page size and margins already set) and returns the
// number of pages.
int paintPages(QPagedPaintDevice& device, const PrintJob& job);
// The same onto any device, `newPage` starting each page after the first.
int paintPagesOn(QPaintDevice& device, const PrintJob& job, const std::function<void()>& newPage);

// The content as one picture, as wide as an A4 page, at the device pixel ratio given.
QImage contentImage(const PrintJob& job, qreal devicePixelRatio = 2.0);

}  // namespace kazane::print
