// SPDX-License-Identifier: GPL-3.0-or-later
// CKazaneDlg, the main window: the two input rows (上段, 下段), the two charts of 32 cells,
// the readings list and the window menu. It owns the rows and the charts that every reading
// and the chart files work from.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include "birth/row_chart.h"
#include "engine/records.h"
#include "mainwindow/almanac_window.h"
#include "mainwindow/book_window.h"
#include "mainwindow/comparison_window.h"
#include "platform/dialog.h"
#include "readings/dialogs/explanation_window.h"
#include "texts/explanation.h"

class QAction;
class QMenu;

namespace kazane {

class CKazaneDlg : public platform::Dialog {
    Q_OBJECT

public:
    explicit CKazaneDlg(QWidget* parent = nullptr);

    // The two rows, their charts and the flags, as the last exchange left them.
    ChartRows& rows() { return rows_; }
    const ChartRows& rows() const { return rows_; }
    bool chartComputed() const { return chartComputed_; }

    // "図式作成": reads the controls, computes both charts (the lower one even in upper-only
    // mode) and shows them. Nothing happens when the controls cannot be read.
    void computeCharts();
    // Rewrites the 32 cells from the stored charts in the current notation and pushes every
    // member to the controls. The lower cells stay empty in upper-only mode.
    void showCharts();

    // Rebuilds the year list of row 0 (upper) or 1 (lower) for its era or century; returns
    // the number of years offered. The selection is not touched: follow with UpdateData(false).
    int fillYearList(int row);
    // Rebuilds the day list of a row for its month and year (28 to 31 days) and clamps the
    // row's day to it. Follow with UpdateData(false).
    void fillDayList(int row);

    // The window menu: the items of the window's system menu, opened by the "メニュー" button,
    // by a right click on the window and by Alt+Space.
    QMenu* windowMenu() const { return windowMenu_; }
    // The chart-file commands: ask for a path, remember it, then read the file into the rows
    // (the lower row alone with lowerOnly) and recompute, or recompute and write the rows.
    void OpenChartFile(bool lowerOnly);
    void SaveChartFile(bool lowerOnly);
    // The about box (template 100), modal.
    void showAboutBox();
    // "詳細…" of row 0 or 1: the details dialog for the row's clock time, sex and birthplace.
    // A clock time moves the hour list to its period.
    void showDetails(int row);

    // 名簿 (Ctrl+B): the person book's window, non-modal; brought to the front (restored when
    // minimised) when it is open.
    void showPersonBook();
    CBookWindow* personBookWindow() const { return bookWindow_; }
    // 万年暦 (Ctrl+K): the calendar window, non-modal; brought to the front (restored when
    // minimised) when it is open.
    void showAlmanac();
    CAlmanacWindow* almanacWindow() const { return almanacWindow_; }
    // 流派比較 of row 0 (upper) or 1 (lower): the comparison window, non-modal; one that is open
    // is compared again for that row and brought to the front.
    void showComparison(int row);
    CComparisonWindow* comparisonWindow() const { return comparisonWindow_; }
    // New settings, as the settings dialog gives them: saved to the profile, and the charts already
    // shown computed again under them.
    void applyChartSettings(const ChartSettings& settings);
    // A person of the book into row 0 (upper) or 1 (lower): the inputs and details, the lists
    // rebuilt, both charts recomputed. `personId` is remembered as the row's person.
    void loadRow(int row, const BirthInput& input, std::int64_t personId);
    // The row as the controls hold it now; false when they cannot be read.
    bool readRow(int row, BirthInput& input);
    // The person of the book a row was loaded from or registered as; 0 for none.
    std::int64_t rowPersonId(int row) const { return rowPersonIds_[static_cast<std::size_t>(row)]; }
    void setRowPersonId(int row, std::int64_t id) { rowPersonIds_[static_cast<std::size_t>(row)] = id; }

