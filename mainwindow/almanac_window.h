// SPDX-License-Identifier: GPL-3.0-or-later
// 万年暦: the calendar window, non-modal, opened from the window menu (Ctrl+K). A month of days
// from Sunday with each day's pillar and the 節 on its day, today marked, the month's pillars and
// opening 節 above; with a row chosen, that person's 日運 on each day. A day goes into a row by
// double-click or Enter, and 八字から探す… finds the dates of a set of pillars.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "print/almanac_sheet.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kazane {

class CKazaneDlg;
class CPillarSearchDlg;

class CAlmanacWindow : public QWidget {
    Q_OBJECT

public:
    explicit CAlmanacWindow(CKazaneDlg* mainWindow);

    int year() const { return sheet_.year; }
    int month() const { return sheet_.month; }
    int selectedDay() const { return selectedDay_; }
    const print::AlmanacSheet& sheet() const { return sheet_; }
    QWidget* grid() const { return grid_; }
    QSpinBox* yearBox() const { return yearBox_; }
    QComboBox* monthBox() const { return monthBox_; }
    // 上段, 下段, なし: whose 日運 the days show and which row a day goes into (なし: the upper).
    QComboBox* luckChooser() const { return luckChooser_; }
    QLabel* headerLine() const { return header_; }
    QPushButton* commandButton(const QString& text) const;
    CPillarSearchDlg* searchDialog() const { return search_; }

    // The month shown, `day` selected (clamped to the month); a month outside 1600-01 … 2199-12
    // is not shown.
    void showMonth(int year, int month, int day);
    // The selection moved by `days`, into the next or previous month where it leads.
    void moveSelection(int days);
    // The month of today, today selected.
    void showThisMonth();
    // The selected day into the chosen row, the row's period kept, its clock time and pass
    // dropped; the charts computed again.
    void loadSelectedDay();
    // A date into the chosen row: with `hourIndex` ≥ 0 that period, else the row's own.
    void loadDate(const CivilDate& date, int hourIndex);
    // 八字から探す…: the search dialog, non-modal, its pillars those of the selected day (one that
    // is open is brought to the front as it is).
    void showSearch();
    // The month printed through Qt's print dialog.
    void printMonth();
    // Everything painted again from the main window's rows and notation.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int chosenRow() const;  // 0, 1, or −1 for なし

    CKazaneDlg* mainWindow_;
    print::AlmanacSheet sheet_;
    int selectedDay_ = 1;
    bool showing_ = false;  // a change of the controls made by showMonth itself
    QSpinBox* yearBox_;
    QComboBox* monthBox_;
    QComboBox* luckChooser_;
    QLabel* title_;
    QLabel* header_;
    QLabel* person_;
    QWidget* grid_;
    QPointer<CPillarSearchDlg> search_;
};

// 八字から探す: four pillar lists in the notation (the sixty years; the twelve months that year
// has; the sixty days; 不明 and the hours that day has), a span of years and the dates found; a
// double-click or Enter on a date loads it into the calendar's chosen row.
class CPillarSearchDlg : public QDialog {
    Q_OBJECT

public:
    CPillarSearchDlg(CAlmanacWindow* almanac, bool classical, const ChartSettings& settings);

    // Year and day: the sixty; month: the twelve of the year chosen, 寅 first (五虎遁); hour: 不明,
    // then the hours of the day chosen, 子 first (五鼠遁). Each item's data is its place in the sixty.
    QComboBox* pillarList(int index) const { return pillars_[static_cast<std::size_t>(index)]; }
    // The pillar chosen in a list as a place in the sixty; −1 for the hour 不明.
    int chosenPillar(int index) const;
    QSpinBox* firstYearBox() const { return firstYear_; }
    QSpinBox* lastYearBox() const { return lastYear_; }
    QListWidget* results() const { return results_; }
    QLabel* statusLine() const { return status_; }
    const std::vector<PillarMatch>& matches() const { return matches_; }

    // The lists set to the pillars of a date (the hour 不明).
    void choosePillarsOf(const CivilDate& date);
    void search();
    // The match at `index` of the results into the calendar's chosen row.
    void loadMatch(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The month list for the year chosen, the month's branch kept; the hour list for the day
    // chosen, the period kept.
    void fillMonths();
    void fillHours();

    CAlmanacWindow* almanac_;
    bool classical_;
    ChartSettings settings_;
    std::array<QComboBox*, 4> pillars_{};
    QSpinBox* firstYear_;
    QSpinBox* lastYear_;
    QListWidget* results_;
    QLabel* status_;
    std::vector<PillarMatch> matches_;
};

// Ctrl+K typed in `edit` opens the calendar even where the desktop's key scheme binds it to the
// line edit's "delete to the end of the line".
void passCtrlKToTheWindow(QWidget* edit);

}  // namespace kazane
