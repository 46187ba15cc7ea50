// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog: a list for every convention of the table, then the paper.
#include "mainwindow/settings_dlg.h"

#include <QComboBox>
#include <QFormLayout>

#include "mainwindow/form_dialog.h"
#include "platform/qt_text.h"
#include "print/print_commands.h"

namespace kazane {
namespace {

// Works for any range of names that platform::toQString accepts.
template <typename Names>
QComboBox* choiceList(QWidget* parent, const Names& names, int current) {
    auto* list = new QComboBox(parent);
    for (const auto& name : names) list->addItem(platform::toQString(name));
    list->setCurrentIndex(current);
    return list;
}

}  // namespace

CSettingsDlg::CSettingsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("設定"));
    // The saved settings are read once, only to preselect each list.
    const ChartSettings current = loadChartSettings();
    auto* form = new QFormLayout;
    // conventions_ is filled in the order of Conventions; conventionList and chosen rely on index
    // i pairing the two.
    for (const Convention& convention : Conventions) {
        std::vector<std::u16string_view> names;
        for (const ConventionChoice& choice : convention.choices) names.push_back(choice.name);
        conventions_.push_back(choiceList(this, names, convention.choiceOf(current)));
        form->addRow(platform::toQString(convention.title), conventions_.back());
    }
    // The list position is the Paper value itself, and accept casts it back.
    paper_ = choiceList(this, print::PaperNames, static_cast<int>(print::loadPaper()));
    form->addRow(QStringLiteral("印刷とPDFの用紙"), paper_);
    layOutForm(*this, form);
}

QComboBox* CSettingsDlg::conventionList(std::string_view key) const {
    for (std::size_t i = 0; i < Conventions.size(); ++i)
        if (Conventions[i].key == key) return conventions_[i];
    return nullptr;
}

ChartSettings CSettingsDlg::chosen() const {
    ChartSettings settings;
    for (std::size_t i = 0; i < Conventions.size(); ++i)
        Conventions[i].choose(settings, conventions_[i]->currentIndex());
    return settings;
}

// Only OK saves; Cancel closes the dialog without storing anything.
void CSettingsDlg::accept() {
    saveChartSettings(chosen());
    print::savePaper(static_cast<print::Paper>(paper_->currentIndex()));
    QDialog::accept();
}

}  // namespace kazane
