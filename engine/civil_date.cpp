// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's texts.
#include "engine/civil_date.h"

namespace kazane {
namespace {

// Two decimal digits, tens then units, for a value of 0 to 99: 7 gives 07.
std::u16string twoDigits(int value) {
    return {static_cast<char16_t>(u'0' + value / 10), static_cast<char16_t>(u'0' + value % 10)};
}

}  // namespace

// The year is written as two pairs of digits, 1987 as 19 and 87, so a year of 0 to 9999 always
// takes four characters.
std::u16string dateText(const CivilDate& date) {
    return twoDigits(date.year / 100) + twoDigits(date.year % 100) + u"-" + twoDigits(date.month) + u"-" +
           twoDigits(date.day);
}

// Minutes since midnight split into hours and minutes: 495 gives 08:15.
std::u16string clockFieldText(int minuteOfDay) {
    return twoDigits(minuteOfDay / 60) + u":" + twoDigits(minuteOfDay % 60);
}

std::u16string momentText(const CivilMoment& moment) {
    return dateText(moment.date) + u" " + clockFieldText(moment.minuteOfDay);
}

}  // namespace kazane