    // 根拠: the explanation of a chart cell (by its control id) in the non-modal 根拠 window
    // beside the chart; an empty cell does nothing. The window follows later cells.
    void showCellExplanation(int cellId);
    CExplanationWindow* explanationWindow() const { return explanationWindow_; }
    // The window menu's "この欄の根拠…", shown only when the menu opens on a chart cell.
    QAction* cellExplanationAction() const { return cellExplanationAction_; }

protected:
    bool OnInitDialog() override;
    // A chart cell's click, right click and F1.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc closes an open 根拠 window, else the main window.
    void keyPressEvent(QKeyEvent* event) override;
    void DoDataExchange(platform::DataExchange& exchange) override;
    // The hidden default button: Enter never closes the main window.
    void OnOK() override {}
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Start-up of the window, in order.
    void createWindowMenu();
    void addCellExplanationCommand();
    void addChartFileCommands();
    void addPrintCommands();
    QAction* windowCommand(const QString& text, const QKeySequence& shortcut, const std::function<void()>& run);
    QAction* chartFileCommand(const QString& text, const QKeySequence& shortcut, void (CKazaneDlg::*run)(bool),
                              bool lowerOnly);
    void setFonts();
    // The chart cells take the focus (after the chart button), clicks and F1.
    void prepareChartCells();
    // The explanations of both charts in the current notation, and the cells' tooltips from them.
    void updateCellExplanations();
    void placeExplanationWindow(QWidget* window) const;
    void fillReadingsList();
    // Enter, Return and Space on the readings list open the selected entry's reading again.
    void connectReadingsKeys();
    void connectControls();

    // Handlers.
    void eraChanged(int row);
    void monthChanged(int row);
    void hourChanged(int row);
    void dateChanged(int row);
    void upperOnlyClicked();
    void showSettings();
    void stemNotationClicked();
    void swapRows();
    void readingSelected();

    // Copies the controls to the members after a check box toggled itself; when that fails,
    // flips the box back and answers false.
    bool readControlsAfterClick(int checkBoxId);
    // Copies the controls to the members after a list's choice; when that fails, puts the list
    // and its member back to the previous choice and answers false.
    bool readControlsAfterChoice(int comboId, int& member);
    // The same after a choice in a row's era, year, month or day list: when that fails, the row's
    // birth and its lists are put back.
    bool readDateAfterChoice(int row);
    void enableLowerRow(bool enabled);
    void showHeadings();
    // The rows' detail summaries from their details, the notice lines from the last computation.
    void showDetailSummaries();
    void showNotices();
    // The row's details checked again after its date or period changed: what no longer fits
    // (a minute outside the period, a time that never existed, a pass of an hour that came once)
    // is dropped.
    static void recheckBirth(BirthInput& input);

    ChartRows rows_;
    bool chartComputed_ = false;
    std::array<QString, 32> cells_;  // by cell id − 1021
    QFont chartFont_;
    QIcon icon_;

    QMenu* windowMenu_ = nullptr;
    QList<QAction*> lowerRowCommands_;  // greyed in upper-only mode

    QPointer<CBookWindow> bookWindow_;
    QPointer<CAlmanacWindow> almanacWindow_;
    QPointer<CComparisonWindow> comparisonWindow_;
    // The charts on screen with what decided each cell, from the last 図式作成: the explanations
    // are written from them, whatever the rows hold since.
    std::array<TracedRowChart, 2> chartsOnScreen_;
    std::array<ChartExplanation, 2> explanations_;
    QPointer<CExplanationWindow> explanationWindow_;
    QAction* cellExplanationAction_ = nullptr;
    QWidget* cellFocusFrame_ = nullptr;  // drawn around the focused chart cell
    int menuCellId_ = 0;                 // the cell the window menu was opened on; 0: none
    std::array<std::int64_t, 2> rowPersonIds_ = {0, 0};
};

}  // namespace kazane
