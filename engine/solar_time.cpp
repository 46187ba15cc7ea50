// SPDX-License-Identifier: GPL-3.0-or-later
// ΔT and the equation of time.
#include "engine/solar_time.h"

#include <cmath>
#include <numbers>

namespace kazane {

// Picks the span that holds the mid-month decimal year and evaluates that span's polynomial, each
// in its own time variable, so adjoining spans share no constants.
double deltaTSeconds(int year, int month) {
    // The middle of the month: year 2000, month 1 gives 2000 + 0.5/12 ≈ 2000.042.
    const double y = year + (month - 0.5) / 12.0;
    if (y < 1600) {
        // Before 1600 the variable is centuries from 1000, not years.
        const double u = (y - 1000) / 100;
        return 1574.2 - 556.01 * u + 71.23472 * u * u + 0.319781 * std::pow(u, 3) - 0.8503463 * std::pow(u, 4) -
               0.005050998 * std::pow(u, 5) + 0.0083572073 * std::pow(u, 6);
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 - 0.9808 * t - 0.01532 * t * t + std::pow(t, 3) / 7129;
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * std::pow(t, 3) - std::pow(t, 4) / 1174000;
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4) +
               0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4) +
               std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        // This span starts at 1941 but its variable is centred on 1950, so t runs from −9 to 11.
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
               0.00002373599 * std::pow(t, 5);
    }
    // This span and the one above both count from 2000 but use different polynomials, so 2004.99
    // and 2005 come from different formulas.
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // Past 2050, u is centuries from 1820; up to 2150 the linear term 0.5628·(2150 − y) shrinks to
    // zero, so both formulas give the same value at 2150.
    const double u = (y - 1820) / 100;
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double equationOfTimeSeconds(double julianDayUT) {
    constexpr double degree = std::numbers::pi / 180;
    // Julian centuries from J2000.0 (JD 2451545.0).
    const double t = (julianDayUT - 2451545.0) / 36525.0;
    const double meanLongitude = (280.46646 + 36000.76983 * t + 0.0003032 * t * t) * degree;
    const double meanAnomaly = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * degree;
    const double eccentricity = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double obliquity =
        (23.0 + 26.0 / 60 + (21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600) * degree;
    // tan²(ε/2), the factor the terms below multiply with the mean longitude.
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double e = y * std::sin(2 * meanLongitude) - 2 * eccentricity * std::sin(meanAnomaly) +
                     4 * eccentricity * y * std::sin(meanAnomaly) * std::cos(2 * meanLongitude) -
                     0.5 * y * y * std::sin(4 * meanLongitude) -
                     1.25 * eccentricity * eccentricity * std::sin(2 * meanAnomaly);
    // e is in radians: 0.01 rad is 0.573°, which times 240 gives about 137.5 s.
    return e / degree * 240.0;  // one degree of the sun's hour angle is four minutes
}

}  // namespace kazane
