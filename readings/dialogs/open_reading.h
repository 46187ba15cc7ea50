// The dialog of a readings-list entry (readings/catalogue.h): made for the rows, or run modally
// over `parent`. The dialog reads the rows and writes nothing back.
#pragma once

#include <memory>

class QWidget;

namespace kazane {
struct ChartRows;
namespace platform {
class Dialog;
}

// The dialog of the entry `rows.readingIndex`; nullptr when no entry is selected.
std::unique_ptr<platform::Dialog> createReadingDialog(QWidget* parent, const ChartRows& rows);

// Runs that dialog modally; nothing happens without a selection.
void openReadingDialog(QWidget* parent, const ChartRows& rows);

}  // namespace kazane
