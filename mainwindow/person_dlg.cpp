// SPDX-License-Identifier: GPL-3.0-or-later
// The person dialog of the book.
#include "mainwindow/person_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "birth/birth_parse.h"
#include "engine/birth_details.h"
#include "engine/vocabulary.h"
#include "mainwindow/input_lists.h"
#include "mainwindow/typed_birth.h"
#include "platform/qt_text.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// Builds a drop-down filled with `texts` with `current` selected; the dialog is its parent, so it
// is deleted with the dialog.
QComboBox* list(QWidget* parent, const QStringList& texts, int current) {
    auto* combo = new QComboBox(parent);
    combo->addItems(texts);
    combo->setCurrentIndex(current);
    return combo;
}

// The placeholder shows in grey only while the field is empty, as a sample of the expected format.
QLineEdit* edit(QWidget* parent, const QString& text, const QString& placeholder) {
    auto* line = new QLineEdit(text, parent);
    line->setPlaceholderText(placeholder);
    return line;
}

// The trailing stretch keeps the widgets at their natural width, packed to the left. The layout
// has no parent until the form's addRow takes it.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets) layout->addWidget(widget);
    layout->addStretch();
    return layout;
}

}  // namespace

// shownEra_ is the era the year list was last filled for; eraChanged needs it to carry the year
// over to a newly chosen era.
CPersonDlg::CPersonDlg(QWidget* parent, const Person& person, const QStringList& groups)
    : QDialog(parent), shownEra_(dateListsOf(person.input.birth).era), person_(person) {
    setWindowTitle(QStringLiteral("名簿の編集"));
    const BirthInput& input = person.input;
    const DateLists lists = dateListsOf(input.birth);
    const BirthDetails& details = input.birth.details;

    name_ = edit(this, platform::toQString(input.name), {});
    furigana_ = edit(this, platform::toQString(person.furigana), QStringLiteral("やまだ はなこ"));
    QStringList eras;
    for (const Era& era : EraTable) eras << platform::toQString(era.name);
    era_ = list(this, eras, lists.era);
    year_ = list(this, yearListTexts(lists.era), lists.year);
    QStringList months;
    for (int month = 1; month <= 12; ++month) months << QString::number(month);
    month_ = list(this, months, lists.month);
    // The day list starts empty and fillDays fills it from era_, year_ and month_, so those three
    // must be built first.
    day_ = new QComboBox(this);
    fillDays();
    // The stored day is clamped to the list, so a day index beyond the month's length falls back
    // to its last day.
    day_->setCurrentIndex(std::min(lists.day, day_->count() - 1));
    QStringList hours;
    for (const std::u16string_view hour : HourChoices) hours << platform::toQString(hour);
    hour_ = list(this, hours, input.birth.hourIndex);
    // A negative clockMinute means no clock time was given, which leaves the field empty.
    clock_ = edit(this, details.clockMinute >= 0 ? platform::toQString(clockFieldText(details.clockMinute)) : QString(),
                  QStringLiteral("9:30"));
    clock_->setMaximumWidth(80);

    // The lists put "―" first, so each stored value is shifted up by one: −1 (not given) selects
    // index 0, 0 selects 男 and 1 selects 女. accept subtracts the one back.
    sex_ = list(this, {QStringLiteral("―"), QStringLiteral("男"), QStringLiteral("女")}, details.sex + 1);
    QStringList prefectures = {QStringLiteral("―")};
    for (const Prefecture& prefecture : Prefectures) prefectures << platform::toQString(prefecture.name);
    prefecture_ = list(this, prefectures, details.prefecture + 1);
    // An absent longitude or offset leaves its field empty, so only the placeholder shows.
    longitude_ =
        edit(this,
             details.longitudeHundredths ? platform::toQString(longitudeText(*details.longitudeHundredths)) : QString(),
             QStringLiteral("135.50"));
    utcOffset_ =
        edit(this, details.utcOffsetMinutes ? platform::toQString(utcOffsetText(*details.utcOffsetMinutes)) : QString(),
             QStringLiteral("+09:00"));
    longitude_->setMaximumWidth(80);
    utcOffset_->setMaximumWidth(80);

    group_ = new QComboBox(this);
    // Editable, so a new group can be typed. setCurrentText shows the person's group even if it is
    // not among `groups`.
    group_->setEditable(true);
    group_->addItems(groups);
    group_->setCurrentText(platform::toQString(person.group));
    memo_ = new QPlainTextEdit(platform::toQString(person.memo), this);
    // Tab moves to the next field instead of inserting a tab character into the memo.
    memo_->setTabChangesFocus(true);
    memo_->setMinimumHeight(70);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("氏名"), name_);
    form->addRow(QStringLiteral("ふりがな"), furigana_);
    form->addRow(QStringLiteral("生年月日"),
                 row({era_, year_, new QLabel(QStringLiteral("年"), this), month_,
                      new QLabel(QStringLiteral("月"), this), day_, new QLabel(QStringLiteral("日"), this)}));
    form->addRow(QStringLiteral("時刻"), row({hour_, clock_}));
    form->addRow(QStringLiteral("性別"), row({sex_}));
    form->addRow(QStringLiteral("出生地"), row({prefecture_, new QLabel(QStringLiteral("経度"), this), longitude_}));
    form->addRow(QStringLiteral("UTCとの時差"), row({utcOffset_}));
    form->addRow(QStringLiteral("グループ"), group_);
    form->addRow(QStringLiteral("メモ"), memo_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // OK goes to the overridden accept, which checks the fields and may keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &CPersonDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // activated fires only on a user's choice, not on setCurrentIndex, so the index changes made
    // inside eraChanged and fillDays do not call them again.
    connect(era_, &QComboBox::activated, this, &CPersonDlg::eraChanged);
    connect(year_, &QComboBox::activated, this, [this] { fillDays(); });
    connect(month_, &QComboBox::activated, this, [this] { fillDays(); });
    // textEdited fires only on typing, not on clear(), so hourChosen clearing the clock does not
    // come back here.
    connect(clock_, &QLineEdit::textEdited, this, &CPersonDlg::clockEdited);
    connect(hour_, &QComboBox::activated, this, &CPersonDlg::hourChosen);
}

