// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog and the profile's Options section.
#include "mainwindow/settings_dlg.h"

#include <QComboBox>
#include <QFormLayout>

#include "mainwindow/form_dialog.h"
#include "platform/profile.h"
#include "platform/qt_text.h"
#include "print/print_commands.h"

namespace kazane {
namespace {

using platform::OptionsSection;

// The profile's words for each choice, in the order of the dialog's lists.
const QStringList TermRuleWords = {QStringLiteral("day"), QStringLiteral("time")};
const QStringList DayChangeWords = {QStringLiteral("0"), QStringLiteral("23")};
const QStringList SolarTimeWords = {QStringLiteral("none"), QStringLiteral("mean"), QStringLiteral("true")};

int profileChoice(const QString& entry, const QStringList& words) {
    return platform::GetProfileChoice(OptionsSection, entry, words);
}

template <std::size_t N>
QComboBox* choiceList(QWidget* parent, const std::array<std::u16string_view, N>& texts, int current) {
    auto* list = new QComboBox(parent);
    for (const std::u16string_view text : texts) list->addItem(platform::toQString(text));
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
    termRule_ = choiceList(this, TermRuleNames, static_cast<int>(current.termRule));
    dayChange_ = choiceList(this, DayChangeNames, static_cast<int>(current.dayChange));
    solarTime_ = choiceList(this, SolarTimeNames, static_cast<int>(current.solarTime));
    paper_ = choiceList(this, print::PaperNames, static_cast<int>(print::loadPaper()));
    auto* form = new QFormLayout;
    form->addRow(platform::toQString(TermRuleTitle), termRule_);
    form->addRow(platform::toQString(DayChangeTitle), dayChange_);
    form->addRow(platform::toQString(SolarTimeTitle), solarTime_);
    form->addRow(QStringLiteral("印刷とPDFの用紙"), paper_);
    layOutForm(*this, form);
}

ChartSettings CSettingsDlg::chosen() const {
    return {static_cast<TermRule>(termRule_->currentIndex()), static_cast<DayChange>(dayChange_->currentIndex()),
            static_cast<SolarTime>(solarTime_->currentIndex())};
}

void CSettingsDlg::accept() {
    saveChartSettings(chosen());
    print::savePaper(static_cast<print::Paper>(paper_->currentIndex()));
    QDialog::accept();
}

}  // namespace kazane
