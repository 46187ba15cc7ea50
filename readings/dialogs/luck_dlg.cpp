// SPDX-License-Identifier: GPL-3.0-or-later
// The luck reading's dialog: the choices, the pages of the two persons and the sex question.
#include "readings/dialogs/luck_dlg.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/profile.h"
#include "platform/qt_text.h"
#include "readings/dialogs/explanation_window.h"
#include "readings/dialogs/luck_timeline.h"
#include "readings/reading_names.h"
#include "readings/today.h"
#include "resources/luck_template.h"

namespace kazane {
namespace {

using platform::toQString;

// Bounds the 年運 span in choicesChanged, counted with both ends included: with 2000 as the first
// year, 2099 is the latest last year.
constexpr int LongestSpan = 100;  // years of 年運 at once

// The method of the start age is kept in the profile between openings, as the settings keep it.
LuckMethod keptMethod() { return platform::loadChartSettings().luckMethod; }

// The whole settings are loaded and saved back with only the method changed, so the other settings
// keep their stored values.
void keepMethod(LuckMethod method) {
    ChartSettings settings = platform::loadChartSettings();
    settings.luckMethod = method;
    platform::saveChartSettings(settings);
}

// Labels for the page's texts: long texts wrap, and the user can select them with the mouse but
// not edit them.
QLabel* wrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QSpinBox* yearBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(FirstLuckYear, LastLuckYear);
    // With keyboard tracking off, valueChanged fires when typing ends or an arrow steps, not on
    // each digit, so a half-typed year does not refresh the tables.
    box->setKeyboardTracking(false);
    return box;
}

// A read-only table with no editing, no selection and no focus; the row numbers are hidden and
// each row grows to its content.
QTableWidget* table(QWidget* parent, const QString& name) {
    auto* widget = new QTableWidget(parent);
    widget->setObjectName(name);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionMode(QAbstractItemView::NoSelection);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->verticalHeader()->hide();
    widget->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return widget;
}

// The three leading columns of a table, then the seven of every pillar.
void fill(QTableWidget* widget, const std::array<QString, 3>& leading, const std::vector<LuckTableRow>& rows,
          bool classical) {
    // The headings must line up with the ten cells set for each row below: the three leading ones,
    // then the pillar's.
    QStringList headings(leading.begin(), leading.end());
    for (std::u16string_view heading : luckColumnHeadings(classical)) headings << toQString(heading);
    // clear() drops the old items and headings, so refresh can fill the same table again on every
    // change.
    widget->clear();
    widget->setColumnCount(static_cast<int>(headings.size()));
    widget->setHorizontalHeaderLabels(headings);
    // The leading columns as wide as their texts, the pillar's columns sharing the rest.
    for (int column = 0; column < widget->columnCount(); ++column)
        widget->horizontalHeader()->setSectionResizeMode(
            column, column < static_cast<int>(leading.size()) ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    widget->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LuckTableRow& row = rows[r];
        const LuckColumnTexts& c = row.columns;
        // The cells in column order: label, ages and years fill the three leading columns, the
        // rest the pillar's columns.
        const std::u16string* cells[] = {&row.label,   &row.ages, &row.years,  &c.pillar,  &c.stemGod,
                                         &c.branchGod, &c.stage,  &c.voidMark, &c.clashes, &c.combines};
        for (std::size_t column = 0; column < std::size(cells); ++column) {
            auto* item = new QTableWidgetItem(toQString(*cells[column]));
            item->setTextAlignment(Qt::AlignCenter);
            // The row of the current period is bold on a pale background, in every one of its
            // cells.
            if (row.current) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(QColor(255, 240, 200));
            }
            // The table takes ownership of each new item.
            widget->setItem(static_cast<int>(r), static_cast<int>(column), item);
        }
    }
}

}  // namespace

// shown_ starts as a copy of the rows; sexes answered here change only this copy, and the callback
// tells the caller about them.
CLuckDlg::CLuckDlg(QWidget* parent, const ChartRows& rows, SexAnswered sexAnswered)
    : ReadingDialogBase(resources::LuckTemplate, parent, rows), shown_(rows), sexAnswered_(std::move(sexAnswered)) {}

