// SPDX-License-Identifier: GPL-3.0-or-later
// 根拠 in the main window: every cell of both charts explains itself. A click, F1 on the focused
// cell or the window menu's "この欄の根拠…" on a right click opens the 根拠 window with the cell's
// paragraphs; each cell's tooltip gives them on one line.
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "birth/row_chart.h"
#include "mainwindow/kazane_dlg.h"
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

// The paragraphs a cell shows: the 基本欄 holds the pillar and its hidden stem.
std::vector<const CellExplanation*> cellParagraphs(const ChartExplanation& explanation, int column, int pillar) {
    std::vector<CellKind> kinds;
    switch (column) {
        case resources::BasicColumn: kinds = {CellKind::Basic, CellKind::Hidden}; break;
        case resources::GodsColumn: kinds = {CellKind::Gods}; break;
        case resources::StagesColumn: kinds = {CellKind::TwelveStage}; break;
        default: kinds = {CellKind::Stars}; break;
    }
    std::vector<const CellExplanation*> found;
    for (const CellKind kind : kinds)
        if (const CellExplanation* cell = explanation.find(pillar, kind)) found.push_back(cell);
    return found;
}

QString cellName(const CellPlace& place) {
    static const std::array<QString, resources::ChartColumnCount> columns = {
        QStringLiteral("基本欄"), QStringLiteral("通変星"), QStringLiteral("十二運"), QStringLiteral("特殊星")};
    return (place.row == 0 ? QStringLiteral("上段 ") : QStringLiteral("下段 ")) +
           QString::fromUtf16(PillarNames[static_cast<std::size_t>(place.pillar)].data(),
                              static_cast<qsizetype>(PillarNames[static_cast<std::size_t>(place.pillar)].size())) +
           u' ' + columns[static_cast<std::size_t>(place.column)];
}

// The gap between the main window and the 根拠 window beside it.
constexpr int WindowGap = 8;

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
        // A plain label draws no focus: the focused cell gets a frame in the highlight colour, so
        // that a user who tabs through the chart sees which cell F1 will explain.
        case QEvent::FocusIn:
            cell->setStyleSheet(QStringLiteral("QLabel { border: 2px solid palette(highlight); }"));
            break;
        case QEvent::FocusOut: cell->setStyleSheet(QString()); break;
        default: break;
    }
    return Dialog::eventFilter(watched, event);
}

void CKazaneDlg::showCellExplanation(int id) {
    if (!isCell(id) || cells_[static_cast<std::size_t>(id - resources::FirstCellId)].isEmpty()) return;
    const CellPlace place = placeOf(id);
    const std::vector<const CellExplanation*> paragraphs =
        cellParagraphs(explanations_[static_cast<std::size_t>(place.row)], place.column, place.pillar);
    if (paragraphs.empty()) return;
    ChartExplanation shown;
    for (const CellExplanation* paragraph : paragraphs) shown.cells.push_back(*paragraph);
    CExplanationWindow* window = explanationWindow_.data();
    const bool opening = window == nullptr;
    if (opening) {
        window = new CExplanationWindow(this);
        explanationWindow_ = window;
    }
    window->showExplanation(cellName(place), QString::fromStdU16String(explanationText(shown)));
    if (opening || !window->isVisible()) window->move(frameGeometry().topRight() + QPoint(WindowGap, 0));
    window->show();
    window->raise();
}

void CKazaneDlg::updateCellExplanations() {
    for (std::size_t row = 0; row < 2; ++row) {
        explanations_[row] = {};
        if (chartComputed_ && (row == 0 || !rows_.upperOnly))
            explanations_[row] = explainRowChart(rows_.inputs[row], rows_.settings, rows_.stemNotation).explanation;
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
    // An open 根拠 window shows the new chart's explanation of the same cell, or closes when the
    // cell is now empty.
    CExplanationWindow* window = explanationWindow_.data();
    if (window == nullptr || !window->isVisible()) return;
    const QString shownCell = window->cellName();
    for (int id = resources::FirstCellId; id < resources::FirstCellId + resources::CellCount; ++id) {
        if (cellName(placeOf(id)) != shownCell) continue;
        if (cells_[static_cast<std::size_t>(id - resources::FirstCellId)].isEmpty())
            window->close();
        else
            showCellExplanation(id);
    }
}

}  // namespace kazane
