// SPDX-License-Identifier: GPL-3.0-or-later
// The 万年暦 window and its search from pillars to dates.
#include "mainwindow/almanac_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "birth/row_chart.h"
#include "engine/conventions.h"
#include "engine/notation.h"
#include "engine/relations.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/font_faces.h"
#include "platform/qt_text.h"
#include "platform/window_placement.h"
#include "print/almanac_print.h"
#include "readings/today.h"
#include "texts/birth_text.h"
#include "texts/pillar_search_text.h"

namespace kazane {
namespace {

// The first two names are the main window's rows, and the third means no row. chosenRow turns the
// position in luckChooser_ into a row index, or −1 for the third.
const QString RowNames[] = {QStringLiteral("上段"), QStringLiteral("下段"), QStringLiteral("なし")};

// The grid of days: painted by the sheet's painter, a click selects a day, a double-click loads
// it. Keys go on to the window.
class AlmanacGrid : public QWidget {
public:
    // Strong focus lets the grid take key presses, which it then passes on to the window. The
    // minimum size gives seven columns of 96 and six rows of 84 pixels. The paint event fills the
    // whole rect, so the widget can be marked opaque.
    AlmanacGrid(CAlmanacWindow* window) : QWidget(window), window_(window) {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(7 * 96, 6 * 84);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Uses the same painting routine and sheet as the printout, so the screen and the printed
    // month match.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        print::paintAlmanacGrid(painter, area(), window_->sheet(), platform::fontFaces().displayFace,
                                window_->selectedDay());
    }
    // almanacDayAt gets the same area as the painter, so a click lands on the cell that was drawn
    // there. Zero or less means no day cell was hit. Showing the current month with a new day only
    // moves the selection.
    void mousePressEvent(QMouseEvent* event) override {
        const int day = print::almanacDayAt(area(), window_->sheet(), event->position());
        if (day > 0) window_->showMonth(window_->year(), window_->month(), day);
    }
    // The period is passed as −1, so the row keeps its own period.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int day = print::almanacDayAt(area(), window_->sheet(), event->position());
        if (day > 0) window_->loadDate(CivilDate{window_->year(), window_->month(), day}, -1);
    }
    // An ignored key event goes on to the parent, CAlmanacWindow::keyPressEvent, which handles
    // paging, arrows and Enter.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

private:
    // Inset by one pixel on each side, and shared by painting and hit-testing.
    QRectF area() const { return QRectF(rect()).adjusted(1, 1, -1, -1); }
    CAlmanacWindow* window_;
};

// Converts a sexagenary index into its two-character text, in classical notation when asked.
QString pillarText(int index, bool classical) {
    return platform::toQString(ganzhiText(sexagenaryStem(index), sexagenaryBranch(index), classical));
}

// Lets Ctrl+K (Alt never examined) go past a line edit that would take it as its own key.
class CtrlKPassesOn : public QObject {
public:
    using QObject::QObject;

protected:
    // Ignoring a ShortcutOverride tells Qt that the focused widget does not claim the key, so the
    // key is matched as a shortcut instead. Masking Alt lets both Ctrl+K and Ctrl+Alt+K through,
    // but not Ctrl+Shift+K.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_K && (key->modifiers() & ~Qt::AltModifier) == Qt::ControlModifier) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void passCtrlKToTheWindow(QWidget* edit) {
    // The filter is a child of the edit and goes away with it. A null edit is skipped.
    if (edit) edit->installEventFilter(new CtrlKPassesOn(edit));
}

void CKazaneDlg::showAlmanac() {
    // Reuses the window while it is open. It deletes itself on close.
    if (!almanacWindow_) almanacWindow_ = new CAlmanacWindow(this);
    platform::bringToFront(almanacWindow_);
}

