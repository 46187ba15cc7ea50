// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of a birth's texts and the texts written of a birth.
#include <gtest/gtest.h>

#include "birth/birth_parse.h"
#include "birth/birth_ranges.h"
#include "chartfile/utf8.h"
#include "texts/birth_text.h"

namespace kazane {
namespace {

// Each string goes through all three readers, so a string one reader takes must be refused by the
// other two.
TEST(BirthText, EveryReaderTakesTheFullWidthFormsAndTheMinusSign) {
    // A refused clock reads as -1; a refused offset or longitude reads as empty.
    struct Case {
        std::u16string_view typed;
        int clock;                     // parseClockText
        std::optional<int> offset;     // parseUtcOffsetText
        std::optional<int> longitude;  // parseLongitudeText
    };
    // "９：３０" gives 9 × 60 + 30 = 570. " 08:15" padded with an ideographic space is trimmed to 8 ×
    // 60 + 15 = 495. The longitude is kept in hundredths, so "－７４．０１" gives -7401. "+14:00" gives
    // 840, while "+14:01", "180.01" and "24:00" fall just past their ranges.
    const Case cases[] = {
        {u"９：３０", 570, {}, {}},       {u"－０５：００", -1, -300, {}},   {u"\u221205:00", -1, -300, {}},
        {u"－７４．０１", -1, {}, -7401}, {u"\u2212180.00", -1, {}, -18000}, {u"180.01", -1, {}, {}},
        {u"+14:00", -1, 840, {}},         {u"+14:01", -1, {}, {}},           {u"24:00", -1, {}, {}},
        {u" 08:15\u3000", 495, {}, {}},
    };
    for (const Case& c : cases) {
        // The string is logged as UTF-8, so a failure names the case.
        SCOPED_TRACE(encodeUtf8(c.typed));
        EXPECT_EQ(parseClockText(c.typed), c.clock);
        EXPECT_EQ(parseUtcOffsetText(c.typed), c.offset);
        EXPECT_EQ(parseLongitudeText(c.typed), c.longitude);
    }
}

// The UTF-16 and narrow overloads must agree. Only the UTF-16 one is given full-width digits and a
// full-width minus here.
TEST(BirthText, OneDateReaderForOperandsAndDialogs) {
    EXPECT_EQ(parseDate(std::u16string_view(u"２０２４－０２－２９")), (CivilDate{2024, 2, 29}));
    // The bad cases refuse, in turn: a day missing from the calendar, month 13, a one-digit month,
    // slashes and trailing text.
    EXPECT_EQ(parseDate(std::string_view("2024-02-29")), (CivilDate{2024, 2, 29}));
    for (const std::string_view bad : {"2023-02-29", "2024-13-01", "2024-2-29", "2024/02/29", "20240229xx"})
        EXPECT_EQ(parseDate(bad), std::nullopt) << bad;
}

// Era year 1 is written 元年, followed by the western year. Period 7 reads 午前11時～午後1時 and minute 683
// reads 11:23. Period 0 with no details collapses to 不明.
TEST(BirthText, TheBirthLineWritesTheYearAsEntered) {
    Birth showa = withDate(Birth{}, {1926, 12, 26}, true);  // 昭和 1 is 元年 (1926)
    ASSERT_EQ(showa.era, (EnteredEra{u"昭和", 1}));
    showa.hourIndex = 7;
    showa.details.clockMinute = 11 * 60 + 23;
    EXPECT_EQ(encodeUtf8(birthLine(showa)), "昭和元年（1926年）12月26日　午前11時～午後1時　11:23");
    Birth century = showa;  // the same day entered as a western year
    century.era = westernEra(1926);
    century.hourIndex = 0;
    century.details = {};
    EXPECT_EQ(encodeUtf8(birthLine(century)), "1926年12月26日　不明");
}

// Pass 2 of a repeated hour adds (標準時), and a second argument of false drops the clock time. A
// negative longitude becomes 西経 with two decimals, and Japan's own offset prints nothing.
TEST(BirthText, TheDetailsSummaryNamesWhatIsGivenInOneLine) {
    BirthDetails repeated;
    repeated.clockMinute = 30;
    repeated.repeatedHourPass = 2;
    repeated.sex = 1;
    repeated.prefecture = 0;
    EXPECT_EQ(encodeUtf8(detailsSummary(repeated)), "00:30（標準時） 女 北海道");
    EXPECT_EQ(encodeUtf8(detailsSummary(repeated, false)), "女 北海道");
    BirthDetails abroad;
    abroad.longitudeHundredths = -7401;
    abroad.utcOffsetMinutes = -300;
    EXPECT_EQ(encodeUtf8(detailsSummary(abroad)), "西経74.01° UTC-05:00");
    abroad.utcOffsetMinutes = JapanUtcOffsetMinutes;  // says nothing
    abroad.longitudeHundredths = 13969;
    EXPECT_EQ(encodeUtf8(detailsSummary(abroad)), "東経139.69°");
}

// Every index the birth ranges allow must reach an entry in its list, and every list entry must be
// reachable.
TEST(BirthRanges, TheListsFitTheStoredRanges) {
    for (const Era& era : EraTable) EXPECT_LE(era.yearsOffered, LastYearIndex + 1) << encodeUtf8(era.name);
    EXPECT_EQ(LastEraIndex + 1, static_cast<int>(EraTable.size()));
    EXPECT_EQ(LastPrefectureIndex + 1, static_cast<int>(Prefectures.size()));
}

}  // namespace
}  // namespace kazane
