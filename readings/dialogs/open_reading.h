// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of a readings-list entry (readings/catalogue.h): made for the rows, or run modally
// over `parent`. The dialog reads the rows; only the luck reading hands back the sex it asked
// for, through `sexAnswered`.
#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace kazane {
struct ChartRows;
namespace platform {
class Dialog;
}

// The row (0, 1) and the sex (0 男, 1 女) a reading asked for.
using SexAnswered = std::function<void(int row, int sex)>;

// The dialog of the entry `rows.readingIndex`; nullptr when no entry is selected.
std::unique_ptr<platform::Dialog> createReadingDialog(QWidget* parent, const ChartRows& rows,
                                                      const SexAnswered& sexAnswered = {});

// Runs that dialog modally; nothing happens without a selection.
void openReadingDialog(QWidget* parent, const ChartRows& rows, const SexAnswered& sexAnswered = {});

}  // namespace kazane
