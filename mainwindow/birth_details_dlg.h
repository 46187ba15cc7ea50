// SPDX-License-Identifier: GPL-3.0-or-later
// CBirthDetailsDlg, "詳細": the details of one row's birth beyond its date and period: the clock
// time to the minute, the sex and the birthplace (a prefecture, or a longitude with its UTC
// offset for a birth abroad).
#pragma once

#include <QDialog>
#include <QString>

#include "engine/birth_details.h"
#include "engine/records.h"

class QComboBox;
class QLineEdit;

namespace kazane {

class CBirthDetailsDlg : public QDialog {
    Q_OBJECT

public:
    // year, month (1..12) and day are the row's birth date, against which a clock time is
    // checked for summer time.
    CBirthDetailsDlg(QWidget* parent, const BirthDetails& details, int year, int month, int day);

    // The details as accepted (the ones given to the dialog until then).
    const BirthDetails& details() const { return details_; }
    // Checks the entries; a bad one is named in a message box and keeps the dialog open. A clock
    // time of the summer-time hour that came twice asks which of the two was meant.
    void accept() override;

    QLineEdit* clockEdit() const { return clock_; }
    QComboBox* sexList() const { return sex_; }
    QComboBox* placeList() const { return place_; }
    QLineEdit* longitudeEdit() const { return longitude_; }
    QLineEdit* utcOffsetEdit() const { return utcOffset_; }

private:
    void placeChanged();

    BirthDetails details_;
    int year_;
    int month_;
    int day_;
    QLineEdit* clock_;
    QComboBox* sex_;
    QComboBox* place_;
    QLineEdit* longitude_;
    QLineEdit* utcOffset_;
};

}  // namespace kazane
