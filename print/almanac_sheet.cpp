// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦 month painted: the headings, the days in their weeks, their pillars, 節 and 日運.
#include "print/almanac_sheet.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "engine/birth_chart.h"
#include "engine/notation.h"
#include "platform/qt_text.h"
#include "readings/luck_reading.h"
#include "texts/birth_text.h"

namespace kazane::print {
namespace {

// The weekday row's height is this share of a week row's, so weekHeight divides the area by weeks
// + 0.6; for example, 5 weeks in 560 pixels gives 100-pixel weeks and a 60-pixel heading row.
constexpr double HeadingShare = 0.6;   // the weekday row's height against a week row's
// fitted stops shrinking at this size, so a text still too wide at 10 pixels is drawn at 10 pixels
// anyway.
constexpr int MinimumLinePixels = 10;  // the 節 and 日運 lines, however narrow the cell

QString qt(std::u16string_view text) { return platform::toQString(text); }

QString ganzhi(const Pillar& pillar, bool classical) { return qt(ganzhiText(pillar.stem, pillar.branch, classical)); }

// " 1日～ 3日 癸卯年 乙丑月" for each span of days under one year and month pillar; the span the
// month's 節 opens names it with its instant.
QString headerText(const AlmanacMonth& month, bool classical) {
    QStringList spans;
    for (const AlmanacSpan& span : almanacSpans(month)) {
        const FourPillars& pillars = month.days[static_cast<std::size_t>(span.firstDay - 1)].pillars;
        QString text = QStringLiteral("%1日～%2日　%3年 %4月")
                           .arg(span.firstDay)
                           .arg(span.lastDay)
                           .arg(ganzhi(pillars.year, classical), ganzhi(pillars.month, classical));
        // MonthTermNames is indexed by the opening instant's month minus one, so month 1 picks the
        // first name.
        if (span.opensSolarMonth)
            text += QStringLiteral("（%1 %2月%3日 %4）")
                        .arg(qt(MonthTermNames[static_cast<std::size_t>(month.opening.date.month - 1)]))
                        .arg(month.opening.date.month)
                        .arg(month.opening.date.day)
                        .arg(qt(clockFieldText(month.opening.minuteOfDay)));
        spans << text;
    }
    return spans.join(QStringLiteral("　　"));
}

// The weekday (0 for 日) of day 1 decides how many blank slots precede it; an empty sheet starts in
// the Sunday column.
int firstWeekday(const AlmanacSheet& sheet) { return sheet.days.empty() ? 0 : sheet.days.front().weekday; }

double weekHeight(const QRectF& area, const AlmanacSheet& sheet) {
    return area.height() / (HeadingShare + almanacWeeks(sheet));
}

}  // namespace

AlmanacSheet almanacSheet(const AlmanacMonth& month, bool classical, const PersonChart* natal, const QString& person,
                          const CivilDate& today) {
    AlmanacSheet sheet;
    sheet.year = month.year;
    sheet.month = month.month;
    sheet.title = QStringLiteral("%1年%2月").arg(month.year).arg(month.month);
    sheet.header = headerText(month, classical);
    // The person's line is kept only when there is a chart to read the 日運 against, so the page
    // shows no name without luck cells.
    sheet.person = natal ? person : QString();
    sheet.today = today;
    for (const AlmanacDay& day : month.days) {
        AlmanacCell cell;
        cell.date = day.date;
        cell.weekday = day.weekday;
        cell.pillar = ganzhi(day.pillars.day, classical);
        // A positive termMonth marks the day a 節 begins; it also indexes MonthTermNames from one.
        if (day.termMonth > 0)
            cell.term = qt(MonthTermNames[static_cast<std::size_t>(day.termMonth - 1)]) + QLatin1Char(' ') +
                        qt(clockFieldText(day.termMinute));
        if (natal) {
            const LuckColumns luck = dayLuck(*natal, day.date);
            const LuckColumnTexts texts = luckColumnTexts(luck, classical);
            cell.luck = qt(texts.stemGod) + QLatin1Char(' ') + qt(texts.stage);
            // The clash flag is read from the third entry of the day luck's clashes; the grid
            // draws it as a red 冲.
            cell.clash = luck.clashes[2];
        }
        sheet.days.push_back(cell);
    }
    return sheet;
}

int almanacWeeks(const AlmanacSheet& sheet) {
    // Ceiling division over the leading blanks plus the days: a month of 31 days starting on
    // weekday 3 needs (3 + 31 + 6) / 7 = 5 rows, and one starting on 6 needs 43 / 7 = 6.
    return (firstWeekday(sheet) + static_cast<int>(sheet.days.size()) + WeekdayCount - 1) / WeekdayCount;
}

QRectF almanacDayRect(const QRectF& area, const AlmanacSheet& sheet, int day) {
    // The day's zero-based slot counting the blanks. With first weekday 3, day 10 is slot 12:
    // column 12 % 7 = 5, week row 1, so its top is area.top + height × 1.6.
    const int place = firstWeekday(sheet) + day - 1;
    const double width = area.width() / WeekdayCount;
    const double height = weekHeight(area, sheet);
    return {area.left() + width * (place % WeekdayCount), area.top() + height * (HeadingShare + place / WeekdayCount),
            width, height};
}

// Tries every day's cell in order and returns the first that holds the point; the heading row and
// blank slots give 0.
int almanacDayAt(const QRectF& area, const AlmanacSheet& sheet, const QPointF& point) {
    for (int day = 1; day <= static_cast<int>(sheet.days.size()); ++day)
        if (almanacDayRect(area, sheet, day).contains(point)) return day;
    return 0;
}

void paintAlmanacGrid(QPainter& painter, const QRectF& area, const AlmanacSheet& sheet, const QString& face,
                      int selectedDay) {
    // Fonts and pens change throughout; save and the matching restore leave the caller's painter
    // as it was, both in the window and on the printed page.
    painter.save();
    const double width = area.width() / WeekdayCount;
    const double height = weekHeight(area, sheet);
    // Sundays in a quiet red and Saturdays in a quiet blue, as Japanese calendars mark them.
    const QColor ink(0x20, 0x20, 0x20), sunday(0xa0, 0x28, 0x28), saturday(0x28, 0x48, 0x98);
    const QColor rule(0xb0, 0xb0, 0xb0), shade(0xdd, 0xe8, 0xf4), todayShade(0xfb, 0xf3, 0xd8);
    auto weekdayInk = [&](int weekday) { return weekday == 0 ? sunday : weekday == 6 ? saturday : ink; };
    auto sized = [&](double share, bool bold = false) {
        QFont font(face);
        // Every size is a share of the week row's height, never below 6 pixels, so the grid looks
        // alike in a small window and on a high-resolution page.
        font.setPixelSize(std::max(6, static_cast<int>(height * share)));
        font.setBold(bold);
        return font;
    };

    painter.setFont(sized(0.16, true));
    for (int weekday = 0; weekday < WeekdayCount; ++weekday) {
        painter.setPen(weekdayInk(weekday));
        painter.drawText(QRectF(area.left() + width * weekday, area.top(), width, height * HeadingShare),
                         Qt::AlignCenter, qt(WeekdayNames[static_cast<std::size_t>(weekday)]));
    }

    // The 節 and its time, and the 日運, are read as much as the pillar: a line of their own each, in
    // a size near the day's number, made smaller only where the cell is too narrow for the text.
    const QFont number = sized(0.15, true), pillar = sized(0.24), small = sized(0.12), lineFont = sized(0.16);
    // Starts at lineFont's size and steps down one pixel at a time until the text fits `room` or
    // MinimumLinePixels is reached.
    auto fitted = [&](const QString& text, double room) {
        QFont font = lineFont;
        while (font.pixelSize() > MinimumLinePixels && QFontMetricsF(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
        return font;
    };
    for (const AlmanacCell& cell : sheet.days) {
        const QRectF box = almanacDayRect(area, sheet, cell.date.day);
        const bool isToday = cell.date == sheet.today;
        // The window's selection shading takes precedence over today's; today still gets its 今日
        // mark.
        if (cell.date.day == selectedDay)
            painter.fillRect(box, shade);
        else if (isToday)
            painter.fillRect(box, todayShade);
        const QRectF inner = box.adjusted(width * 0.06, height * 0.04, -width * 0.06, -height * 0.04);
        painter.setFont(number);
        painter.setPen(weekdayInk(cell.weekday));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(cell.date.day));
        if (isToday) {
            painter.setFont(small);
            painter.setPen(sunday);
            painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, QStringLiteral("今日"));
        }
        painter.setFont(pillar);
        painter.setPen(ink);
        const double line = inner.height() / 5;
        painter.drawText(QRectF(inner.left(), inner.top() + line * 1.1, inner.width(), line * 1.6), Qt::AlignCenter,
                         cell.pillar);
        if (!cell.term.isEmpty()) {
            painter.setFont(fitted(cell.term, inner.width()));
            painter.setPen(saturday);
            painter.drawText(QRectF(inner.left(), inner.top() + line * 2.75, inner.width(), line), Qt::AlignCenter,
                             cell.term);
        }
        if (!cell.luck.isEmpty()) {
            // The 冲 with the person's day branch in red after the ten god and stage.
            const QString mark = QStringLiteral(" 冲");
            painter.setFont(fitted(cell.clash ? cell.luck + mark : cell.luck, inner.width()));
            painter.setPen(ink);
            const QRectF luckLine(inner.left(), inner.top() + line * 3.85, inner.width(), line);
            // Centred by hand because the two parts differ in colour: their combined width,
            // measured in the fitted font just set, places the luck text's left edge, and the red
            // mark follows it.
            if (cell.clash) {
                const double lead = painter.fontMetrics().horizontalAdvance(cell.luck);
                const double left = luckLine.center().x() - (lead + painter.fontMetrics().horizontalAdvance(mark)) / 2;
                painter.drawText(QRectF(left, luckLine.top(), lead, luckLine.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, cell.luck);
                painter.setPen(sunday);
                painter.drawText(QRectF(left + lead, luckLine.top(), luckLine.width(), luckLine.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, mark);
            } else {
                painter.drawText(luckLine, Qt::AlignCenter, cell.luck);
            }
        }
    }

    // A zero-width pen is cosmetic: one device pixel wide whatever the painter's scale.
    painter.setPen(QPen(rule, 0));
    const int weeks = almanacWeeks(sheet);
    const double top = area.top() + height * HeadingShare;
    // weeks + 1 horizontal rules from below the headings, then WeekdayCount + 1 vertical rules
    // down to the area's bottom; the heading row itself gets no rules.
    for (int row = 0; row <= weeks; ++row)
        painter.drawLine(QPointF(area.left(), top + height * row), QPointF(area.right(), top + height * row));
    for (int column = 0; column <= WeekdayCount; ++column)
        painter.drawLine(QPointF(area.left() + width * column, top),
                         QPointF(area.left() + width * column, area.bottom()));
    painter.restore();
}

}  // namespace kazane::print
