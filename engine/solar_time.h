// SPDX-License-Identifier: GPL-3.0-or-later
// ΔT and the equation of time: what the birth details need to
// turn a clock time into Japan standard time and into local solar time.
#pragma once

#include "engine/civil_date.h"

namespace kazane {

// ΔT = TT − UT in seconds for a year and month, by the polynomials of Espenak and Meeus
// (the Five Millennium Canon of Solar Eclipses), valid here for 1500..2599.
double deltaTSeconds(int year, int month);

// The equation of time (apparent minus mean solar time) in seconds at a Julian day in UT, by
// Meeus's formula from the sun's mean longitude and anomaly, the orbit's eccentricity and
// the obliquity (Astronomical Algorithms, ch. 28): within a few seconds for 1600..2199.
double equationOfTimeSeconds(double julianDayUT);

// The Julian day of a UTC minute given as minutes since 1970-01-01 00:00 UTC.
constexpr double julianDayOfUtcMinutes(long long utcMinutes) {
    return 2440587.5 + static_cast<double>(utcMinutes) / 1440.0;
}

}  // namespace kazane
