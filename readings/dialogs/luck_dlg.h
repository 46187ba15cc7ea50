// SPDX-License-Identifier: GPL-3.0-or-later
// CLuckDlg: the luck reading (大運・年運・月運), opened by the readings list's eleventh entry. A
// page per person (the lower one only when it is shown) with the direction, the start age, the
// timeline and the tables of the luck pillars, the 年運 of a span and the 月運 of a year; the
// method and the years are chosen above the pages. A row without a sex is asked for one, and
// the answer goes back to the row through `sexAnswered`.
#pragma once

#include <QPointer>

#include <array>
#include <functional>

#include "readings/dialogs/explanation_window.h"
#include "readings/dialogs/reading_dialog_base.h"
#include "readings/luck_reading.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace kazane {

class LuckTimeline;

class CLuckDlg : public ReadingDialogBase {
public:
    // The row (0 upper, 1 lower) and the sex (0 男, 1 女) the user chose in the dialog.
    using SexAnswered = std::function<void(int row, int sex)>;

    CLuckDlg(QWidget* parent, const ChartRows& rows, SexAnswered sexAnswered = {});

    const LuckPerson& person(int row) const { return persons_[static_cast<std::size_t>(row)]; }
    const LuckChoices& choices() const { return choices_; }

    // The 根拠 window of a row's start age, opened by a click on it; null until then.
    QWidget* startAgeExplanation() const { return explanation_; }

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<ReadingSheet> printedSheet() const override;

private:
    struct Page {
        QWidget* page = nullptr;
        QWidget* sexQuestion = nullptr;
        QLabel* problem = nullptr;
        QLabel* direction = nullptr;
        QLabel* startAge = nullptr;
        QLabel* method = nullptr;
        LuckTimeline* timeline = nullptr;
        QTabWidget* tables = nullptr;
        QTableWidget* pillars = nullptr;
        QTableWidget* years = nullptr;
        QTableWidget* months = nullptr;
    };

    void buildWidgets();
    Page buildPage(int row);
    void choicesChanged();
    void refresh();
    void answerSex(int row, int sex);
    void showStartAgeExplanation(int row);

    ChartRows shown_;  // the rows with the sexes answered here
    SexAnswered sexAnswered_;
    LuckChoices choices_;
    std::array<LuckPerson, 2> persons_;
    std::array<Page, 2> pages_;
    QComboBox* method_ = nullptr;
    QSpinBox* firstYear_ = nullptr;
    QSpinBox* lastYear_ = nullptr;
    QSpinBox* monthYear_ = nullptr;
    QTabWidget* personTabs_ = nullptr;
    QPointer<CExplanationWindow> explanation_;
};

}  // namespace kazane