bool CLuckDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel});
    // Today's date gives the default years; the default method is then replaced by the one kept in
    // the profile.
    const CivilDate day = today();
    choices_ = defaultLuckChoices(day.year, day.month, day.day);
    choices_.method = keptMethod();
    // The widgets must exist before refresh, which fills the person tabs and pages built here.
    buildWidgets();
    refresh();
    return true;
}

std::optional<ReadingSheet> CLuckDlg::printedSheet() const {
    // The rows as answered here, under the choices made.
    std::optional<ReadingSheet> sheet = readingSheet(shown_, choices_.firstYear);
    // Without a sheet from the shared builder there is nothing to print.
    if (!sheet) return sheet;
    // The shared blocks are dropped and replaced by the luck blocks built from shown_ and the
    // current choices.
    sheet->blocks.clear();
    luckSheet(*sheet, shown_, choices_);
    return sheet;
}

void CLuckDlg::buildWidgets() {
    // Everything goes into the template's content control: the choice row on top, the person tabs
    // beneath.
    QWidget* content = control(resources::IdcLuckContent);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* choiceRow = new QHBoxLayout;
    const Convention& method = conventionRow(ConventionRow::LuckMethod);
    choiceRow->addWidget(new QLabel(toQString(method.title), content));
    method_ = new QComboBox(content);
    method_->setObjectName(QStringLiteral("luckMethod"));
    // The combo lists the convention's choices in order, so a combo index is used as the
    // LuckMethod value both when it is set and when it is read back.
    for (const ConventionChoice& choice : method.choices) method_->addItem(toQString(choice.name));
    choiceRow->addWidget(method_);
    choiceRow->addSpacing(16);
    choiceRow->addWidget(new QLabel(QStringLiteral("年運"), content));
    firstYear_ = yearBox(content, "luckFirstYear");
    lastYear_ = yearBox(content, "luckLastYear");
    choiceRow->addWidget(firstYear_);
    choiceRow->addWidget(new QLabel(QStringLiteral("年～"), content));
    choiceRow->addWidget(lastYear_);
    choiceRow->addWidget(new QLabel(QStringLiteral("年"), content));
    choiceRow->addSpacing(16);
    choiceRow->addWidget(new QLabel(QStringLiteral("月運"), content));
    monthYear_ = yearBox(content, "luckMonthYear");
    choiceRow->addWidget(monthYear_);
    choiceRow->addWidget(new QLabel(QStringLiteral("年"), content));
    choiceRow->addStretch();
    layout->addLayout(choiceRow);
    // The values are set before the signals are connected, so filling them does not call
    // choicesChanged.
    method_->setCurrentIndex(static_cast<int>(choices_.method));
    firstYear_->setValue(choices_.firstYear);
    lastYear_->setValue(choices_.lastYear);
    monthYear_->setValue(choices_.monthYear);

    personTabs_ = new QTabWidget(content);
    personTabs_->setObjectName(QStringLiteral("luckPersons"));
    layout->addWidget(personTabs_);
    // Both pages are built now, even a lower one that stays hidden; refresh decides which of them
    // become tabs.
    for (int row = 0; row < 2; ++row) pages_[static_cast<std::size_t>(row)] = buildPage(row);

    // Any change of the method or of any of the three years goes through choicesChanged and then
    // refresh.
    connect(method_, &QComboBox::currentIndexChanged, this, [this] { choicesChanged(); });
    for (QSpinBox* box : {firstYear_, lastYear_, monthYear_})
        connect(box, &QSpinBox::valueChanged, this, [this] { choicesChanged(); });
}

