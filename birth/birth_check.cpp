// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of a birth with its details.
#include "birth/birth_check.h"

#include <algorithm>

#include "birth/birth_parse.h"
#include "birth/birth_ranges.h"
#include "engine/notation.h"
#include "engine/vocabulary.h"
#include "texts/birth_text.h"
#include "texts/chart_notices.h"

namespace kazane {
namespace {}  // namespace

namespace {

// The detail fields that could not be read: a typed text that is no value, or a stored value out
// of its range. Such a field is left out of the details and counts as its problem.
struct Unreadable {
    // Each flag is set by one of the checkBirth overloads before checkValues runs: for an entry,
    // when a non-empty text fails to parse; for a stored birth, when its value lies outside its
    // range. checkValues then adds the matching Unreadable problem.
    bool clock = false;
    bool longitude = false;
    bool offset = false;
};

// The check of the values: `birth.details` holds what was read, every unreadable field empty.
BirthVerdict checkValues(const Birth& birth, const Unreadable& unreadable) {
    BirthVerdict verdict;
    // A period outside [0, HourChoiceCount) is not reported; it falls back to 0, the unknown
    // period. For example, 20 becomes 0.
    verdict.hourIndex = birth.hourIndex >= 0 && birth.hourIndex < HourChoiceCount ? birth.hourIndex : 0;
    const BirthDetails& given = birth.details;
    BirthDetails& details = verdict.details;
    // Problems are appended in the order the checks below run: date, clock, longitude, place and
    // longitude, offset, skipped hour.
    const auto fail = [&verdict](BirthProblem problem) { verdict.problems.push_back(problem); };

    // The date as entered: a day past its month's end counts on into the next month, as the
    // chart counts it.
    const bool dateInRange = birth.year >= FirstInputYear && birth.year <= LastInputYear && birth.month >= 1 &&
                             birth.month <= 12 && birth.day >= 1 && birth.day <= 31;
    // A date out of range is recorded, but checking goes on so the other fields still report their
    // problems. Only the summer-time check below needs the date in range.
    if (!dateInRange) fail(BirthProblem::DateOutOfRange);

    // The clock time: inside the period chosen (which it chooses when none was), and a time that
    // existed on the day.
    if (unreadable.clock) {
        fail(BirthProblem::ClockUnreadable);
    } else if (given.clockMinute >= 0) {
        // With the period unknown (0), any clock time is taken and sets the period; for example, a
        // time at 08:15 sets hourIndex to that time's period. When a chosen period disagrees with
        // the time, the time is not copied into details and the chosen period stays.
        if (verdict.hourIndex != 0 && hourIndexOfMinute(given.clockMinute) != verdict.hourIndex) {
            fail(BirthProblem::ClockOutsidePeriod);
        } else {
            details.clockMinute = given.clockMinute;
            verdict.hourIndex = hourIndexOfMinute(given.clockMinute);
        }
    }

    // A sex or prefecture outside its choices becomes -1 here without adding a problem.
    details.sex = given.sex == 0 || given.sex == 1 ? given.sex : -1;
    details.prefecture = given.prefecture >= 0 && given.prefecture < PrefectureCount ? given.prefecture : -1;
    // An unreadable longitude reaches here already empty, so only a readable one is copied.
    details.longitudeHundredths = given.longitudeHundredths;
    if (unreadable.longitude) fail(BirthProblem::LongitudeUnreadable);
    // A longitude wins over a prefecture: the one typed is the more exact.
    if (details.longitudeHundredths && details.prefecture >= 0) {
        // The prefecture is dropped and the longitude kept, so a refused verdict still holds the
        // longitude that would be used.
        fail(BirthProblem::PlaceAndLongitude);
        details.prefecture = -1;
    }
    if (unreadable.offset) {
        fail(BirthProblem::OffsetUnreadable);
    } else if (given.utcOffsetMinutes && *given.utcOffsetMinutes != JapanUtcOffsetMinutes) {
        if (details.longitudeHundredths)
            details.utcOffsetMinutes = given.utcOffsetMinutes;
        else
            fail(BirthProblem::OffsetWithoutLongitude);
    }

    // Summer time concerns a clock of Japan only.
    if (details.clockMinute >= 0 && dateInRange && utcOffsetOf(details) == JapanUtcOffsetMinutes) {
        // The day as the chart counts it, so a day past the month's end is looked up on the day it
        // rolls over to.
        const CivilDate day = calendarDate(birth);
        switch (summerClockOf(day.year, day.month, day.day, details.clockMinute)) {
            case SummerClock::Skipped:
                fail(BirthProblem::SkippedHour);
                // The time is dropped, but the period it set above stays in verdict.hourIndex.
                details.clockMinute = -1;
                break;
            case SummerClock::Repeated:
                // A pass other than 1 or 2 is not a problem: the verdict stays accepted and only
                // passUnanswered is raised.
                if (given.repeatedHourPass == 1 || given.repeatedHourPass == 2)
                    details.repeatedHourPass = given.repeatedHourPass;
                else
                    verdict.passUnanswered = true;
                break;
            case SummerClock::Summer:
            // A time that came once keeps no pass, so any pass given is dropped here.
            case SummerClock::Standard: break;
        }
    }
    return verdict;
}

}  // namespace

// Choices are copied as given; each text is parsed only when non-empty, so an empty text means
// none and never counts as a problem. A failed clock parse reads as a negative minute, while a
// failed longitude or offset parse reads as an empty value.
BirthVerdict checkBirth(const BirthEntry& entry) {
    Birth birth;
    birth.year = entry.date.year;
    birth.month = entry.date.month;
    birth.day = entry.date.day;
    birth.hourIndex = entry.hourIndex;
    BirthDetails& details = birth.details;
    details.sex = entry.sex;
    details.prefecture = entry.prefecture;
    details.repeatedHourPass = entry.repeatedHourPass;
    Unreadable unreadable;
    if (!entry.clock.empty()) {
        details.clockMinute = parseClockText(entry.clock);
        unreadable.clock = details.clockMinute < 0;
    }
    if (!entry.longitude.empty()) {
        details.longitudeHundredths = parseLongitudeText(entry.longitude);
        unreadable.longitude = !details.longitudeHundredths;
    }
    if (!entry.utcOffset.empty()) {
        details.utcOffsetMinutes = parseUtcOffsetText(entry.utcOffset);
        unreadable.offset = !details.utcOffsetMinutes;
    }
    return checkValues(birth, unreadable);
}

BirthVerdict checkBirth(const Birth& birth) {
    // A stored value out of its range reads as a field that cannot be read.
    Birth values = birth;
    BirthDetails& details = values.details;
    Unreadable unreadable;
    // -1 means no time. Any other value outside [0, LastClockMinute], such as -5 or 1500, is
    // flagged and cleared so checkValues sees no time.
    if (details.clockMinute != -1 && (details.clockMinute < 0 || details.clockMinute > LastClockMinute)) {
        unreadable.clock = true;
        details.clockMinute = -1;
    }
    const auto outside = [](const std::optional<int>& value, int largest) {
        // The range is symmetric, from -largest to +largest; an empty value is never outside it.
        return value && (*value < -largest || *value > largest);
    };
    if (outside(details.longitudeHundredths, LongestLongitudeHundredths)) {
        unreadable.longitude = true;
        details.longitudeHundredths.reset();
    }
    if (outside(details.utcOffsetMinutes, LargestUtcOffsetMinutes)) {
        unreadable.offset = true;
        details.utcOffsetMinutes.reset();
    }
    return checkValues(values, unreadable);
}

// Returns an empty text for the three problems that only readers raise; readNoticeMessage words
// those.
std::u16string birthProblemMessage(BirthProblem problem, const BirthEntry& entry, MessageLanguage language) {
    // Each reason in Japanese, then in English for a command line read in English. The clock
    // time, the longitude and the offset are quoted as typed; the period keeps its Japanese name.
    const auto say = [language](std::u16string japanese, std::u16string english) {
        return inLanguage(language, std::move(japanese), std::move(english));
    };
    switch (problem) {
        case BirthProblem::DateOutOfRange:
            return say(u"生年月日は 1600年1月1日 から 2199年12月31日 までの暦にある日付で指定します。",
                       u"the date of birth must be a date of the calendar from 1600-01-01 to 2199-12-31");
        case BirthProblem::ClockUnreadable:
            return say(u"時刻「" + entry.clock +
                           u"」は読めません。時刻は 0:00 から 23:59 までを「08:15」のように時と分で指定します。",
                       u"the time \"" + entry.clock +
                           u"\" cannot be read: give hours and minutes from 0:00 to 23:59, as 08:15");
        case BirthProblem::ClockOutsidePeriod: {
            // The period is named from the entry's own hourIndex, the one the user chose, not the
            // one the clock time implies.
            const std::u16string period(HourChoices[static_cast<std::size_t>(entry.hourIndex)]);
            return say(u"時刻 " + plainForm(entry.clock) + u" は選んだ時間帯（" + period + u"）に入っていません。",
                       u"the time " + plainForm(entry.clock) + u" lies outside the period chosen (" + period + u")");
        }
        // The clock text is parsed again here, because the message needs the minute the skipped
        // hour concerns.
        case BirthProblem::SkippedHour: return skippedHourText(entry.date, parseClockText(entry.clock), language);
        case BirthProblem::LongitudeUnreadable:
            return say(u"経度「" + entry.longitude +
                           u"」は読めません。経度は -180 から 180 "
                           u"までの度数を小数点以下2桁まで、東経を正、西経を負で指定します（例 139.69）。",
                       u"the longitude \"" + entry.longitude +
                           u"\" cannot be read: give degrees from -180 to 180 with two decimals at the most, east "
                           u"positive and west negative (as 139.69)");
        case BirthProblem::PlaceAndLongitude:
            return say(u"出生地は都道府県か経度のどちらか一方で指定します。両方あるときは経度を使います。",
                       u"give the birthplace as a prefecture or as a longitude, not both; the longitude is used");
        case BirthProblem::OffsetUnreadable:
            return say(u"UTCとの時差「" + entry.utcOffset +
                           u"」は読めません。時差は「+09:00」「-05:00」のように符号と時:分で、-14:00 から +14:00 "
                           u"までを指定します。",
                       u"the UTC offset \"" + entry.utcOffset +
                           u"\" cannot be read: give a sign, hours and minutes from -14:00 to +14:00, as +09:00 or "
                           u"-05:00");
        case BirthProblem::OffsetWithoutLongitude:
            return say(u"UTCとの時差は、出生地を経度で指定したときにだけ使います。",
                       u"a UTC offset is used only with a birthplace given as a longitude");
        case BirthProblem::SexUnreadable:
        case BirthProblem::PrefectureUnreadable:
        case BirthProblem::PassUnreadable: break;  // worded with the text read: readNoticeMessage
    }
    return {};
}

ReadNotice readNotice(BirthProblem problem, const BirthEntry& entry) {
    // Date and period are kept so the message can be rebuilt later without the entry. Only the
    // problems that quote a typed text fill in field.
    ReadNotice notice{problem, {}, entry.date, entry.hourIndex};
    switch (problem) {
        case BirthProblem::ClockUnreadable:
        case BirthProblem::ClockOutsidePeriod:
        case BirthProblem::SkippedHour: notice.field = entry.clock; break;
        case BirthProblem::LongitudeUnreadable: notice.field = entry.longitude; break;
        case BirthProblem::OffsetUnreadable: notice.field = entry.utcOffset; break;
        default: break;
    }
    return notice;
}

// The reader problems are worded from the kept text alone. Every other problem goes through
// birthProblemMessage, so the two paths give the same words.
std::u16string readNoticeMessage(const ReadNotice& notice, MessageLanguage language) {
    switch (notice.problem) {
        case BirthProblem::SexUnreadable:
            return inLanguage(language, u"性別「" + notice.field + u"」は読めません。性別は「男」か「女」です。",
                              u"the sex \"" + notice.field + u"\" cannot be read: it is 男 (male) or 女 (female)");
        case BirthProblem::PrefectureUnreadable:
            return inLanguage(
                language,
                u"都道府県「" + notice.field + u"」は読めません。都道府県は「東京都」のように正式な名前で書きます。",
                u"the prefecture \"" + notice.field + u"\" cannot be read: write its full name, as 東京都");
        case BirthProblem::PassUnreadable:
            return inLanguage(
                language,
                u"夏時刻で2回あった時刻の「" + notice.field + u"」は読めません。1回目は「1」、2回目は「2」です。",
                u"the pass \"" + notice.field +
                    u"\" of the hour that came twice in summer time cannot be read: the first is 1, "
                    u"the second 2");
        default: break;
    }
    // The check's own problems: the field that failed fills its place in the entry.
    BirthEntry entry;
    entry.date = notice.date;
    entry.hourIndex = notice.hourIndex;
    // The kept text is put in all three slots because each message quotes only the slot that
    // belongs to its problem.
    entry.clock = entry.longitude = entry.utcOffset = notice.field;
    return birthProblemMessage(notice.problem, entry, language);
}

BirthEntry birthEntryOf(const Birth& birth) {
    BirthEntry entry;
    entry.date = enteredDate(birth);
    entry.hourIndex = birth.hourIndex;
    const BirthDetails& details = birth.details;
    // A clock time outside one day is left as no text rather than formatted.
    if (details.clockMinute >= 0 && details.clockMinute < MinutesPerDay)
        entry.clock = clockFieldText(details.clockMinute);
    entry.sex = details.sex;
    entry.prefecture = details.prefecture;
    // The longitude and offset are turned back into the texts a user would type, so messages can
    // quote them as typed.
    if (details.longitudeHundredths) entry.longitude = longitudeText(*details.longitudeHundredths);
    if (details.utcOffsetMinutes) entry.utcOffset = utcOffsetText(*details.utcOffsetMinutes);
    entry.repeatedHourPass = details.repeatedHourPass;
    return entry;
}

}  // namespace kazane
