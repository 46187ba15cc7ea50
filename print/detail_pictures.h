// SPDX-License-Identifier: GPL-3.0-or-later
// The full chart's pictures, painted alike in the reading dialog and on the printed page: the
// chart's pillars with their relations drawn as lines, the five elements on a pentagon, and two
// persons' charts with the relations between them.
#pragma once

#include <QRectF>
#include <QSizeF>

#include "engine/full_chart.h"

class QPainter;

namespace kazane::print {

// The size a picture is laid out for, in logical pixels; it scales to any rectangle.
inline constexpr QSizeF RelationPictureSize{360, 290};
inline constexpr QSizeF ElementPictureSize{340, 280};
inline constexpr QSizeF PairPictureSize{360, 380};

// The four pillars side by side (年柱 on the left), stem over branch, the 干合 as arcs above the
// stems and the relations of the branches as arcs below them, each arc labelled with its kind.
// Without an hour the 時柱 is an empty frame.
void paintRelationPicture(QPainter& painter, const QRectF& area, const FullChart& chart, bool classical);

// Two charts, the first above the second, and a line for each relation between a pillar of one
// and a pillar of the other (干合 dashed, between the stems), coloured and labelled by its kind.
void paintPairPicture(QPainter& painter, const QRectF& area, const FullChart& first, const FullChart& second,
                      bool classical);

// The five elements on a pentagon (木 at the top, then 火 土 金 水 clockwise) on the 相生 circle,
// joined by the 相剋 star; each element a disc whose size is its count (the visible stems and
// branches dark, with the hidden stems a lighter ring around), labelled with its ten-god family
// against the day stem; the day master's element ringed and marked 日主.
void paintElementPicture(QPainter& painter, const QRectF& area, const FullChart& chart);

}  // namespace kazane::print
