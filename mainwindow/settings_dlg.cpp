// The settings dialog and the profile's Options section.
#include "mainwindow/settings_dlg.h"

#include <QComboBox>
#include <QFormLayout>

#include "mainwindow/form_dialog.h"
#include "platform/profile.h"

namespace kazane {
namespace {

const QString OptionsSection = QStringLiteral("Options");

// The profile's words for each choice, in the order of the dialog's lists.
const QStringList TermRuleWords = {QStringLiteral("day"), QStringLiteral("time")};
const QStringList DayChangeWords = {QStringLiteral("0"), QStringLiteral("23")};
const QStringList SolarTimeWords = {QStringLiteral("none"), QStringLiteral("mean"), QStringLiteral("true")};

int profileChoice(const QString& entry, const QStringList& words) {
    return std::max(0, static_cast<int>(words.indexOf(platform::GetProfileString(OptionsSection, entry))));
}

QComboBox* choiceList(QWidget* parent, const QStringList& texts, int current) {
    auto* list = new QComboBox(parent);
    list->addItems(texts);
    list->setCurrentIndex(current);
    return list;
}

}  // namespace

ChartSettings loadChartSettings() {
    ChartSettings settings;
    settings.termRule = static_cast<TermRule>(profileChoice(QStringLiteral("termRule"), TermRuleWords));
    settings.dayChange = static_cast<DayChange>(profileChoice(QStringLiteral("dayChange"), DayChangeWords));
    settings.solarTime = static_cast<SolarTime>(profileChoice(QStringLiteral("solarTime"), SolarTimeWords));
    return settings;
}

bool saveChartSettings(const ChartSettings& settings) {
    return platform::WriteProfileString(OptionsSection, QStringLiteral("termRule"),
                                        TermRuleWords[static_cast<int>(settings.termRule)]) &&
           platform::WriteProfileString(OptionsSection, QStringLiteral("dayChange"),
                                        DayChangeWords[static_cast<int>(settings.dayChange)]) &&
           platform::WriteProfileString(OptionsSection, QStringLiteral("solarTime"),
                                        SolarTimeWords[static_cast<int>(settings.solarTime)]);
}

CSettingsDlg::CSettingsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("設定"));
    const ChartSettings current = loadChartSettings();
    termRule_ = choiceList(this, {QStringLiteral("節入り日で判定"), QStringLiteral("節入り時刻で判定")},
                           static_cast<int>(current.termRule));
    dayChange_ = choiceList(this, {QStringLiteral("0時"), QStringLiteral("23時")}, static_cast<int>(current.dayChange));
    solarTime_ = choiceList(this, {QStringLiteral("補正しない"), QStringLiteral("地方時"), QStringLiteral("真太陽時")},
                            static_cast<int>(current.solarTime));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("月と年の変わり目"), termRule_);
    form->addRow(QStringLiteral("日の変わり目"), dayChange_);
    form->addRow(QStringLiteral("時刻の補正"), solarTime_);
    layOutForm(*this, form);
}

ChartSettings CSettingsDlg::chosen() const {
    return {static_cast<TermRule>(termRule_->currentIndex()), static_cast<DayChange>(dayChange_->currentIndex()),
            static_cast<SolarTime>(solarTime_->currentIndex())};
}

void CSettingsDlg::accept() {
    saveChartSettings(chosen());
    QDialog::accept();
}

}  // namespace kazane
