// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦 month as a picture: the weekday headings from Sunday and a cell a day with its
// pillar, the 節 with its time, a person's 日運 and today marked. The calendar window and its
// printed page paint it alike.
#pragma once

#include <vector>

#include <QFont>
#include <QRectF>
#include <QString>

#include "engine/almanac.h"

class QPainter;

namespace kazane::print {

struct AlmanacCell {
    CivilDate date;
    int weekday = 0;     // 0 日 … 6 土
    QString pillar;      // the day's pillar in the notation
    QString term;        // "立春 17:28" on the day of a 節, else empty
    QString luck;        // the person's 日運: the stem's ten god and the stage; empty without a person
    bool clash = false;  // the day's branch clashes (冲) with the person's day branch
};

struct AlmanacSheet {
    int year = 0;
    int month = 0;
    QString title;   // 2024年2月
    QString header;  // the spans of the month's year and month pillars, and the opening 節
    QString person;  // whose 日運 the cells show: 日運：上段（name）; empty for none
    std::vector<AlmanacCell> days;
    CivilDate today;
};

// The sheet of a month in the notation; with `natal`, each day's 日運 against that chart.
AlmanacSheet almanacSheet(const AlmanacMonth& month, bool classical, const PersonChart* natal, const QString& person,
                          const CivilDate& today);

// The number of week rows the month's grid takes (4 to 6).
int almanacWeeks(const AlmanacSheet& sheet);
// The cell of a day (1 … the month's last) within `area`, below the weekday headings.
QRectF almanacDayRect(const QRectF& area, const AlmanacSheet& sheet, int day);
// The day whose cell holds `point`; 0 for none.
int almanacDayAt(const QRectF& area, const AlmanacSheet& sheet, const QPointF& point);

// Paints the headings and the grid into `area` in `face`; `selectedDay` (0 for none) is shaded
// as the window's cursor.
void paintAlmanacGrid(QPainter& painter, const QRectF& area, const AlmanacSheet& sheet, const QString& face,
                      int selectedDay = 0);

}  // namespace kazane::print
