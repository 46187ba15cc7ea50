// Opens the reading dialog of the readings-list entry `rows.readingIndex`, modally, over
// `parent`. The dialog reads the rows and writes nothing back.
#pragma once

class QWidget;

namespace kazane {
struct ChartRows;

void openReadingDialog(QWidget* parent, const ChartRows& rows);

}  // namespace kazane