CAlmanacWindow::CAlmanacWindow(CKazaneDlg* mainWindow) : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("万年暦"));
    setWindowIcon(mainWindow->windowIcon());

    auto* previous = new QPushButton(QStringLiteral("◀"), this);
    auto* next = new QPushButton(QStringLiteral("▶"), this);
    auto* thisMonth = new QPushButton(QStringLiteral("今月"), this);
    yearBox_ = new QSpinBox(this);
    yearBox_->setRange(FirstInputYear, LastInputYear);
    yearBox_->setSuffix(QStringLiteral("年"));
    monthBox_ = new QComboBox(this);
    for (int m = 1; m <= 12; ++m) monthBox_->addItem(QStringLiteral("%1月").arg(m));
    luckChooser_ = new QComboBox(this);
    for (const QString& name : RowNames) luckChooser_->addItem(name);
    // Starts with the third entry, no row, so no daily luck is shown until a row is picked.
    luckChooser_->setCurrentIndex(2);
    auto* search = new QPushButton(QStringLiteral("八字から探す…"), this);
    auto* printButton = new QPushButton(QStringLiteral("印刷…"), this);
    auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    for (QPushButton* button : {previous, next, thisMonth, search, printButton, closeButton})
        button->setAutoDefault(false);
    previous->setToolTip(QStringLiteral("前の月 (PageUp)"));
    next->setToolTip(QStringLiteral("次の月 (PageDown)"));
    thisMonth->setToolTip(QStringLiteral("今月 (Home)"));

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(previous);
    navigation->addWidget(yearBox_);
    navigation->addWidget(monthBox_);
    navigation->addWidget(next);
    navigation->addWidget(thisMonth);
    navigation->addSpacing(16);
    navigation->addWidget(new QLabel(QStringLiteral("日運"), this));
    navigation->addWidget(luckChooser_);
    navigation->addStretch();
    navigation->addWidget(search);

    title_ = new QLabel(this);
    QFont titleFont(platform::fontFaces().displayFace);
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    header_ = new QLabel(this);
    header_->setFont(QFont(platform::fontFaces().displayFace, 10));
    header_->setWordWrap(true);
    person_ = new QLabel(this);
    grid_ = new AlmanacGrid(this);

    auto* commands = new QHBoxLayout;
    commands->addWidget(new QLabel(QStringLiteral("ダブルクリックまたは Enter で選んだ段に入力"), this));
    commands->addStretch();
    commands->addWidget(printButton);
    commands->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(title_);
    layout->addWidget(header_);
    layout->addWidget(person_);
    layout->addWidget(grid_, 1);
    layout->addLayout(commands);

    // showMonth carries a month of 0 or 13 into the year before or after. It also clamps the kept
    // day.
    connect(previous, &QPushButton::clicked, this, [this] { showMonth(year(), month() - 1, selectedDay_); });
    connect(next, &QPushButton::clicked, this, [this] { showMonth(year(), month() + 1, selectedDay_); });
    connect(thisMonth, &QPushButton::clicked, this, &CAlmanacWindow::showThisMonth);
    // refresh sets these boxes itself while showing_ is true. The guard stops that from feeding
    // back into showMonth.
    connect(yearBox_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!showing_) showMonth(value, month(), selectedDay_);
    });
    connect(monthBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_) showMonth(year(), index + 1, selectedDay_);
    });
    // Changing the row changes only the luck column, not the month.
    connect(luckChooser_, &QComboBox::currentIndexChanged, this, &CAlmanacWindow::refresh);
    connect(search, &QPushButton::clicked, this, &CAlmanacWindow::showSearch);
    connect(printButton, &QPushButton::clicked, this, &CAlmanacWindow::printMonth);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // The first month is filled before the size hint is read, so the labels hold text when the
    // window is measured.
    showThisMonth();
    resize(sizeHint().expandedTo(QSize(760, 640)));
    // Centres the window over the main window.
    move(mainWindow->frameGeometry().center() - rect().center());
    grid_->setFocus();
}

QPushButton* CAlmanacWindow::commandButton(const QString& text) const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

int CAlmanacWindow::chosenRow() const { return luckChooser_->currentIndex() < 2 ? luckChooser_->currentIndex() : -1; }

// Handles only a single step past the year's end. For example, month 0 of 2000 becomes December
// 1999 and month 13 becomes January 2001. A month the almanac cannot show leaves the view as it
// was. The day is clamped, so day 31 moved to February 2024 becomes 29.
void CAlmanacWindow::showMonth(int newYear, int newMonth, int day) {
    // A month before January or after December is one of the year before or after.
    if (newMonth < 1) {
        --newYear;
        newMonth += 12;
    } else if (newMonth > 12) {
        ++newYear;
        newMonth -= 12;
    }
    if (!isAlmanacMonth(newYear, newMonth)) return;
    sheet_.year = newYear;
    sheet_.month = newMonth;
    selectedDay_ = std::clamp(day, 1, daysInMonth(newYear, newMonth));
    refresh();
}

