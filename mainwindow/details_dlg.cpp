// The details dialog and the summary a row shows of its details.
#include "mainwindow/details_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

#include "chartfile/chart_line.h"
#include "mainwindow/form_dialog.h"
#include "platform/message_box.h"

namespace kazane {
namespace {

// The place list: none, the 47 prefectures, then a typed longitude.
constexpr int NoPlace = 0;
// Prefecture i sits at list index i + 1 after 指定しない, so the typed-longitude entry follows the last
// prefecture at PrefectureCount + 1.
constexpr int TypedLongitude = PrefectureCount + 1;

QString fromU16(const std::u16string& text) { return QString::fromStdU16String(text); }

// What the user typed, with full-width digits, colon and signs made plain.
std::u16string typed(const QLineEdit* edit) {
    // NFKC turns full-width input such as "０８：１５" into "08:15", and trimming drops surrounding
    // spaces before parsing.
    return edit->text().trimmed().normalized(QString::NormalizationForm_KC).toStdU16String();
}

// The sign only picks 西経 or 東経; the text is built from the magnitude, so −7350 shows 西経 followed
// by the text of 7350.
QString longitudeSummary(int hundredths) {
    const int magnitude = hundredths < 0 ? -hundredths : hundredths;
    return (hundredths < 0 ? QStringLiteral("西経") : QStringLiteral("東経")) + fromU16(longitudeText(magnitude)) +
           QStringLiteral("°");
}

}  // namespace

// Only the parts that are set appear, joined by spaces; an empty string means no details. A
// prefecture in range wins over a longitude, and an offset equal to Japan's is not shown.
QString detailsSummary(const BirthDetails& details) {
    QStringList parts;
    if (details.clockMinute >= 0) {
        QString clock = fromU16(clockFieldText(details.clockMinute));
        if (details.repeatedHourPass == 1) clock += QStringLiteral("(夏時刻)");
        if (details.repeatedHourPass == 2) clock += QStringLiteral("(標準時)");
        parts << clock;
    }
    // Sex 0 is 男 and 1 is 女; any other value counts as unspecified and is left out.
    if (details.sex == 0 || details.sex == 1) parts << (details.sex == 0 ? QStringLiteral("男") : QStringLiteral("女"));
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        parts << QString::fromUtf16(
            Prefectures[static_cast<std::size_t>(details.prefecture)].name.data(),
            static_cast<qsizetype>(Prefectures[static_cast<std::size_t>(details.prefecture)].name.size()));
    else if (details.longitudeHundredths)
        parts << longitudeSummary(*details.longitudeHundredths);
    if (details.utcOffsetMinutes && *details.utcOffsetMinutes != JapanUtcOffsetMinutes)
        parts << QStringLiteral("UTC") + fromU16(utcOffsetText(*details.utcOffsetMinutes));
    return parts.join(u' ');
}

// The date is kept only for the summer-time check on accept; details_ changes only when accept
// succeeds.
CDetailsDlg::CDetailsDlg(QWidget* parent, const BirthDetails& details, int year, int month, int day)
    : QDialog(parent), details_(details), year_(year), month_(month), day_(day) {
    setWindowTitle(QStringLiteral("詳細"));
    if (parent) setFont(parent->font());

    clock_ = new QLineEdit(this);
    clock_->setPlaceholderText(QStringLiteral("例 08:15"));
    if (details.clockMinute >= 0) clock_->setText(fromU16(clockFieldText(details.clockMinute)));

    sex_ = new QComboBox(this);
    sex_->addItems({QStringLiteral("指定しない"), QStringLiteral("男"), QStringLiteral("女")});
    // The list is shifted by one from the stored value: index 0 is unspecified, so sex 0 is index
    // 1 and sex 1 index 2.
    sex_->setCurrentIndex(details.sex == 0 || details.sex == 1 ? details.sex + 1 : 0);

    place_ = new QComboBox(this);
    place_->addItem(QStringLiteral("指定しない"));
    for (const Prefecture& prefecture : Prefectures)
        place_->addItem(QString::fromUtf16(prefecture.name.data(), static_cast<qsizetype>(prefecture.name.size())));
    place_->addItem(QStringLiteral("経度で指定（海外など）"));
    place_->setMaxVisibleItems(16);
    // Same precedence as the summary: a prefecture in range, then a stored longitude, otherwise
    // none.
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        place_->setCurrentIndex(details.prefecture + 1);
    else if (details.longitudeHundredths)
        place_->setCurrentIndex(TypedLongitude);
    else
        place_->setCurrentIndex(NoPlace);

    longitude_ = new QLineEdit(this);
    longitude_->setPlaceholderText(QStringLiteral("東経が正 例 139.69"));
    if (details.longitudeHundredths) longitude_->setText(fromU16(longitudeText(*details.longitudeHundredths)));
    // With no stored offset the field shows Japan's offset.
    utcOffset_ = new QLineEdit(fromU16(utcOffsetText(details.utcOffsetMinutes.value_or(JapanUtcOffsetMinutes))), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("時刻（時:分）"), clock_);
    form->addRow(QStringLiteral("性別"), sex_);
    form->addRow(QStringLiteral("出生地"), place_);
    form->addRow(QStringLiteral("経度（度）"), longitude_);
    form->addRow(QStringLiteral("UTCとの時差"), utcOffset_);
    layOutForm(*this, form);

    // Called once after connecting so the longitude fields start enabled or disabled to match the
    // initial place.
    connect(place_, &QComboBox::currentIndexChanged, this, &CDetailsDlg::placeChanged);
    placeChanged();
}

// A longitude and its UTC offset are typed only for a birthplace given by longitude.
void CDetailsDlg::placeChanged() {
    const bool typedPlace = place_->currentIndex() == TypedLongitude;
    longitude_->setEnabled(typedPlace);
    utcOffset_->setEnabled(typedPlace);
}

// An empty field means an unknown time, stored as −1 and accepted; a negative parse result rejects
// the text, keeps the dialog open and focuses the field.
bool CDetailsDlg::readClockTime(BirthDetails& details) {
    const std::u16string text = typed(clock_);
    details.clockMinute = text.empty() ? -1 : parseClockText(text);
    if (text.empty() || details.clockMinute >= 0) return true;
    platform::messageBox(this, QStringLiteral("時刻は 0:00 から 23:59 までを「08:15」のように時と分で入力してください。"
                                              "分からないときは空欄にしてください。"));
    clock_->setFocus();
    return false;
}

// Longitude and offset are reset first, so choosing none or a prefecture drops values typed
// earlier; list index 5 stores prefecture 4.
bool CDetailsDlg::readPlace(BirthDetails& details) {
    const int place = place_->currentIndex();
    details.prefecture = place > NoPlace && place < TypedLongitude ? place - 1 : -1;
    details.longitudeHundredths.reset();
    details.utcOffsetMinutes.reset();
    if (place != TypedLongitude) return true;

    details.longitudeHundredths = parseLongitudeText(typed(longitude_));
    if (!details.longitudeHundredths) {
        platform::messageBox(this, QStringLiteral("経度は -180 から 180 までの度数で、小数点以下2桁まで入力してください"
                                                  "（東経が正、西経が負。例 139.69）。"));
        longitude_->setFocus();
        return false;
    }
    const std::optional<int> offset = parseUtcOffsetText(typed(utcOffset_));
    if (!offset) {
        platform::messageBox(this,
                             QStringLiteral("UTCとの時差は「+09:00」「-05:00」のように符号と時:分で入力してください"
                                            "（-14:00 から +14:00 まで）。"));
        utcOffset_->setFocus();
        return false;
    }
    // Japan's offset is not stored, so an empty offset stands for it, as in the summary.
    if (*offset != JapanUtcOffsetMinutes) details.utcOffsetMinutes = offset;
    return true;
}

// Summer time in Japan, 1948-1951: the hour the clocks skipped never existed, and the hour they
// repeated happened twice, so the user says which pass was meant.
bool CDetailsDlg::checkSummerTime(BirthDetails& details) {
    // The earlier answer preselects the question: the first pass unless the second was chosen
    // before.
    const int previousPass = details.repeatedHourPass;
    details.repeatedHourPass = 0;
    // Checked only for a known clock time under Japan's offset; others keep pass 0.
    if (details.clockMinute < 0 || utcOffsetOf(details) != JapanUtcOffsetMinutes) return true;
    const QString clock = fromU16(clockFieldText(details.clockMinute));
    switch (summerClockOf(year_, month_, day_, details.clockMinute)) {
        case SummerClock::Skipped:
            platform::messageBox(this, QStringLiteral("%1年%2月%3日の %4 は、夏時刻の始まりで時計が0時から1時に"
                                                      "進められたため存在しない時刻です。時刻を確かめてください。")
                                           .arg(year_)
                                           .arg(month_)
                                           .arg(day_)
                                           .arg(clock));
            clock_->setFocus();
            return false;
        case SummerClock::Repeated: {
            const bool first = platform::askWhich(
                this,
                QStringLiteral("%1年%2月%3日の %4 は、夏時刻の終わりで時計が1時から0時に戻されたため2回ありました。"
                               "どちらの %4 ですか。")
                    .arg(year_)
                    .arg(month_)
                    .arg(day_)
                    .arg(clock),
                QStringLiteral("1回目（夏時刻）"), QStringLiteral("2回目（標準時）"), previousPass != 2);
            // Pass 1 is the summer-time hour and 2 the standard-time one, matching the summary's
            // labels.
            details.repeatedHourPass = first ? 1 : 2;
            return true;
        }
        case SummerClock::Summer:
        case SummerClock::Standard: return true;
    }
    return true;
}

// Works on a copy: the reads run in order and stop at the first failure, leaving the dialog open
// and details_ unchanged. readPlace must come before checkSummerTime, which uses the offset it
// reads.
void CDetailsDlg::accept() {
    BirthDetails read = details_;
    // Index 0 becomes −1, unspecified.
    read.sex = sex_->currentIndex() - 1;
    if (!readClockTime(read) || !readPlace(read) || !checkSummerTime(read)) return;
    details_ = read;
    QDialog::accept();
}

}  // namespace kazane
