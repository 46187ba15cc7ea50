// SPDX-License-Identifier: GPL-3.0-or-later
// The template controls whose behaviour differs from Qt's widgets: a drop-down list that a
// wheel does not change unless it has the focus, a list box that only the left button selects
// in, and statics that lay out their own lines (breaking only at spaces, or ending in "…").
#pragma once

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

namespace kazane::platform {

// A drop-down list: the wheel changes it only while it has the focus (over it otherwise the
// wheel changes nothing), and its list opens under it as a scrolling list of twenty rows,
// never as a column as tall as the screen.
class ComboList : public QComboBox {
    Q_OBJECT

public:
    static constexpr int VisibleRows = 20;
    explicit ComboList(QWidget* parent);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A list box: only the left button selects. A right click leaves the selection alone and goes
// on to the window, which opens its menu.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A static that draws its own lines; text() stays the text it was given.
// Style::BreakAtSpaces: lines break only at spaces, so a list of Japanese names breaks between
// names, never inside one; a line that wraps starts with the spaces its paragraph starts with.
// Style::ShrinkToFit: when the lines do not fit the height, the font shrinks just enough, down
// to 7 points. Style::EndEllipsis: a line too wide ends in "…" and the whole text becomes the
// tooltip.
class StaticText : public QLabel {
    Q_OBJECT

public:
    StaticText(const QString& text, unsigned style, QWidget* parent);

    // The lines as drawn, the font they are drawn in and the rectangle they are drawn into.
    QStringList shownLines() const { return layout().lines; }
    QFont shownFont() const { return layout().font; }
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Layout {
        QFont font;
        QStringList lines;
        bool elided = false;
    };
    Layout layout() const;
    void updateToolTip(const Layout& shown);

    unsigned style_;
};

}  // namespace kazane::platform