// addDays crosses month ends, so Left on the 1st selects the last day of the previous month.
void CAlmanacWindow::moveSelection(int days) {
    const CivilDate date = addDays(CivilDate{year(), month(), selectedDay_}, days);
    showMonth(date.year, date.month, date.day);
}

// When today lies outside the input years, the view stays where it is. Only a window that has
// shown nothing yet (year still 0) falls back to January of the first input year.
void CAlmanacWindow::showThisMonth() {
    const CivilDate now = today();
    if (isAlmanacMonth(now.year, now.month))
        showMonth(now.year, now.month, now.day);
    else if (sheet_.year == 0)
        showMonth(FirstInputYear, 1, 1);
}

// Rebuilds the whole sheet from the chosen month, using the main window's current notation and
// rows.
void CAlmanacWindow::refresh() {
    const ChartRows& rows = mainWindow_->rows();
    const int row = chosenRow();
    PersonChart natal;
    QString person;
    if (row >= 0) {
        // The natal chart and the caption are built only when a row is chosen. Without one, the
        // sheet gets a null chart and an empty caption, and the caption label is hidden.
        const BirthInput& input = rows.inputs[static_cast<std::size_t>(row)];
        natal = computeRowChart(input, rows.settings).chart;
        person = QStringLiteral("日運：%1").arg(RowNames[row]);
        if (!input.name.empty()) person += QStringLiteral("（%1）").arg(platform::toQString(input.name));
        person +=
            QStringLiteral("　日干 %1 に対する日柱の通変星と十二運、日支との冲を表示")
                .arg(platform::toQString(
                    ganzhiText(natal.pillars.day.stem, natal.pillars.day.branch, rows.stemNotation).substr(0, 1)));
    }
    const std::optional<AlmanacMonth> days = almanacMonth(sheet_.year, sheet_.month);
    // If the month cannot be computed, the previous sheet stays on screen.
    if (!days) return;
    sheet_ = print::almanacSheet(*days, rows.stemNotation, row >= 0 ? &natal : nullptr, person, today());
    // Setting the boxes fires their change signals. showing_ makes their handlers do nothing, so
    // refresh does not call itself again through showMonth.
    showing_ = true;
    yearBox_->setValue(sheet_.year);
    monthBox_->setCurrentIndex(sheet_.month - 1);
    showing_ = false;
    title_->setText(sheet_.title);
    header_->setText(sheet_.header);
    person_->setText(sheet_.person);
    person_->setVisible(!sheet_.person.isEmpty());
    grid_->update();
}

void CAlmanacWindow::loadSelectedDay() { loadDate(CivilDate{year(), month(), selectedDay_}, -1); }

// With no row chosen, the date goes into the upper row. If the row cannot be read, nothing
// changes. withDate keeps the row's choice between Japanese era and century, and an hourIndex of
// −1 keeps the row's period.
void CAlmanacWindow::loadDate(const CivilDate& date, int hourIndex) {
    const int row = std::max(chosenRow(), 0);
    BirthInput input;
    if (!mainWindow_->readRow(row, input)) return;
    input.birth = withDate(input.birth, date, enteredInJapaneseEra(input.birth));
    if (hourIndex >= 0) input.birth.hourIndex = hourIndex;
    // A new date keeps the period; the minute and the pass of a repeated hour belonged to the old one.
    input.birth.details.clockMinute = -1;
    input.birth.details.repeatedHourPass = 0;
    // Notices from reading the old date no longer apply to the new one.
    input.readNotices.clear();
    mainWindow_->loadRow(row, input, 0);
    // Selects the loaded date here too, which matters when it came from the search dialog.
    showMonth(date.year, date.month, date.day);
}

void CAlmanacWindow::showSearch() {
    // A search closed before opens again afresh: the notation, the settings and the day may
    // have changed since.
    if (CPillarSearchDlg* before = search_.data(); before != nullptr && before->isHidden()) delete before;
    if (!search_) {
        // A search from pillars takes the settings that decide the pillars of a date and a period;
        // the others need a birthplace, which it has not got, or decide nothing it looks for.
        ChartSettings settings = mainWindow_->rows().settings;
        // Every convention outside the Pillars scope is set to its first choice, index 0.
        for (const Convention& convention : Conventions)
            if (convention.scope != ConventionScope::Pillars) convention.choose(settings, 0);
        search_ = new CPillarSearchDlg(this, mainWindow_->rows().stemNotation, settings);
        // Presets the year, month and day pillars of the selected day.
        search_->choosePillarsOf(CivilDate{year(), month(), selectedDay_});
    }
    search_->show();
    search_->raise();
    search_->activateWindow();
}

