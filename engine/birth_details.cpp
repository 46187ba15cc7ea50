// SPDX-License-Identifier: GPL-3.0-or-later
// Prefectures and Japan's summer time.
#include "engine/birth_details.h"

namespace kazane {

// Longitudes of the prefectural offices, rounded to 0.01° (a half up: 岡山県庁's 133°56′06″ is
// 133.935°, so 133.94), from the Geospatial Information Authority of Japan's table of the
// prefectural offices' latitudes and longitudes.
const std::array<Prefecture, PrefectureCount> Prefectures = {{
    {u"北海道", 14135},   {u"青森県", 14074}, {u"岩手県", 14115}, {u"宮城県", 14087},   {u"秋田県", 14010},
    {u"山形県", 14036},   {u"福島県", 14047}, {u"茨城県", 14045}, {u"栃木県", 13988},   {u"群馬県", 13906},
    {u"埼玉県", 13965},   {u"千葉県", 14012}, {u"東京都", 13969}, {u"神奈川県", 13964}, {u"新潟県", 13902},
    {u"富山県", 13721},   {u"石川県", 13663}, {u"福井県", 13622}, {u"山梨県", 13857},   {u"長野県", 13818},
    {u"岐阜県", 13672},   {u"静岡県", 13838}, {u"愛知県", 13691}, {u"三重県", 13651},   {u"滋賀県", 13587},
    {u"京都府", 13576},   {u"大阪府", 13552}, {u"兵庫県", 13518}, {u"奈良県", 13583},   {u"和歌山県", 13517},
    {u"鳥取県", 13424},   {u"島根県", 13305}, {u"岡山県", 13394}, {u"広島県", 13246},   {u"山口県", 13147},
    {u"徳島県", 13456},   {u"香川県", 13404}, {u"愛媛県", 13277}, {u"高知県", 13353},   {u"福岡県", 13042},
    {u"佐賀県", 13030},   {u"長崎県", 12987}, {u"熊本県", 13074}, {u"大分県", 13161},   {u"宮崎県", 13142},
    {u"鹿児島県", 13056}, {u"沖縄県", 12768},
}};

// The full name matches first. Failing that, a name without the trailing 都, 府 or 県 matches, so 東京
// finds 東京都, while 北海道 (ending in 道) matches only in full. Table order decides, and −1 means no
// match.
int findPrefecture(std::u16string_view name) {
    for (int i = 0; i < PrefectureCount; ++i) {
        const std::u16string_view full = Prefectures[static_cast<std::size_t>(i)].name;
        if (name == full) return i;
        const char16_t last = full.back();
        if ((last == u'都' || last == u'府' || last == u'県') && name == full.substr(0, full.size() - 1)) return i;
    }
    return -1;
}

// A longitude in the details wins over the prefecture. A prefecture index outside the table, such
// as the −1 findPrefecture returns for no match, gives nothing.
std::optional<int> birthLongitude(const BirthDetails& details) {
    if (details.longitudeHundredths) return details.longitudeHundredths;
    if (details.prefecture >= 0 && details.prefecture < PrefectureCount)
        return Prefectures[static_cast<std::size_t>(details.prefecture)].longitudeHundredths;
    return std::nullopt;
}

// Details with no UTC offset count as Japan standard time.
int utcOffsetOf(const BirthDetails& details) { return details.utcOffsetMinutes.value_or(JapanUtcOffsetMinutes); }

// Dates compare as month × 100 + day (5 May is 505), with both ends included. The first span of
// the year decides, and a year with no span is standard time.
SummerClock summerClockOf(int year, int month, int day, int minuteOfDay) {
    for (const SummerTimeSpan& span : SummerTimeSpans) {
        if (span.year != year) continue;
        const int date = month * 100 + day;
        const int start = span.startMonth * 100 + span.startDay;
        const int end = span.endMonth * 100 + span.endDay;
        if (date < start || date > end) return SummerClock::Standard;
        // A negative minute (a period with no clock time) counts as summer on any day in the span.
        if (minuteOfDay < 0) return SummerClock::Summer;
        // On the start day, minutes 0–59 never happened on the clock. On the end day they came
        // twice, and later minutes are standard.
        if (date == start && minuteOfDay < 60) return SummerClock::Skipped;
        if (date == end) return minuteOfDay < 60 ? SummerClock::Repeated : SummerClock::Standard;
        return SummerClock::Summer;
    }
    return SummerClock::Standard;
}

}  // namespace kazane