CLuckDlg::Page CLuckDlg::buildPage(int row) {
    Page page;
    page.page = new QWidget(personTabs_);
    auto* layout = new QVBoxLayout(page.page);

    // The question row holds a prompt and the 男 and 女 buttons; each button sends its row and sex
    // (0 or 1) to answerSex.
    page.sexQuestion = new QWidget(page.page);
    auto* question = new QHBoxLayout(page.sexQuestion);
    question->setContentsMargins(0, 0, 0, 0);
    question->addWidget(
        new QLabel(QStringLiteral("性別が入っていません。大運の向きは性別で決まります："), page.sexQuestion));
    for (int sex = 0; sex < 2; ++sex) {
        auto* button = new QPushButton(sex == 0 ? QStringLiteral("男") : QStringLiteral("女"), page.sexQuestion);
        button->setObjectName(QStringLiteral("luckSex%1_%2").arg(row).arg(sex));
        // With autoDefault off, focusing a sex button does not make it the dialog's default button
        // that Enter presses.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, row, sex] { answerSex(row, sex); });
        question->addWidget(button);
    }
    question->addStretch();
    layout->addWidget(page.sexQuestion);

    page.problem = wrappedLabel(page.page);
    page.direction = wrappedLabel(page.page);
    page.startAge = wrappedLabel(page.page);
    // A click on the start age shows where it comes from, as a click on a chart's cell does.
    page.startAge->setObjectName(QStringLiteral("luckStartAge%1").arg(row));
    page.startAge->setCursor(Qt::PointingHandCursor);
    // The dialog watches this label's events; eventFilter turns a mouse release on it into the
    // explanation window.
    page.startAge->installEventFilter(this);
    page.method = wrappedLabel(page.page);
    for (QLabel* label : {page.problem, page.direction, page.startAge, page.method}) layout->addWidget(label);
    page.timeline = new LuckTimeline(page.page);
    page.timeline->setObjectName(QStringLiteral("luckTimeline%1").arg(row));
    layout->addWidget(page.timeline);

    page.tables = new QTabWidget(page.page);
    page.pillars = table(page.tables, QStringLiteral("luckPillars%1").arg(row));
    page.years = table(page.tables, QStringLiteral("luckYears%1").arg(row));
    page.months = table(page.tables, QStringLiteral("luckMonths%1").arg(row));
    page.tables->addTab(page.pillars, QStringLiteral("大運"));
    page.tables->addTab(page.years, QStringLiteral("年運"));
    page.tables->addTab(page.months, QStringLiteral("月運"));
    // Stretch factor 1 gives the tables the spare height.
    layout->addWidget(page.tables, 1);

    layout->addStretch();  // takes the room of the tables while a question stands in for them
    return page;
}

void CLuckDlg::choicesChanged() {
    // The combo index is cast straight to the method; the profile is written only when the method
    // really changes.
    const auto method = static_cast<LuckMethod>(method_->currentIndex());
    if (method != choices_.method) keepMethod(method);
    choices_.method = method;
    // The span runs forward and at most a hundred years: the year moved last wins.
    QSpinBox* moved = qobject_cast<QSpinBox*>(sender());
    int first = firstYear_->value();
    int last = lastYear_->value();
    // Example with first 2000: moving last to 2150 gives first = clamp(2000, 2051, 2150) = 2051;
    // moving first to 2030 with last 2020 gives last = clamp(2020, 2030, 2129) = 2030.
    if (moved == lastYear_)
        first = std::clamp(first, last - LongestSpan + 1, last);
    else
        last = std::clamp(last, first, first + LongestSpan - 1);
    // The blockers keep the corrected values from re-entering choicesChanged through valueChanged;
    // they last to the end of the function, refresh included.
    const QSignalBlocker blockFirst(firstYear_), blockLast(lastYear_);
    firstYear_->setValue(first);
    lastYear_->setValue(last);
    choices_.firstYear = first;
    choices_.lastYear = last;
    // The 月運 year is independent of the span and is taken as it stands.
    choices_.monthYear = monthYear_->value();
    refresh();
}

void CLuckDlg::answerSex(int row, int sex) {
    // Only the copy shown_ gets the sex; the callback, if one was given, passes it on, and refresh
    // rebuilds the person with it.
    shown_.inputs[static_cast<std::size_t>(row)].birth.details.sex = sex;
    if (sexAnswered_) sexAnswered_(row, sex);
    refresh();
}