void CAlmanacWindow::printMonth() { print::printAlmanac(this, sheet_); }

void CAlmanacWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape: close(); return;
        case Qt::Key_PageUp: showMonth(year(), month() - 1, selectedDay_); return;
        case Qt::Key_PageDown: showMonth(year(), month() + 1, selectedDay_); return;
        case Qt::Key_Home: showThisMonth(); return;
        case Qt::Key_Left: moveSelection(-1); return;
        case Qt::Key_Right: moveSelection(1); return;
        // Up and Down move the selection by one week.
        case Qt::Key_Up: moveSelection(-WeekdayCount); return;
        case Qt::Key_Down: moveSelection(WeekdayCount); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: loadSelectedDay(); return;
        default: QWidget::keyPressEvent(event);
    }
}

// The main window's rows or notation may have changed while this window was behind it.
void CAlmanacWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Refreshing only when this window becomes active picks up such changes without the main
    // window having to notify it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
}

// classical_ and settings_ are fixed for the dialog's life, which is why showSearch rebuilds a
// hidden dialog.
CPillarSearchDlg::CPillarSearchDlg(CAlmanacWindow* almanac, bool classical, const ChartSettings& settings)
    : QDialog(almanac), almanac_(almanac), classical_(classical), settings_(settings) {
    setWindowTitle(QStringLiteral("八字から探す"));
    auto* choosers = new QHBoxLayout;
    const QString names[] = {QStringLiteral("年柱"), QStringLiteral("月柱"), QStringLiteral("日柱"),
                             QStringLiteral("時柱")};
    for (std::size_t at = 0; at < pillars_.size(); ++at) {
        auto* list = new QComboBox(this);
        // Only the year and day lists hold all sixty pillars. The month list depends on the year
        // stem, and the hour list on the day pillar, so fillMonths and fillHours build those.
        if (at == 0 || at == 2)
            for (int index = 0; index < SexagenaryCount; ++index) list->addItem(pillarText(index, classical), index);
        list->setMaxVisibleItems(20);
        pillars_[at] = list;
        choosers->addWidget(new QLabel(names[at], this));
        choosers->addWidget(list);
        choosers->addSpacing(6);
    }
    fillMonths();
    fillHours();
    // Connected after the first fill, so later changes to the year or day pillar rebuild the lists
    // that depend on them.
    connect(pillars_[0], &QComboBox::currentIndexChanged, this, &CPillarSearchDlg::fillMonths);
    connect(pillars_[2], &QComboBox::currentIndexChanged, this, &CPillarSearchDlg::fillHours);
    firstYear_ = new QSpinBox(this);
    lastYear_ = new QSpinBox(this);
    for (QSpinBox* box : {firstYear_, lastYear_}) {
        box->setRange(FirstInputYear, LastInputYear);
        box->setSuffix(QStringLiteral("年"));
    }
    firstYear_->setValue(FirstInputYear);
    lastYear_->setValue(LastInputYear);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("範囲"), this));
    range->addWidget(firstYear_);
    range->addWidget(new QLabel(QStringLiteral("～"), this));
    range->addWidget(lastYear_);
    range->addStretch();
    auto* find = new QPushButton(QStringLiteral("探す"), this);
    find->setDefault(true);
    range->addWidget(find);

    results_ = new QListWidget(this);
    results_->installEventFilter(this);
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    closeButton->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("ダブルクリックか Enter で選んだ段に入力"), this));
    bottom->addStretch();
    bottom->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choosers);
    layout->addLayout(range);
    layout->addWidget(results_, 1);
    layout->addWidget(status_);
    layout->addLayout(bottom);

    connect(find, &QPushButton::clicked, this, &CPillarSearchDlg::search);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { loadMatch(results_->row(item)); });
    resize(560, 420);
    move(almanac->frameGeometry().center() - rect().center());
}

// Returns −1 when the current item carries no data, which is the case for the hour list's 不明
// entry.
int CPillarSearchDlg::chosenPillar(int index) const {
    const QVariant pillar = pillars_[static_cast<std::size_t>(index)]->currentData();
    return pillar.isValid() ? pillar.toInt() : -1;
}

