// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's creation, initialisation and data exchange: the members and the
// controls they are bound to.
#include "mainwindow/kazane_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "mainwindow/input_lists.h"
#include "platform/font_faces.h"
#include "platform/fonts.h"
#include "resources/icon.h"
#include "resources/main_window_template.h"

namespace kazane {

using resources::RowControls;

namespace {

constexpr int ChartFontTenths = 200;      // the 24 cells of the first three columns: 20 points
constexpr qreal NoticeFontSmallerBy = 1;  // point

}  // namespace

CKazaneDlg::CKazaneDlg(QWidget* parent)
    : Dialog(resources::MainWindowTemplate, parent),
      chartFont_(platform::pointFont(ChartFontTenths, platform::fontFaces().displayFace)),
      icon_(resources::programIcon()) {
    createWindowMenu();
    connectControls();
}

bool CKazaneDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setWindowIcon(icon_);
    setFonts();
    fillYearList(0);
    fillYearList(1);
    for (int row = 0; row < 2; ++row) {
        QComboBox* days = comboBox(RowControls[row].day);
        days->clear();
        for (int day = 1; day <= 31; ++day) days->addItem(QString::number(day));
    }
    fillReadingsList();
    prepareChartCells();
    UpdateData(false);
    return true;
}

void CKazaneDlg::setFonts() {
    if (const auto& labelFont = platform::fontFaces().labelFont) {
        setControlsFont({platform::IdOk, platform::IdCancel, resources::IdcWindowMenu}, *labelFont);
        for (const auto& row : RowControls)
            setControlsFont({row.name, row.era, row.year, row.month, row.day, row.hour, row.details, row.summary},
                            *labelFont);
        setControlsFont({resources::IdcUpperOnly, resources::IdcStemNotation, resources::IdcSwap, resources::IdcCompute,
                         resources::IdcReadings, resources::IdcBasicHeading},
                        *labelFont);
        for (int row = 0; row < 2; ++row)
            for (int pillar = 0; pillar < PillarCount; ++pillar)
                setControlsFont({resources::cellId(row, resources::StarsColumn, pillar)}, *labelFont);
        for (int id = resources::FirstLabelId; id <= resources::LastLabelId; ++id) setControlsFont({id}, *labelFont);
        for (const auto& pair : resources::HeadingPairs)
            setControlsFont({pair.defaultNotation, pair.classicalNotation}, *labelFont);
    }
    // The basic, gods and stage cells always take the chart font.
    for (int id = resources::FirstCellId; id < resources::cellId(0, resources::StarsColumn, 0); ++id)
        setControlsFont({id}, chartFont_);
    // The notice lines: the star cells' face a point smaller, so that the line under the lower
    // chart keeps clear of the list below it.
    QFont noticeFont = label(resources::cellId(0, resources::StarsColumn, 0))->font();
    noticeFont.setPointSizeF(noticeFont.pointSizeF() - NoticeFontSmallerBy);
    for (const auto& row : RowControls) setControlsFont({row.notice}, noticeFont);
}

void CKazaneDlg::connectControls() {
    for (int row = 0; row < 2; ++row) {
        connect(comboBox(RowControls[row].era), &QComboBox::activated, this, [this, row] { eraChanged(row); });
        connect(comboBox(RowControls[row].month), &QComboBox::activated, this, [this, row] { monthChanged(row); });
        connect(comboBox(RowControls[row].hour), &QComboBox::activated, this, [this, row] { hourChanged(row); });
        connect(comboBox(RowControls[row].year), &QComboBox::activated, this, [this, row] { dateChanged(row); });
        connect(comboBox(RowControls[row].day), &QComboBox::activated, this, [this, row] { dateChanged(row); });
        connect(button(RowControls[row].details), &QPushButton::clicked, this, [this, row] { showDetails(row); });
    }
    connect(checkBox(resources::IdcUpperOnly), &QCheckBox::clicked, this, &CKazaneDlg::upperOnlyClicked);
    connect(checkBox(resources::IdcStemNotation), &QCheckBox::clicked, this, &CKazaneDlg::stemNotationClicked);
    connect(button(resources::IdcSwap), &QPushButton::clicked, this, &CKazaneDlg::swapRows);
    connect(button(resources::IdcCompute), &QPushButton::clicked, this, &CKazaneDlg::computeCharts);

    // A selection made by the keyboard opens its reading at once; a press of the mouse opens
    // the entry under it, also when it was already selected. Selections the window makes
    // itself (the data exchange) open nothing: the list's signals are blocked then.
    QListWidget* readings = listBox(resources::IdcReadings);
    connect(readings, &QListWidget::currentRowChanged, this, [this] {
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) readingSelected();
    });
    connect(readings, &QListWidget::pressed, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) readingSelected();
    });
    connectReadingsKeys();
}

void CKazaneDlg::DoDataExchange(platform::DataExchange& exchange) {
    for (int row = 0; row < 2; ++row) {
        const auto& ids = RowControls[row];
        BirthInput& input = rows_.inputs[static_cast<std::size_t>(row)];
        // The one place the window's lists and a row's birth meet.
        DateLists lists = dateListsOf(input.birth);
        exchange.comboIndex(ids.era, lists.era);
        exchange.comboIndex(ids.year, lists.year);
        exchange.comboIndex(ids.month, lists.month);
        exchange.comboIndex(ids.day, lists.day);
        if (exchange.fromControls()) input.birth = birthOfLists(lists, input.birth);
        exchange.comboIndex(ids.hour, input.birth.hourIndex);
        exchange.text(ids.name, input.name);
    }
    exchange.check(resources::IdcUpperOnly, rows_.upperOnly);
    exchange.check(resources::IdcStemNotation, rows_.stemNotation);
    for (int index = 0; index < resources::CellCount; ++index)
        exchange.text(resources::FirstCellId + index, cells_[static_cast<std::size_t>(index)]);
    const QSignalBlocker quiet(exchange.fromControls() ? nullptr : listBox(resources::IdcReadings));
    exchange.listIndex(resources::IdcReadings, rows_.readingIndex);
    if (!exchange.fromControls()) showDetailSummaries();
}

}  // namespace kazane
