// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading's timeline, painted alike in the reading dialog and on the printed page: a
// life from 0 to 100 with the month pillar and the ten luck pillars as bands, each shaded by the
// strength class of its twelve stage, today's age marked and the chosen years' 年運 beneath.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace kazane {
struct LuckPerson;
}

namespace kazane::print {

// The picture's height; it takes any width.
inline constexpr int LuckPictureHeight = 132;

// The fonts of the picture: the pillars' and the small one of labels and ages.
struct LuckPictureFonts {
    QFont band;
    QFont small;
};

// Paints `person`'s course into `area` (its height LuckPictureHeight); nothing for a person
// without luck pillars. `todayAge` −1 marks no age; `background` is what today's label stands on.
void paintLuckPicture(QPainter& painter, const QRect& area, const LuckPerson& person, int todayAge,
                      const LuckPictureFonts& fonts, const QColor& background);

}  // namespace kazane::print