// While the list is rebuilt, its signals are blocked. The new list selects the month with the same
// branch as before: a 寅 month stays 寅 when the year's stem changes. Without an earlier choice, the
// first entry added stays current.
void CPillarSearchDlg::fillMonths() {
    QComboBox* months = pillars_[1];
    const int before = months->count() > 0 ? chosenPillar(1) : -1;
    const QSignalBlocker quiet(months);
    months->clear();
    for (const int pillar : monthPillarsOfYear(sexagenaryStem(chosenPillar(0)))) {
        months->addItem(pillarText(pillar, classical_), pillar);
        if (before >= 0 && sexagenaryBranch(pillar) == sexagenaryBranch(before))
            months->setCurrentIndex(months->count() - 1);
    }
}

// Keeps the position in the list, clamped to the new length. Position 0 is 不明. Entries past the
// twelfth are marked as the 23 o'clock hour.
void CPillarSearchDlg::fillHours() {
    QComboBox* hours = pillars_[3];
    const int period = std::max(hours->currentIndex(), 0);
    const QSignalBlocker quiet(hours);
    hours->clear();
    hours->addItem(QStringLiteral("不明"));
    const std::vector<int> pillars = hourPillarsOfDay(chosenPillar(2), settings_);
    for (std::size_t at = 0; at < pillars.size(); ++at)
        hours->addItem(at < 12 ? pillarText(pillars[at], classical_)
                               : pillarText(pillars[at], classical_) + QStringLiteral("（23時台）"),
                       pillars[at]);
    hours->setCurrentIndex(std::min(period, static_cast<int>(hours->count()) - 1));
}

// The order matters. Setting the year list fires fillMonths, so the month list already holds the
// right pillars when the month is looked up, and setting the day list refills the hours. The hour
// is then reset to 不明.
void CPillarSearchDlg::choosePillarsOf(const CivilDate& date) {
    const std::optional<AlmanacMonth> month = almanacMonth(date.year, date.month);
    if (!month) return;
    const FourPillars& pillars = month->days[static_cast<std::size_t>(date.day - 1)].pillars;
    const Pillar* chosen[] = {&pillars.year, &pillars.month, &pillars.day};
    for (std::size_t at = 0; at < 3; ++at) {
        QComboBox* list = pillars_[at];
        list->setCurrentIndex(list->findData(sexagenaryIndex(chosen[at]->stem, chosen[at]->branch)));
    }
    pillars_[3]->setCurrentIndex(0);
}

// A query problem is reported in the status line in place of any list.
void CPillarSearchDlg::search() {
    PillarQuery query;
    query.year = chosenPillar(0);
    query.month = chosenPillar(1);
    query.day = chosenPillar(2);
    query.hour = chosenPillar(3);
    query.firstYear = firstYear_->value();
    query.lastYear = lastYear_->value();
    results_->clear();
    const PillarSearch found = findPillarDates(query, settings_);
    // matches_ is replaced even when there is a problem, so loadMatch never reads results from an
    // earlier search.
    matches_ = found.matches;
    if (found.problem != PillarQueryProblem::None) {
        status_->setText(platform::toQString(pillarQueryProblemMessage(query, found.problem, settings_, classical_)));
        return;
    }
    for (const PillarMatch& match : matches_) results_->addItem(platform::toQString(foundMatchText(match)));
    if (!matches_.empty()) {
        status_->setText(QStringLiteral("%1件見つかりました。").arg(matches_.size()));
        results_->setCurrentRow(0);
    } else {
        status_->setText(platform::toQString(noMatchMessage(query)));
    }
}

void CPillarSearchDlg::loadMatch(int index) {
    if (index < 0 || index >= static_cast<int>(matches_.size())) return;
    const PillarMatch& match = matches_[static_cast<std::size_t>(index)];
    // A match whose hourIndex is 0 or less passes −1, which keeps the row's own period.
    almanac_->loadDate(match.date, match.hourIndex > 0 ? match.hourIndex : -1);
    status_->setText(QStringLiteral("%1 を入力しました。").arg(results_->item(index)->text()));
}

// Enter on a date found loads it, as a double-click does, and goes no further: the dialog's
// default button would search again and lose the list.
bool CPillarSearchDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only Return or Enter in the results list is consumed here. Every other event goes through
    // the default handling.
    if (watched == results_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            loadMatch(results_->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kazane
