// SPDX-License-Identifier: GPL-3.0-or-later
// The 流派比較 window: the grid of the compared cells, one column per chart, and the sentences.
#include "mainwindow/comparison_window.h"

#include <QAction>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mainwindow/kazane_dlg.h"
#include "mainwindow/settings_dlg.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/window_placement.h"
#include "texts/comparison_text.h"

namespace kazane {
namespace {

// The background of a cell that differs from the current settings' column: a pale amber that black
// text reads on in either notation.
const QColor DifferingCell(0xff, 0xec, 0xb3);

// Searches the comparison's differences in turn and returns the entry for `cell`, or null when the
// cell reads the same in every column; the pointer points into `comparison`, so it is only good
// until that comparison is assigned again, as refresh does.
const CellDifference* differenceOf(const ConventionComparison& comparison, ComparedCell cell) {
    for (const CellDifference& difference : comparison.differences)
        if (difference.cell == cell) return &difference;
    return nullptr;
}

// A column's conventions one to a line: "節入り日で判定" under its title "年・月の切り替わり".
QString headingOf(const ConventionComparison& comparison, int column, bool withTitles) {
    // With `withTitles` each line is "title：choices", as the tooltip and the apply question use;
    // without it only the choices, as the column headers show.
    QStringList lines;
    for (const ColumnConvention& convention : columnConventions(comparison, column))
        lines << (withTitles ? platform::toQString(convention.title) + QStringLiteral("：") : QString()) +
                     platform::toQString(convention.choices);
    return lines.join(u'\n');
}

}  // namespace

// Only one comparison window is kept: a window for the same row is refreshed, while one for the
// other row is closed and a new window is built for the requested row.
void CKazaneDlg::showComparison(int row) {
    CComparisonWindow* open = comparisonWindow_;
    if (open && open->row() != row) {
        open->close();  // deleted later: the other row's window takes its place now
        open = nullptr;
    }
    if (open)
        open->refresh();
    else
        comparisonWindow_ = open = new CComparisonWindow(this, row);
    platform::bringToFront(open);
}

// Saved first because computeCharts reads the settings back with loadChartSettings; the charts are
// recomputed only once 図式作成 has run, so a settings change alone never fills the cells.
void CKazaneDlg::applyChartSettings(const ChartSettings& settings) {
    saveChartSettings(settings);
    if (chartComputed_) computeCharts();
}

// Qt::Window makes it a separate top-level window that still has the main window as parent, and
// WA_DeleteOnClose deletes it when it closes.
CComparisonWindow::CComparisonWindow(CKazaneDlg* mainWindow, int row)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), row_(row) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("流派比較"));
    setWindowIcon(mainWindow->windowIcon());

    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    grid_ = new QTableWidget(this);
    // The grid is read-only and selects single cells; a double click is the only action it offers.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Off because the header texts already hold their own line breaks, one convention per line
    // from headingOf.
    grid_->setWordWrap(false);
    sentences_ = new QPlainTextEdit(this);
    sentences_->setReadOnly(true);
    auto* hint = new QLabel(QStringLiteral("列をダブルクリックすると、その列の流派を設定にできます。"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(grid_, 3);
    layout->addWidget(hint);
    layout->addWidget(sentences_, 1);

    // A double click on any cell or on the header applies that column; the row is ignored.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) { applyColumn(column); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) { applyColumn(column); });
    // Escape closes the window, and closing deletes it.
    auto* closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    // Filled first so that the column count and sizeHint reflect the content: more than 4 columns
    // take the full 1320×680, otherwise a hint of 700×500 grows to 900×640 and one of 1500×900
    // shrinks to 1320×680.
    refresh();
    // Within a 1366×768 screen, the taskbar and the title bar aside.
    resize(grid_->columnCount() > 4 ? QSize(1320, 680)
                                    : sizeHint().expandedTo(QSize(900, 640)).boundedTo(QSize(1320, 680)));
    // Places the window's centre on the centre of the main window's frame.
    move(mainWindow->frameGeometry().center() - rect().center());
}

// Grid and sentences are cleared first, so a row that readRow rejects leaves them empty.
void CComparisonWindow::refresh() {
    BirthInput input;
    grid_->clear();
    sentences_->clear();
    if (!mainWindow_->readRow(row_, input)) return;
    const bool classical = mainWindow_->rows().stemNotation;
    // An unnamed person is called 上段 or 下段; the date is zero-padded, so 1975, 3, 7 reads
    // "1975-03-07".
    const QString who = platform::toQString(input.name.empty() ? (row_ == 0 ? u"上段" : u"下段") : input.name);
    heading_->setText(who + QStringLiteral("　") + QString::number(input.birth.year) + u'-' +
                      QString::number(input.birth.month).rightJustified(2, u'0') + u'-' +
                      QString::number(input.birth.day).rightJustified(2, u'0'));
    // Compared under the saved settings, the same ones computeCharts last loaded, not the settings
    // as they were when the window opened.
    comparison_ = compareConventions(input.birth, loadChartSettings());
    // On error the grid is emptied to 0×0 and only the message remains; comparison_ keeps the
    // error, so applyColumn then refuses every column.
    if (comparison_.error) {
        grid_->setRowCount(0);
        grid_->setColumnCount(0);
        sentences_->setPlainText(QStringLiteral("この生年月日と時刻では命式を計算できません。"));
        return;
    }
    // Which cells are compared depends on whether hourIndex is above zero and on whether the first
    // column's chart has a start age.
    const bool withHour = input.birth.hourIndex > 0;
    const bool withStartAge = comparison_.columns.front().chart.withStartAge;
    const std::vector<ComparedCell> cells = comparedCells(withHour, withStartAge);
    const int columns = static_cast<int>(comparison_.columns.size());
    grid_->setRowCount(static_cast<int>(cells.size()));
    grid_->setColumnCount(columns);

    for (int column = 0; column < columns; ++column) {
        // Column 0 is the current settings' chart, so its header says so above its conventions;
        // each tooltip adds the titles.
        auto* header =
            new QTableWidgetItem(column == 0 ? QStringLiteral("現在の設定\n") + headingOf(comparison_, 0, false)
                                             : headingOf(comparison_, column, false));
        header->setToolTip(headingOf(comparison_, column, true));
        grid_->setHorizontalHeaderItem(column, header);
    }
    QFont marked = grid_->font();
    marked.setBold(true);
    for (std::size_t at = 0; at < cells.size(); ++at) {
        const ComparedCell cell = cells[at];
        const int gridRow = static_cast<int>(at);
        grid_->setVerticalHeaderItem(gridRow, new QTableWidgetItem(platform::toQString(comparedCellLabel(cell))));
        // Looked up once per grid row; null means every column agrees and the row stays plain.
        const CellDifference* difference = differenceOf(comparison_, cell);
        for (int column = 0; column < columns; ++column) {
            const ComparedChart& chart = comparison_.columns[static_cast<std::size_t>(column)].chart;
            auto* item = new QTableWidgetItem(
                platform::toQString(comparedCellText(chart, cell, columnUnit(comparison_, column), classical)));
            if (difference) {
                // Bold across the row; the colour where the value is not the current settings'.
                item->setFont(marked);
                // Column 0's item is already set because columns are filled left to right; the
                // black text keeps it readable on the amber under any palette.
                if (column > 0 && item->text() != grid_->item(gridRow, 0)->text()) {
                    item->setBackground(QBrush(DifferingCell));
                    item->setForeground(QBrush(Qt::black));
                }
                item->setToolTip(QStringLiteral("流派で変わる欄：") + platform::toQString(decidingTitles(*difference)));
            }
            grid_->setItem(gridRow, column, item);
        }
    }
    QStringList lines;
    for (const std::u16string& sentence : comparisonSentences(input.birth, comparison_, classical))
        lines << platform::toQString(sentence);
    sentences_->setPlainText(lines.join(u'\n'));
}

// The range check covers header double clicks as well as cells; after the settings change, refresh
// makes this column's conventions the new column 0.
void CComparisonWindow::applyColumn(int column) {
    if (comparison_.error || column < 0 || column >= static_cast<int>(comparison_.columns.size())) return;
    const QString question =
        QStringLiteral("この列の流派を設定にしますか？\n\n") + headingOf(comparison_, column, true);
    if (!platform::askYesNo(this, platform::messageCaption(), question)) return;
    mainWindow_->applyChartSettings(columnSettings(comparison_, column, loadChartSettings()));
    refresh();
}

}  // namespace kazane
