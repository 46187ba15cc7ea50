// SPDX-License-Identifier: GPL-3.0-or-later
// The luck timeline: bands on an axis of ages, the 年運 row beneath, all on whole or half units
// so that lines stay sharp at any device pixel ratio and on paper.
#include "print/luck_picture.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "platform/qt_text.h"
#include "readings/fortune_judgements.h"
#include "readings/luck_reading.h"

namespace kazane::print {
namespace {

using platform::toQString;

constexpr int LastAge = 100;
constexpr int Margin = 10;
constexpr int LegendTop = 2;
constexpr int BandTop = 20;
constexpr int BandHeight = 42;
constexpr int AxisLabelHeight = 14;
constexpr int YearTop = BandTop + BandHeight + AxisLabelHeight + 14;
constexpr int YearHeight = 38;
static_assert(LuckPictureHeight == YearTop + YearHeight + 4);

// By strength class 強, 中, 弱: the fill and the text colour on it.
struct Shade {
    QColor fill;
    QColor text;
};
const std::array<Shade, 3> Shades = {{
    {QColor(44, 82, 140), QColor(255, 255, 255)},
    {QColor(128, 160, 205), QColor(20, 20, 20)},
    {QColor(222, 231, 243), QColor(20, 20, 20)},
}};
constexpr std::array<std::u16string_view, 3> ClassNames = {u"強", u"中", u"弱"};

const Shade& shadeOf(Stage stage) { return Shades[static_cast<std::size_t>(stage < 0 ? 2 : stageClass(stage))]; }

}  // namespace

void paintLuckPicture(QPainter& painter, const QRect& area, const LuckPerson& person, int todayAge,
                      const LuckPictureFonts& fonts, const QColor& background) {
    if (person.pillars.empty()) return;
    painter.save();
    painter.translate(area.topLeft());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QFont& bandFont = fonts.band;
    const QFont& smallFont = fonts.small;
    const int left = Margin;
    const int right = area.width() - Margin;
    const auto xOf = [&](int age) { return left + (right - left) * std::clamp(age, 0, LastAge) / LastAge; };
    const QColor ink(40, 40, 40);

    // The legend of the shades, right above the bands.
    painter.setFont(smallFont);
    int legendX = right;
    for (int cls = 2; cls >= 0; --cls) {
        const QString name = toQString(ClassNames[static_cast<std::size_t>(cls)]);
        const int textWidth = painter.fontMetrics().horizontalAdvance(name);
        legendX -= textWidth;
        painter.setPen(ink);
        painter.drawText(QRect(legendX, LegendTop, textWidth, 14), Qt::AlignVCenter, name);
        legendX -= 14;
        painter.fillRect(QRect(legendX, LegendTop + 2, 11, 11), Shades[static_cast<std::size_t>(cls)].fill);
        painter.setPen(QPen(ink, 0));
        painter.drawRect(QRect(legendX, LegendTop + 2, 10, 10));
        legendX -= 8;
    }
    const LuckCourse& course = person.course;
    // Today's age over the bands, in the small face, kept left of the legend; empty for none.
    const auto todayLabelRect = [&] {
        if (todayAge < 0 || todayAge > LastAge) return QRect();
        const int x = xOf(todayAge) + (right - left) / (2 * LastAge);  // the middle of the year of age
        const int textWidth =
            QFontMetrics(smallFont, painter.device()).horizontalAdvance(QStringLiteral("今 %1歳").arg(todayAge)) + 4;
        const int textLeft = std::clamp(x - textWidth / 2, left, std::max(left, legendX - textWidth - 4));
        return QRect(textLeft, LegendTop, textWidth, 14);
    };
    // The caption, moved right of today's age when that stands at its place (a young person).
    const QString caption = QStringLiteral("大運（") + toQString(startAgeText(course)) + QStringLiteral("から）");
    const QRect todayLabel = todayLabelRect();
    int captionLeft = left;
    if (todayLabel.isValid() && todayLabel.left() < left + painter.fontMetrics().horizontalAdvance(caption) + 4)
        captionLeft = std::max(left, todayLabel.right() + 6);
    painter.setPen(ink);
    painter.drawText(QRect(captionLeft, LegendTop, std::max(0, legendX - captionLeft), 14), Qt::AlignVCenter, caption);

    // The bands: the month pillar until the start age, then the ten luck pillars.
    const std::size_t monthBands = person.pillars.size() - course.pillars.size();  // 1 or 0
    for (std::size_t i = 0; i < person.pillars.size(); ++i) {
        const LuckTableRow& row = person.pillars[i];
        const bool monthPillar = i < monthBands;
        const std::size_t k = monthPillar ? 0 : i - monthBands;
        const int from = monthPillar ? 0 : course.pillars[k].fromAge;
        const int to = monthPillar ? course.start.years : course.pillars[k].toAge + 1;
        if (from >= LastAge || to <= from) continue;
        const QRect band(xOf(from), BandTop, xOf(to) - xOf(from), BandHeight);
        const Shade& shade = shadeOf(row.stage);
        painter.fillRect(band, monthPillar ? QColor(238, 238, 238) : shade.fill);
        painter.setPen(QPen(ink, 0));
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        if (band.width() < 22) continue;
        painter.setPen(monthPillar ? ink : shade.text);
        painter.setFont(bandFont);
        const QRect upper(band.left(), band.top() + 3, band.width(), BandHeight / 2 - 3);
        const QRect lower(band.left(), band.top() + BandHeight / 2, band.width(), BandHeight / 2 - 3);
        painter.drawText(upper, Qt::AlignCenter, toQString(row.columns.pillar));
        painter.setFont(smallFont);
        painter.drawText(lower, Qt::AlignCenter, monthPillar ? QStringLiteral("月柱") : toQString(row.columns.stage));
    }

    // The axis of ages under the bands.
    painter.setPen(QPen(ink, 0));
    painter.setFont(smallFont);
    const int axisY = BandTop + BandHeight;
    painter.drawLine(left, axisY, right, axisY);
    for (int age = 0; age <= LastAge; age += 10) {
        const int x = xOf(age);
        painter.drawLine(x, axisY, x, axisY + 4);
        const QString label = QString::number(age);
        painter.drawText(QRect(x - 20, axisY + 4, 40, AxisLabelHeight), Qt::AlignCenter, label);
    }

    // The years of the 年運 row, bracketed on the axis, and the row itself beneath.
    if (!person.years.empty()) {
        const int spanFrom = person.firstYear - course.birthYear;
        const int spanTo = person.lastYear - course.birthYear + 1;
        const int count = static_cast<int>(person.years.size());
        const int cellWidth = (right - left) / std::max(count, 1);
        const int rowLeft = left + (right - left - cellWidth * count) / 2;
        if (spanTo > 0 && spanFrom < LastAge) {
            QPainterPath bracket;
            const int bracketY = axisY + AxisLabelHeight + 6;
            bracket.moveTo(xOf(spanFrom), axisY + 2);
            bracket.lineTo(xOf(spanFrom), bracketY);
            bracket.lineTo(rowLeft, YearTop - 1);
            bracket.moveTo(xOf(spanTo), axisY + 2);
            bracket.lineTo(xOf(spanTo), bracketY);
            bracket.lineTo(rowLeft + cellWidth * count, YearTop - 1);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(QColor(150, 150, 150), 1));
            painter.drawPath(bracket);
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        for (int i = 0; i < count; ++i) {
            const LuckTableRow& year = person.years[static_cast<std::size_t>(i)];
            const QRect cell(rowLeft + i * cellWidth, YearTop, cellWidth, YearHeight);
            const Shade& shade = shadeOf(year.stage);
            painter.fillRect(cell, shade.fill);
            painter.setPen(QPen(year.current ? QColor(200, 30, 30) : ink, year.current ? 2 : 0));
            painter.drawRect(year.current ? cell.adjusted(1, 1, -1, -1) : cell.adjusted(0, 0, -1, -1));
            if (cellWidth < 24) continue;
            painter.setPen(shade.text);
            painter.setFont(smallFont);
            painter.drawText(QRect(cell.left(), cell.top() + 2, cell.width(), YearHeight / 2 - 2), Qt::AlignCenter,
                             toQString(year.label));
            painter.setFont(bandFont);
            painter.drawText(QRect(cell.left(), cell.top() + YearHeight / 2, cell.width(), YearHeight / 2 - 2),
                             Qt::AlignCenter, toQString(year.columns.pillar));
        }
    }

    // Today's age: a red line across the bands with the age over it.
    if (todayAge >= 0 && todayAge <= LastAge) {
        const int x = xOf(todayAge) + (right - left) / (2 * LastAge);  // the middle of the year of age
        painter.setPen(QPen(QColor(200, 30, 30), 2));
        painter.drawLine(x, BandTop - 4, x, axisY + 3);
        painter.setFont(smallFont);
        const QRect label = todayLabelRect();
        painter.fillRect(label, background);
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("今 %1歳").arg(todayAge));
    }
    painter.restore();
}

}  // namespace kazane::print
