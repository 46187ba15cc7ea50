// SPDX-License-Identifier: GPL-3.0-or-later
// The details dialog and the summary a row shows of its details.
#include "mainwindow/birth_details_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

#include "mainwindow/form_dialog.h"
#include "mainwindow/typed_birth.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// The place list: none, the 47 prefectures, then a typed longitude.
constexpr int NoPlace = 0;
// Prefecture i sits at list index i + 1, so the longitude item comes right after the prefectures.
// With 47 prefectures that is index 48.
constexpr int TypedLongitude = PrefectureCount + 1;

QString fromU16(std::u16string_view text) { return platform::toQString(text); }

// Trimmed, so a field holding only blanks reads as empty. The empty-longitude check in accept
// relies on this.
std::u16string typed(const QLineEdit* edit) { return edit->text().trimmed().toStdU16String(); }

}  // namespace

CBirthDetailsDlg::CBirthDetailsDlg(QWidget* parent, const BirthDetails& details, int year, int month, int day)
    : QDialog(parent), details_(details), year_(year), month_(month), day_(day) {
    setWindowTitle(QStringLiteral("詳細"));
    if (parent) setFont(parent->font());

    clock_ = new QLineEdit(this);
    clock_->setPlaceholderText(QStringLiteral("例 08:15"));
    // A negative clockMinute means no clock time was given, so the field stays empty and shows its
    // example.
    if (details.clockMinute >= 0) clock_->setText(fromU16(clockFieldText(details.clockMinute)));

    sex_ = new QComboBox(this);
    sex_->addItems({QStringLiteral("指定しない"), QStringLiteral("男"), QStringLiteral("女")});
    // Sex 0 and 1 map to items 1 and 2. Any other value, such as −1, maps to 指定しない at index 0.
    // accept subtracts one to undo this, so 指定しない comes back as −1.
    sex_->setCurrentIndex(details.sex == 0 || details.sex == 1 ? details.sex + 1 : 0);

    place_ = new QComboBox(this);
    place_->addItem(QStringLiteral("指定しない"));
    for (const Prefecture& prefecture : Prefectures)
        place_->addItem(QString::fromUtf16(prefecture.name.data(), static_cast<qsizetype>(prefecture.name.size())));
    place_->addItem(QStringLiteral("経度で指定（海外など）"));
    place_->setMaxVisibleItems(16);
    // A valid prefecture wins over a stored longitude. A longitude alone selects the last item.
    // Neither selects NoPlace.
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        place_->setCurrentIndex(details.prefecture + 1);
    else if (details.longitudeHundredths)
        place_->setCurrentIndex(TypedLongitude);
    else
        place_->setCurrentIndex(NoPlace);

    longitude_ = new QLineEdit(this);
    longitude_->setPlaceholderText(QStringLiteral("東経が正 例 139.69"));
    if (details.longitudeHundredths) longitude_->setText(fromU16(longitudeText(*details.longitudeHundredths)));
    // With no stored offset, the field starts with Japan's offset rather than blank.
    utcOffset_ = new QLineEdit(fromU16(utcOffsetText(details.utcOffsetMinutes.value_or(JapanUtcOffsetMinutes))), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("時刻（時:分）"), clock_);
    form->addRow(QStringLiteral("性別"), sex_);
    form->addRow(QStringLiteral("出生地"), place_);
    form->addRow(QStringLiteral("経度（度）"), longitude_);
    form->addRow(QStringLiteral("UTCとの時差"), utcOffset_);
    layOutForm(*this, form);

    connect(place_, &QComboBox::currentIndexChanged, this, &CBirthDetailsDlg::placeChanged);
    // Called once by hand so the two fields start enabled or disabled to match the first
    // selection. The signal fires only on later changes.
    placeChanged();
}

// A longitude and its UTC offset are typed only for a birthplace given by longitude.
void CBirthDetailsDlg::placeChanged() {
    const bool typedPlace = place_->currentIndex() == TypedLongitude;
    longitude_->setEnabled(typedPlace);
    utcOffset_->setEnabled(typedPlace);
}

void CBirthDetailsDlg::accept() {
    BirthEntry entry;
    entry.date = {year_, month_, day_};
    entry.clock = typed(clock_);  // the period follows the clock time
    entry.sex = sex_->currentIndex() - 1;
    const int place = place_->currentIndex();
    // Undoes the constructor's mapping: index 1..PrefectureCount becomes prefecture
    // 0..PrefectureCount−1 (index 13 gives 12). Both NoPlace and TypedLongitude give −1.
    entry.prefecture = place > NoPlace && place < TypedLongitude ? place - 1 : -1;
    // Longitude and offset are read only for a typed place. For any other place the entry leaves
    // them empty.
    if (place == TypedLongitude) {
        entry.longitude = typed(longitude_);
        entry.utcOffset = typed(utcOffset_);
        // A birthplace by longitude needs one: an empty field is named like an unreadable one.
        if (entry.longitude.empty()) {
            platform::messageBox(this,
                                 platform::toQString(birthProblemMessage(BirthProblem::LongitudeUnreadable, entry)));
            longitude_->setFocus();
            return;
        }
    }
    // An empty verdict leaves the dialog open with details_ unchanged.
    const std::optional<BirthVerdict> verdict =
        checkTypedBirth(this, entry, details_.repeatedHourPass, {clock_, longitude_, utcOffset_});
    if (!verdict) return;
    // details_ changes only here, so a cancelled dialog still reports the details it was given.
    details_ = verdict->details;
    QDialog::accept();
}

}  // namespace kazane
