// SPDX-License-Identifier: GPL-3.0-or-later
// 根拠 in the main window: every cell of both charts explains itself. A click, F1 on the focused
// cell or the window menu's "この欄の根拠…" on a right click opens the 根拠 window with the cell's
// paragraphs; each cell's tooltip gives them on one line. The window opens beside the chart
// without taking the focus from it, and Esc closes it first.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "birth/row_chart.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/window_placement.h"
#include "resources/main_window_template.h"

namespace kazane {
namespace {

struct CellPlace {
    int row;
    int column;
    int pillar;
};

constexpr CellPlace placeOf(int id) {
    const int offset = id - resources::FirstCellId;
    return {offset % 2, offset / 8, offset % 8 / 2};
}

constexpr bool isCell(int id) {
    return id >= resources::FirstCellId && id < resources::FirstCellId + resources::CellCount;
}

QString cellName(const CellPlace& place) {
    static const std::array<QString, resources::ChartColumnCount> columns = {
        QStringLiteral("基本欄"), QStringLiteral("通変星"), QStringLiteral("十二運"), QStringLiteral("特殊星")};
    return (place.row == 0 ? QStringLiteral("上段 ") : QStringLiteral("下段 ")) +
           QString::fromUtf16(PillarNames[static_cast<std::size_t>(place.pillar)].data(),
                              static_cast<qsizetype>(PillarNames[static_cast<std::size_t>(place.pillar)].size())) +
           u' ' + columns[static_cast<std::size_t>(place.column)];
}

// The gap between the main window and the 根拠 window beside it, and the narrowest it is made
// to stay clear of the chart on a small screen.
constexpr int WindowGap = 8;
constexpr int NarrowestExplanation = 240;

// The frame around the focused cell, drawn over the window so that the cell itself keeps its
// font and style: a plain label draws no focus.
class CellFocusFrame : public QWidget {
public:
    explicit CellFocusFrame(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void follow(const QWidget* cell) {
        setGeometry(cell->geometry());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), Thickness * 2));
        painter.drawRect(rect());
    }

private:
    static constexpr int Thickness = 2;
};

}  // namespace

void CKazaneDlg::addCellExplanationCommand() {
    cellExplanationAction_ = windowMenu_->addAction(QStringLiteral("この欄の根拠(&W)..."));
    cellExplanationAction_->setVisible(false);
    connect(cellExplanationAction_, &QAction::triggered, this, [this] {
        if (menuCellId_ != 0) showCellExplanation(menuCellId_);
    });
    // The item stands only in a menu opened on a cell that has something to explain.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] {
        cellExplanationAction_->setVisible(
            isCell(menuCellId_) && !cells_[static_cast<std::size_t>(menuCellId_ - resources::FirstCellId)].isEmpty());
    });
    connect(windowMenu_, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { menuCellId_ = 0; }); });
}

void CKazaneDlg::prepareChartCells() {
    // In the tab order after the chart button: the upper chart pillar by pillar, then the lower.
    QWidget* previous = button(resources::IdcCompute);
    QWidget* const next = previous->nextInFocusChain();
    for (int row = 0; row < 2; ++row)
        for (int pillar = 0; pillar < PillarCount; ++pillar)
            for (int column = 0; column < resources::ChartColumnCount; ++column) {
                QLabel* cell = label(resources::cellId(row, column, pillar));
                cell->setFocusPolicy(Qt::StrongFocus);
                cell->installEventFilter(this);
                setTabOrder(previous, cell);
                previous = cell;
            }
    if (next && next != previous) setTabOrder(previous, next);
    cellFocusFrame_ = new CellFocusFrame(label(resources::FirstCellId)->parentWidget());
}

bool CKazaneDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<QLabel*>(watched);
    int id = 0;
    for (int candidate = resources::FirstCellId; cell && candidate < resources::FirstCellId + resources::CellCount;
         ++candidate)
        if (label(candidate) == cell) id = candidate;
    if (id == 0) return Dialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                cell->setFocus(Qt::MouseFocusReason);
                showCellExplanation(id);
                return true;
            }
            break;
        case QEvent::ContextMenu:
            menuCellId_ = id;
            windowMenu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
                showCellExplanation(id);
                return true;
            }
            break;
        // The focused cell gets a frame in the highlight colour, so that a user who tabs through
        // the chart sees which cell F1 will explain.
        case QEvent::FocusIn: static_cast<CellFocusFrame*>(cellFocusFrame_)->follow(cell); break;
        case QEvent::FocusOut: cellFocusFrame_->hide(); break;
        default: break;
    }
    return Dialog::eventFilter(watched, event);
}

