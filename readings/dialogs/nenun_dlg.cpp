// SPDX-License-Identifier: GPL-3.0-or-later
// The future reading: texts from the pure builders, pictures painted over the symbol frames.
#include "readings/dialogs/nenun_dlg.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "platform/qt_text.h"
#include "readings/start_year.h"
#include "readings/today.h"
#include "resources/future_template.h"

namespace kazane {
namespace {

using namespace resources;
using platform::toQString;

constexpr int SymbolFontTenths = 230;

}  // namespace

CNenUnDlg::CNenUnDlg(QWidget* parent, const ChartRows& rows)
    : ReadingDialogBase(FutureTemplate, parent, rows),
      symbolFont_(platform::pointFont(SymbolFontTenths, platform::fontFaces().symbolFace)) {}

bool CNenUnDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel, IdcFutureStartYear, IdcFutureApply, IdcFutureUpperPage,
                  IdcFutureLowerPage, IdcFutureLowerStarLabel, IdcFutureLowerDayStemLabel, IdcFutureYearSuffix,
                  IdcFutureHint, IdcFutureUpperStarLabel, IdcFutureUpperDayStemLabel, IdcFutureLegend});
    for (std::size_t column = 0; column < FutureYearCount; ++column)
        setLabelFont({IdcFutureYearLabels[column], IdcFutureTermLabels[column]});
    setReadingFont({IdcFutureUpperTitle, IdcFutureLowerTitle, IdcFutureUpperStar, IdcFutureLowerStar,
                    IdcFutureUpperDayStem, IdcFutureLowerDayStem});

    // The current year of the program's clock; no range check until the user changes it.
    startYear_ = today().year;
    reading_ = futureReading(rows_);
    showControl(IdcFutureLowerStarLabel, reading_.lowerLabelsShown);
    showControl(IdcFutureLowerDayStemLabel, reading_.lowerLabelsShown);
    buildColumns();
    UpdateData(false);

    connect(button(IdcFutureApply), &QPushButton::clicked, this, [this] { applyStartYear(); });
    return true;
}

void CNenUnDlg::DoDataExchange(platform::DataExchange& exchange) {
    exchange.integer(IdcFutureStartYear, startYear_, FirstStartYear, LastStartYear);
    for (int column = 0; column < FutureYearCount; ++column)
        exchange.text(IdcFutureYearLabels[static_cast<std::size_t>(column)],
                      columns_.yearLabels[static_cast<std::size_t>(column)]);
    for (int column = 0; column < FutureYearCount; ++column)
        exchange.text(IdcFutureTermLabels[static_cast<std::size_t>(column)],
                      columns_.termLabels[static_cast<std::size_t>(column)]);
    exchange.text(IdcFutureUpperTitle, reading_.upper.title);
    exchange.text(IdcFutureLowerTitle, reading_.lower.title);
    exchange.text(IdcFutureUpperStar, reading_.upper.starLabel);
    exchange.text(IdcFutureLowerStar, reading_.lower.starLabel);
    exchange.text(IdcFutureUpperDayStem, reading_.upper.dayStemText);
    exchange.text(IdcFutureLowerDayStem, reading_.lower.dayStemText);
    exchange.text(IdcFutureUpperPage, reading_.upper.page);
    exchange.text(IdcFutureLowerPage, reading_.lower.page);
}

void CNenUnDlg::OnOK() { applyStartYear(); }

void CNenUnDlg::buildColumns() { columns_ = futureColumns(rows_, startYear_, eraEntered_); }

// Full-width forms turn into ASCII and an era letter into its year in the edit first; the edit
// is then read as a whole number in range. A refusal (with its message) leaves the columns and
// the era flag as they were.
void CNenUnDlg::applyStartYear() {
    QLineEdit* startYearEdit = edit(IdcFutureStartYear);
    const std::u16string typed = startYearEdit->text().toStdU16String();
    const StartYearText converted = convertStartYearText(typed);
    if (converted.editText != typed) startYearEdit->setText(toQString(converted.editText));
    if (!UpdateData(true)) return;

    eraEntered_ = converted.eraEntered;
    buildColumns();
    UpdateData(false);
    update();
}

void CNenUnDlg::paintEvent(QPaintEvent* event) {
    Dialog::paintEvent(event);
    QPainter painter(this);
    painter.setFont(symbolFont_);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int column = 0; column < FutureYearCount; ++column) {
        const auto at = static_cast<std::size_t>(column);
        drawYearSymbols(painter, columns_.upperCodes[at], IdcFutureUpperFrames[at]);
        if (columns_.lowerCodes) drawYearSymbols(painter, (*columns_.lowerCodes)[at], IdcFutureLowerFrames[at]);
    }
}

// The frames leave their inside to the dialog, so a picture painted here shows through them;
// a symbol may reach past its frame, as nothing clips it to one.
void CNenUnDlg::drawYearSymbols(QPainter& painter, YearSymbolCode code, int frameId) {
    const QWidget* frame = control(frameId);
    if (!frame) return;
    const QPoint origin = frame->geometry().topLeft() + frame->contentsRect().topLeft();
    for (const PlacedSymbol& symbol : yearSymbolPicture(code)) {
        const QPoint corner = origin + QPoint(symbol.x, symbol.y);
        painter.drawText(QRect(corner, QSize(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         toQString(symbol.symbol));
    }
}

}  // namespace kazane
