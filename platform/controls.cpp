// SPDX-License-Identifier: GPL-3.0-or-later
// The template controls that differ from Qt's widgets.
#include "platform/controls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include "platform/dialog_template.h"

namespace kazane::platform {
namespace {

constexpr qreal SmallestPointSize = 7.0;
constexpr qreal ShrinkStep = 0.25;

QString withoutTrailingSpaces(QString line) {
    while (line.endsWith(u' ')) line.chop(1);
    return line;
}

// Greedy lines of at most `width` pixels that break only where a space ends a word. A word
// wider than the line stands alone on its line.
QStringList breakAtSpaces(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        qsizetype at = 0;
        while (at < paragraph.size() && paragraph[at] == u' ') ++at;
        const QString indent = paragraph.left(at);
        QString line = indent;
        while (at < paragraph.size()) {
            // One word with the spaces after it.
            qsizetype end = at;
            while (end < paragraph.size() && paragraph[end] != u' ') ++end;
            while (end < paragraph.size() && paragraph[end] == u' ') ++end;
            const QString word = paragraph.mid(at, end - at);
            at = end;
            if (line.size() > indent.size() && metrics.horizontalAdvance(withoutTrailingSpaces(line + word)) > width) {
                lines << withoutTrailingSpaces(line);
                line = indent;
            }
            line += word;
        }
        lines << withoutTrailingSpaces(line);
    }
    return lines;
}

bool linesFit(const QStringList& lines, const QFontMetrics& metrics, const QRect& room) {
    // The descent may reach below the rectangle: Japanese glyphs leave it blank.
    return static_cast<int>(lines.size()) * metrics.height() <= room.height() + metrics.descent();
}

}  // namespace

ComboList::ComboList(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);  // a wheel over it never takes the focus
    setMaxVisibleItems(VisibleRows);
    // The style's own pop-up lays the whole list over the box, as tall as the screen for the
    // hundred years of a century; a plain list keeps to maxVisibleItems, under the box.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void ComboList::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

namespace {

// A list box answers the left button only: the others pass to the window (a right click opens
// its menu) without moving the selection. True when the event was passed on.
bool ignoredUnlessLeftButton(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) return false;
    event->ignore();
    return true;
}

}  // namespace

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (!ignoredUnlessLeftButton(event)) QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!ignoredUnlessLeftButton(event)) QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!ignoredUnlessLeftButton(event)) QListWidget::mouseDoubleClickEvent(event);
}

StaticText::StaticText(const QString& text, unsigned style, QWidget* parent) : QLabel(text, parent), style_(style) {
    setTextFormat(Qt::PlainText);
}

// Where QLabel draws: inside the frame, and half an "x" in from a framed side it aligns to.
QRect StaticText::textRect() const {
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int inset = indent();
    if (inset < 0 && frameWidth() > 0) inset = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (inset > 0) {
        if (alignment() & Qt::AlignLeft) room.setLeft(room.left() + inset);
        if (alignment() & Qt::AlignRight) room.setRight(room.right() - inset);
        if (alignment() & Qt::AlignTop) room.setTop(room.top() + inset);
        if (alignment() & Qt::AlignBottom) room.setBottom(room.bottom() - inset);
    }
    return room;
}

StaticText::Layout StaticText::layout() const {
    Layout shown{font(), {}};
    const QRect room = textRect();
    if (style_ & Style::EndEllipsis) {
        const QFontMetrics metrics(shown.font);
        for (const QString& line : text().split(u'\n')) {
            shown.lines << metrics.elidedText(line, Qt::ElideRight, room.width());
            shown.elided = shown.elided || shown.lines.back() != line;
        }
        return shown;
    }
    for (;;) {
        const QFontMetrics metrics(shown.font);
        shown.lines = breakAtSpaces(text(), metrics, room.width());
        const qreal smaller = shown.font.pointSizeF() - ShrinkStep;
        if (!(style_ & Style::ShrinkToFit) || linesFit(shown.lines, metrics, room) || smaller < SmallestPointSize)
            return shown;
        shown.font.setPointSizeF(smaller);
    }
}

void StaticText::updateToolTip(const Layout& shown) {
    if (!(style_ & Style::EndEllipsis)) return;
    const QString tip = shown.elided ? text() : QString();
    if (toolTip() != tip) setToolTip(tip);
}

void StaticText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const Layout shown = layout();
    updateToolTip(shown);
    painter.setFont(shown.font);
    style()->drawItemText(&painter, textRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          shown.lines.join(u'\n'), foregroundRole());
}

bool StaticText::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) updateToolTip(layout());
    return QLabel::event(event);
}

}  // namespace kazane::platform