void CKazaneDlg::showCellExplanation(int id) {
    if (!isCell(id)) return;
    const CellPlace place = placeOf(id);
    CExplanationWindow* window = explanationWindow_.data();
    const bool shown = window != nullptr && window->isVisible();
    // An empty cell has nothing to explain: it opens nothing, and an open window is cleared
    // rather than left with another cell's paragraphs.
    const std::vector<const CellExplanation*> paragraphs =
        cells_[static_cast<std::size_t>(id - resources::FirstCellId)].isEmpty()
            ? std::vector<const CellExplanation*>{}
            : cellParagraphs(explanations_[static_cast<std::size_t>(place.row)], place.column, place.pillar);
    if (paragraphs.empty()) {
        if (shown) window->showExplanation(cellName(place), QString());
        return;
    }
    ChartExplanation explained;
    for (const CellExplanation* paragraph : paragraphs) explained.cells.push_back(*paragraph);
    if (window == nullptr) {
        window = new CExplanationWindow(this);
        explanationWindow_ = window;
    }
    window->showExplanation(cellName(place), QString::fromStdU16String(explanationText(explained)));
    if (shown) {
        window->raise();
        return;
    }
    placeExplanationWindow(window);
    // The focus stays in the grid: a user reads the window while clicking on through the cells.
    window->showWithoutFocus(this);
}

// Beside the main window on the side with room, never over a cell of the chart.
void CKazaneDlg::placeExplanationWindow(QWidget* window) const {
    QRect chart;
    for (int id = resources::FirstCellId; id < resources::FirstCellId + resources::CellCount; ++id) {
        const QLabel* cell = label(id);
        chart |= QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size());
    }
    const QScreen* screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : frameGeometry();
    const QSize decoration = window->frameGeometry().size() - window->size();
    const QRect frame = platform::placeBeside(frameGeometry(), chart, available, window->sizeHint() + decoration,
                                              NarrowestExplanation, WindowGap);
    window->resize(frame.size() - decoration);
    window->move(frame.topLeft());
}

void CKazaneDlg::updateCellExplanations() {
    for (std::size_t row = 0; row < 2; ++row) {
        explanations_[row] = {};
        if (chartComputed_ && (row == 0 || !rows_.upperOnly))
            explanations_[row] = explainTracedRow(chartsOnScreen_[row], rows_.stemNotation);
    }
    for (int id = resources::FirstCellId; id < resources::FirstCellId + resources::CellCount; ++id) {
        const CellPlace place = placeOf(id);
        QString tip;
        if (!cells_[static_cast<std::size_t>(id - resources::FirstCellId)].isEmpty())
            for (const CellExplanation* paragraph :
                 cellParagraphs(explanations_[static_cast<std::size_t>(place.row)], place.column, place.pillar))
                tip += (tip.isEmpty() ? QString() : QStringLiteral("　")) + u'【' +
                       QString::fromStdU16String(paragraph->heading) + u'】' +
                       QString::fromStdU16String(oneLineText(*paragraph));
        label(id)->setToolTip(tip);
    }
    // An open 根拠 window shows the new chart's explanation of the same cell, or nothing when the
    // cell is now empty.
    CExplanationWindow* window = explanationWindow_.data();
    if (window == nullptr || !window->isVisible()) return;
    const QString shownCell = window->cellName();
    for (int id = resources::FirstCellId; id < resources::FirstCellId + resources::CellCount; ++id) {
        if (cellName(placeOf(id)) == shownCell) showCellExplanation(id);
    }
}

// Esc closes the 根拠 window first, wherever the focus is in the main window; with none open it
// closes the main window, as it always has.
void CKazaneDlg::keyPressEvent(QKeyEvent* event) {
    CExplanationWindow* window = explanationWindow_.data();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && window && window->isVisible()) {
        window->close();
        return;
    }
    Dialog::keyPressEvent(event);
}

}  // namespace kazane