// A clock time chooses its period, as it does in a row: 0:00-0:59 the early 子, 23:00-23:59 the
// late one.
void CPersonDlg::clockEdited() {
    // An unparsable clock text gives a negative minute and leaves the period as it is.
    const int minute = parseClockText(clock_->text().toStdU16String());
    if (minute >= 0) hour_->setCurrentIndex(hourIndexOfMinute(minute));
}

// Another period than the clock time's drops the minute at once.
void CPersonDlg::hourChosen() {
    const int minute = parseClockText(clock_->text().toStdU16String());
    // The clock stays when it still lies inside the chosen period.
    if (minute >= 0 && hourIndexOfMinute(minute) != hour_->currentIndex()) clock_->clear();
}

// The year kept as the main window keeps it; the day list follows the year too.
void CPersonDlg::eraChanged(int era) {
    // The carried-over index is worked out from the old era before shownEra_ is overwritten.
    const int yearIndex = yearIndexForEra(shownEra_, year_->currentIndex(), era);
    shownEra_ = era;
    year_->clear();
    year_->addItems(yearListTexts(era));
    year_->setCurrentIndex(yearIndex);
    // The new year list can change the month's length, so the days are rebuilt after it.
    fillDays();
}

// A day past the end of the month becomes its last day.
void CPersonDlg::fillDays() {
    const Birth shown =
        birthOfLists({era_->currentIndex(), std::max(0, year_->currentIndex()), month_->currentIndex(), 0}, {});
    // Read before clear(), which drops the selection. For example, index 30 (the 31st) moving to a
    // 28-day month becomes index 27.
    const int day = std::max(0, day_->currentIndex());
    day_->clear();
    day_->addItems(dayListTexts(shown.year, shown.month));
    day_->setCurrentIndex(std::min(day, day_->count() - 1));
}

void CPersonDlg::accept() {
    // Editing a copy keeps the fields this dialog does not show, and leaves person_ untouched if
    // the check fails.
    Person edited = person_;
    BirthInput& input = edited.input;
    input.name = name_->text().toStdU16String();
    edited.furigana = furigana_->text().trimmed().toStdU16String();
    input.birth = birthOfLists(
        {era_->currentIndex(), year_->currentIndex(), month_->currentIndex(), day_->currentIndex()}, input.birth);
    input.birth.hourIndex = hour_->currentIndex();

    // The details go to checkTypedBirth as typed text. An empty result means it rejected them, and
    // the dialog stays open.
    BirthEntry entry;
    entry.date = enteredDate(input.birth);
    entry.hourIndex = input.birth.hourIndex;
    entry.clock = clock_->text().trimmed().toStdU16String();
    entry.sex = sex_->currentIndex() - 1;
    entry.prefecture = prefecture_->currentIndex() - 1;
    entry.longitude = longitude_->text().trimmed().toStdU16String();
    entry.utcOffset = utcOffset_->text().trimmed().toStdU16String();
    const std::optional<BirthVerdict> verdict =
        checkTypedBirth(this, entry, person_.input.birth.details.repeatedHourPass, {clock_, longitude_, utcOffset_});
    if (!verdict) return;
    input.birth.details = verdict->details;
    // The checked hour index replaces the one taken from the list.
    input.birth.hourIndex = verdict->hourIndex;
    edited.group = group_->currentText().trimmed().toStdU16String();
    edited.memo = memo_->toPlainText().toStdU16String();
    // person_ changes only once every check has passed, so after Cancel person() still returns
    // what was passed in.
    person_ = std::move(edited);
    QDialog::accept();
}

}  // namespace kazane
