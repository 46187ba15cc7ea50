// SPDX-License-Identifier: GPL-3.0-or-later
// Point fonts as the dialogs describe them: a size in tenths of a point and a face name.
#pragma once

#include <QFont>
#include <QString>

namespace kazane::platform {

// 110 tenths and "游明朝" give an 11-point font of that face (or of its substitute).
QFont pointFont(int tenthsOfPoint, const QString& face);

}  // namespace kazane::platform