void CLuckDlg::refresh() {
    const bool classical = shown_.stemNotation;
    // The chosen tab is kept, because clearing and adding the tabs again resets it.
    const int current = personTabs_->currentIndex();
    // clear() only removes the tabs; the page widgets stay in pages_ and are added again below.
    personTabs_->clear();
    for (int row = 0; row < 2; ++row) {
        const auto at = static_cast<std::size_t>(row);
        LuckPerson& person = persons_[at];
        Page& page = pages_[at];
        // Each person is rebuilt on every refresh; persons_ holds them because the timeline keeps
        // a pointer to its person until the next paint.
        person = buildLuckPerson(shown_, row, choices_);
        page.page->setVisible(person.shown);
        // A person that is not shown gets no tab and its page stays hidden.
        if (!person.shown) continue;
        personTabs_->addTab(page.page, toQString(person.title));
        // An empty problem means the course is known, so the direction, start age and timeline are
        // shown.
        const bool course = person.problem.empty();
        page.sexQuestion->setVisible(person.needsSex);
        // The problem text shows only when there is one and the sex question is not standing in
        // its place.
        page.problem->setVisible(!course && !person.needsSex);
        page.problem->setText(toQString(person.problem));
        for (QWidget* widget : {static_cast<QWidget*>(page.direction), static_cast<QWidget*>(page.startAge),
                                static_cast<QWidget*>(page.timeline)})
            widget->setVisible(course);
        // Without a direction the 年運 and 月運 are still known; the luck pillars are not.
        page.tables->setVisible(!person.years.empty());
        // The pillar tab's old visibility picks the table: without a course the 年運 tab is chosen,
        // and when the pillars come back after being hidden they are chosen again; otherwise the
        // user's tab stays.
        const bool pillarsWereShown = page.tables->isTabVisible(0);
        page.tables->setTabVisible(0, course);
        if (!course)
            page.tables->setCurrentIndex(1);
        else if (!pillarsWereShown)
            page.tables->setCurrentIndex(0);
        page.method->setText(toQString(person.method));
        page.direction->setText(QStringLiteral("大運　") + toQString(person.direction));
        page.startAge->setText(toQString(person.startAge));
        page.startAge->setToolTip(toQString(person.startAgeWhy));
        // Without a course the timeline draws nothing; with one, today's age is the chosen today
        // year less the birth year, for example 2024 − 1990 = 34.
        page.timeline->setPerson(course ? &person : nullptr, choices_.todayYear - person.course.birthYear);
        fill(page.pillars, {QStringLiteral("大運"), QStringLiteral("年齢"), QStringLiteral("年")}, person.pillars,
             classical);
        fill(page.years, {QStringLiteral("年"), QStringLiteral("年齢"), QStringLiteral("大運")}, person.years,
             classical);
        fill(page.months, {QStringLiteral("節"), QStringLiteral("節入り"), QString()}, person.months, classical);
        // The months table's third leading column has an empty heading and is hidden.
        page.months->setColumnHidden(2, true);
        // The 月運 tab names the chosen year, for example 月運（2025年）.
        page.tables->setTabText(2, QStringLiteral("月運（%1年）").arg(choices_.monthYear));
    }
    // The old tab index is restored only if it still exists, for example not index 1 once the
    // lower person is no longer shown.
    if (current >= 0 && current < personTabs_->count()) personTabs_->setCurrentIndex(current);
}

// A mouse release on either page's start-age label opens its explanation and is consumed; every
// other event goes to the base filter.
bool CLuckDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (int row = 0; row < 2; ++row)
            if (watched == pages_[static_cast<std::size_t>(row)].startAge) {
                showStartAgeExplanation(row);
                return true;
            }
    return ReadingDialogBase::eventFilter(watched, event);
}

// The 根拠 window beside the reading, with the start age's days or minutes to the 節 and the
// division that makes the years.
void CLuckDlg::showStartAgeExplanation(int row) {
    const LuckPerson& person = persons_[static_cast<std::size_t>(row)];
    // A start age with no explanation text opens nothing.
    if (person.startAgeWhy.empty()) return;
    // The window is made once and reused; explanation_ is a QPointer, so it becomes null if the
    // window is destroyed, and the next click makes a new one.
    if (!explanation_) explanation_ = new CExplanationWindow(this);
    explanation_->showExplanation(toQString(person.title) + QStringLiteral("　立運"), toQString(person.startAgeWhy));
    // show and raise also bring the window forward when it is already open behind the dialog.
    explanation_->show();
    explanation_->raise();
}

}  // namespace kazane
