// The readings list's dispatch to the reading dialogs. The dialogs are being built; until then
// selecting an entry only recomputes the charts.
#include "readings/dialogs/open_reading.h"

namespace kazane {

void openReadingDialog(QWidget*, const ChartRows&) {}

}  // namespace kazane
