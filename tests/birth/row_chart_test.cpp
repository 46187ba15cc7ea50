// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a row, its check and its explanation: one birth, one date.
#include <gtest/gtest.h>

#include "../engine/test_text.h"
#include "birth/birth_check.h"
#include "birth/row_chart.h"
#include "engine/chart.h"
#include "engine/notation.h"

namespace kazane {
namespace {

BirthInput rowOn(int year, int month, int day, int hourIndex, int clockMinute = -1) {
    BirthInput row;
    row.birth = withDate(Birth{}, {year, month, day}, false);
    row.birth.hourIndex = hourIndex;
    row.birth.details.clockMinute = clockMinute;
    return row;
}

// 29 February of a common year, as a row keeps it after the year changed under it, counts on
// into 1 March: the chart, the check and the explanation all take that day.
TEST(RowChart, TheChartItsCheckAndItsExplanationTakeTheDateAsEntered) {
    struct Case {
        const char* what;
        CivilDate entered;
        CivilDate counted;  // the calendar day the chart's day pillar is of
        int hourIndex, clockMinute;
    };
    const Case cases[] = {
        {"29 February of a common year", {2001, 2, 29}, {2001, 3, 1}, 0, -1},
        {"with a clock time", {2001, 2, 29}, {2001, 3, 1}, 7, 11 * 60 + 30},
        {"31 April", {1990, 4, 31}, {1990, 5, 1}, 3, -1},
        {"29 February of a leap year stays", {2000, 2, 29}, {2000, 2, 29}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BirthInput row = rowOn(c.entered.year, c.entered.month, c.entered.day, c.hourIndex, c.clockMinute);
        const PersonChart counted = computeChart(c.counted.year, c.counted.month, c.counted.day, c.hourIndex);

        const ShownChart chart = computeRowChart(row, {});
        EXPECT_EQ(chart.chart.pillars.day.stem, counted.pillars.day.stem);
        EXPECT_EQ(chart.chart.pillars.day.branch, counted.pillars.day.branch);

        const BirthVerdict verdict = checkBirth(row.birth);
        EXPECT_TRUE(verdict.accepted());
        EXPECT_EQ(verdict.details.clockMinute, c.clockMinute);  // kept on the day as entered
        EXPECT_EQ(checkedBirth(row.birth), row.birth);

        const ExplainedChart explained = explainRowChart(row, {}, true);
        const CellExplanation* day = explained.explanation.find(2, CellKind::Basic);
        ASSERT_NE(day, nullptr);
        const std::u16string paragraph = oneLineText(*day);
        EXPECT_EQ(paragraph.rfind(u"入力 " + dateText(c.entered), 0), 0u) << test::utf8(paragraph);
        EXPECT_NE(paragraph.find(u"→ 日柱 " + ganzhiText(counted.pillars.day.stem, counted.pillars.day.branch, true)),
                  std::u16string::npos)
            << test::utf8(paragraph);
        EXPECT_EQ(explained.chart.chart.pillars.day.branch, chart.chart.pillars.day.branch);
    }
}

// A stored birth's details are checked as values: what the typed form refuses as unreadable, a
// stored value out of its range is refused as; in range, the verdict is the typed one's.
TEST(RowChart, StoredDetailsAreCheckedAsTheTypedOnesAre) {
    struct Case {
        const char* what;
        BirthDetails stored;
        std::vector<BirthProblem> problems;
        bool typedAlike = true;  // the typed entry of the details gives the same verdict
    };
    BirthDetails skipped;  // 1948-05-02 00:30 never existed
    skipped.clockMinute = 30;
    BirthDetails both;
    both.prefecture = 12;
    both.longitudeHundredths = 13500;
    BirthDetails offsetAlone;
    offsetAlone.utcOffsetMinutes = -300;
    BirthDetails japan;  // +09:00 says nothing and is dropped
    japan.utcOffsetMinutes = 540;
    BirthDetails farEast;
    farEast.longitudeHundredths = 18001;
    BirthDetails lateClock;
    lateClock.clockMinute = MinutesPerDay;
    BirthDetails wideOffset;
    wideOffset.longitudeHundredths = 13500;
    wideOffset.utcOffsetMinutes = 14 * 60 + 1;
    const Case cases[] = {
        {"nothing", {}, {}},
        {"a clock time that never existed", skipped, {BirthProblem::SkippedHour}},
        {"a prefecture and a longitude", both, {BirthProblem::PlaceAndLongitude}},
        {"an offset without a longitude", offsetAlone, {BirthProblem::OffsetWithoutLongitude}},
        {"Japan's own offset", japan, {}},
        {"a longitude past 180°", farEast, {BirthProblem::LongitudeUnreadable}},
        {"a minute past the day", lateClock, {BirthProblem::ClockUnreadable}, false},
        {"an offset past 14:00", wideOffset, {BirthProblem::OffsetUnreadable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BirthInput row = rowOn(1948, 5, 2, 0);
        row.birth.details = c.stored;
        const BirthVerdict stored = checkBirth(row.birth);
        EXPECT_EQ(stored.problems, c.problems);
        EXPECT_FALSE(stored.details.utcOffsetMinutes == JapanUtcOffsetMinutes);
        if (!c.typedAlike) continue;
        const BirthVerdict typed = checkBirth(birthEntryOf(row.birth));
        EXPECT_EQ(typed.problems, stored.problems);
        EXPECT_EQ(typed.details, stored.details);
    }
}

}  // namespace
}  // namespace kazane
