// SPDX-License-Identifier: GPL-3.0-or-later
// 編集…: one person of the book with every field: the name and furigana, the birth as the main
// window's row takes it (era or century, year, month, day, period; the year and day lists follow
// the era and month as there; the period follows a clock time and another period drops it), the
// details, checked and asked about as the row's 詳細… dialog does, the group and the memo.
#pragma once

#include <QDialog>
#include <QStringList>

#include "book/person_book.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace kazane {

class CPersonDlg : public QDialog {
    Q_OBJECT

public:
    CPersonDlg(QWidget* parent, const Person& person, const QStringList& groups);

    // The person as edited, after OK.
    const Person& person() const { return person_; }

    // The fields, for tests.
    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* clockEdit() const { return clock_; }
    QComboBox* eraList() const { return era_; }
    QComboBox* yearList() const { return year_; }
    QComboBox* monthList() const { return month_; }
    QComboBox* dayList() const { return day_; }
    QComboBox* hourList() const { return hour_; }
    QComboBox* prefectureList() const { return prefecture_; }
    QLineEdit* longitudeEdit() const { return longitude_; }
    QLineEdit* utcOffsetEdit() const { return utcOffset_; }
    QComboBox* groupList() const { return group_; }

    // Takes the fields when they are sound; otherwise says what is wrong and stays open.
    void accept() override;

private:
    void eraChanged(int era);
    void fillDays();
    void clockEdited();
    void hourChosen();

    QLineEdit* name_;
    QLineEdit* furigana_;
    QComboBox* era_;
    QComboBox* year_;
    QComboBox* month_;
    QComboBox* day_;
    QComboBox* hour_;
    QLineEdit* clock_;
    QComboBox* sex_;
    QComboBox* prefecture_;
    QLineEdit* longitude_;
    QLineEdit* utcOffset_;
    QComboBox* group_;
    QPlainTextEdit* memo_;
    int shownEra_;
    Person person_;
};

}  // namespace kazane
