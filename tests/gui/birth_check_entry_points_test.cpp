// SPDX-License-Identifier: GPL-3.0-or-later
// One birth, four ways in: the book's edit dialog (typed), kazane-chart's operands and options
// (typed), the chart-file reader and the book's import (stored). Each case is judged the same
// way on every path and named with the same words: typed input is refused with the message,
// stored input keeps its row, drops the field and carries the message.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <sstream>

#include "birth/birth_check.h"
#include "birth/birth_parse.h"
#include "book/book_transfer.h"
#include "book/person_book.h"
#include "chartfile/chart_line.h"
#include "chartfile/csv_file.h"
#include "chartfile/utf8.h"
#include "cli/chart_cli.h"
#include "engine/notation.h"
#include "mainwindow/person_dlg.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

namespace kazane {
namespace {

// Each field holds text as a user would type it, so one Case can be typed into the dialog, passed
// as kazane-chart options and operands, or written into a chart-file line. An empty place,
// longitude or offset leaves that field out on every path.
struct Case {
    const char* what;
    CivilDate date;
    std::u16string clock;
    std::u16string place;  // a prefecture's full name
    std::u16string longitude;
    std::u16string offset;
    // The problem named, and a phrase of its message written out here; none for an accepted birth.
    std::optional<BirthProblem> problem;
    // Checked as a substring of the message by expectedMessage. That is called only under if
    // (c.problem), so the empty phrase of an accepted case is never searched for.
    const char16_t* phrase;
    // -1 where the clock itself is the fault: the skipped hour and 24:00. Faults in the place,
    // longitude or offset drop only that field, so those rows keep 480, which is 8 × 60 for 08:00.
    // The full-width case keeps 9 × 60 + 30 = 570.
    int clockKept;  // the minute a stored birth keeps
};

// Each faulty row differs from a good birth in one field. 139.69 and -74.01 are valid longitudes,
// so beside them only the offset is wrong. The 180° row pairs -180.00 with -12:00 so that both
// edge values are accepted together.
const Case Cases[] = {
    {"the hour summer time skipped",
     {1949, 4, 3},
     u"00:30",
     {},
     {},
     {},
     BirthProblem::SkippedHour,
     u"存在しない時刻",
     -1},
    {"the hour that came twice: accepted, its first pass", {1949, 9, 11}, u"00:30", {}, {}, {}, {}, u"", 30},
    {"full-width digits and colon", {2000, 1, 1}, u"９：３０", {}, {}, {}, {}, u"", 9 * 60 + 30},
    {"24:00 is no clock time", {2000, 1, 1}, u"24:00", {}, {}, {}, BirthProblem::ClockUnreadable, u"読めません", -1},
    {"a prefecture and a longitude",
     {2000, 1, 1},
     u"08:00",
     u"東京都",
     u"139.69",
     {},
     BirthProblem::PlaceAndLongitude,
     u"どちらか一方",
     480},
    {"east of 180°",
     {2000, 1, 1},
     u"08:00",
     {},
     u"180.01",
     {},
     BirthProblem::LongitudeUnreadable,
     u"経度「180.01」",
     480},
    {"west of 180°",
     {2000, 1, 1},
     u"08:00",
     {},
     u"-180.01",
     {},
     BirthProblem::LongitudeUnreadable,
     u"経度「-180.01」",
     480},
    {"180° itself", {2000, 1, 1}, u"08:00", {}, u"-180.00", u"-12:00", {}, u"", 480},
    {"an offset past +14:00",
     {2000, 1, 1},
     u"08:00",
     {},
     u"139.69",
     u"+15:00",
     BirthProblem::OffsetUnreadable,
     u"時差「+15:00」",
     480},
    {"an offset past -14:00",
     {2000, 1, 1},
     u"08:00",
     {},
     u"-74.01",
     u"-15:00",
     BirthProblem::OffsetUnreadable,
     u"時差「-15:00」",
     480},
};

// Builds the BirthEntry that birthProblemMessage words its message from. The prefecture is -1 when
// no place is given, otherwise findPrefecture's index for the full name.
BirthEntry entryOf(const Case& c) {
    BirthEntry entry;
    entry.date = c.date;
    entry.clock = c.clock;
    entry.prefecture = c.place.empty() ? -1 : findPrefecture(c.place);
    entry.longitude = c.longitude;
    entry.utcOffset = c.offset;
    return entry;
}

// Besides returning the message, the two EXPECT checks fail the test when a faulty case names no
// problem or its message lacks the case's phrase. So a call whose result is discarded still checks
// the phrase.
std::u16string expectedMessage(const Case& c) {
    EXPECT_TRUE(c.problem.has_value());
    const std::u16string message = birthProblemMessage(*c.problem, entryOf(c));
    EXPECT_NE(message.find(c.phrase), std::u16string::npos) << encodeUtf8(message);
    return message;
}

// A chart-file line of the case: the date as a western year, the period of its clock time, the
// chart's fields left empty, then the details.
std::u16string chartLineOf(const Case& c) {
    // A clock that can't be read, such as 24:00, gives a value below 0 and sends the period field
    // to 不明. The raw clock text is still written later in the line, so the reader sees the bad
    // text itself.
    const int clock = parseClockText(c.clock);
    std::u16string line = u"x,西暦," + std::u16string(decimalText(c.date.year)) + u"," + decimalText(c.date.month) +
                          u"," + decimalText(c.date.day) + u"," +
                          std::u16string(clock >= 0 ? hourFieldText(hourIndexOfMinute(clock)) : u"不明");
    // Sixteen commas, one for each of fields 7 through 22. With the comma added next, the clock
    // text lands after the chart's empty fields, then an empty field, then the place, longitude
    // and offset.
    for (int field = 7; field <= 22; ++field) line += u",";
    return line + u"," + c.clock + u",," + c.place + u"," + c.longitude + u"," + c.offset + u"\r\n";
}

TEST(BirthCheckEntryPoints, TheBooksEditDialogRefusesWithTheMessage) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        Person person;
        person.input.birth = withDate(Birth{}, c.date, false);
        CPersonDlg dialog(nullptr, person, {});
        dialog.clockEdit()->setText(platform::toQString(c.clock));
        dialog.hourList()->setCurrentIndex(0);
        // Entry 0 of the prefecture list means none, so a prefecture's index is shifted by one.
        dialog.prefectureList()->setCurrentIndex(c.place.empty() ? 0 : findPrefecture(c.place) + 1);
        dialog.longitudeEdit()->setText(platform::toQString(c.longitude));
        dialog.utcOffsetEdit()->setText(platform::toQString(c.offset));
        QStringList shown;
        platform::answerMessageBoxesWith([&shown](QMessageBox& box) {
            shown << box.text();
            return box.buttons().size() > 1 ? QMessageBox::Yes : QMessageBox::Ok;  // the repeated hour: 1回目
        });
        // The dialog is shown before accept so that isVisible afterwards tells whether accept
        // closed it or refused.
        dialog.show();
        dialog.accept();
        // The answerer is reset at once because its lambda holds a reference to shown, which ends
        // with this iteration.
        platform::answerMessageBoxesWith({});
        if (c.problem) {
            // Exactly one box: a refusal shows its message once, and nothing else is asked first.
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0], platform::toQString(expectedMessage(c)));
            EXPECT_TRUE(dialog.isVisible());
        } else {
            EXPECT_FALSE(dialog.isVisible());
            // The repeated-hour box has more than one button and is answered Yes, its first pass,
            // which keeps minute 30.
            EXPECT_EQ(dialog.person().input.birth.details.clockMinute, c.clockKept);
        }
    }
}

TEST(BirthCheckEntryPoints, KazaneChartRefusesWithTheMessage) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        // The options come before the two operands, date then clock.
        std::vector<std::string> args = {"--csv"};
        if (!c.place.empty()) args.push_back("--place=" + encodeUtf8(c.place));
        if (!c.longitude.empty()) args.push_back("--longitude=" + encodeUtf8(c.longitude));
        if (!c.offset.empty()) args.push_back("--utc-offset=" + encodeUtf8(c.offset));
        args.push_back(encodeUtf8(dateText(c.date)));
        args.push_back(encodeUtf8(c.clock));
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::run(args, in, out, err);
        if (c.problem) {
            // A refusal must end with a nonzero status and print no chart at all.
            EXPECT_NE(status, 0);
            EXPECT_EQ(out.str(), "");
            // The same reason in the language of kazane-chart's messages: English under the tests' locale.
            expectedMessage(c);
            const std::u16string english = birthProblemMessage(*c.problem, entryOf(c), MessageLanguage::English);
            EXPECT_NE(err.str().find(encodeUtf8(english)), std::string::npos) << err.str();
        } else {
            EXPECT_EQ(status, 0) << err.str();
            // The kept minute is searched for in clockFieldText's form after a comma. For the
            // full-width case this means the output carries 570 in that form, not the text as
            // typed.
            const std::string clock = encodeUtf8(clockFieldText(c.clockKept));
            EXPECT_NE(out.str().find("," + clock), std::string::npos) << out.str();
        }
    }
}

TEST(BirthCheckEntryPoints, TheChartFileReaderKeepsTheRowAndNamesTheDroppedField) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        ChartRows rows;
        // A one-line file fills only the upper row.
        rows.upperOnly = true;
        // ReadChartBytes returns the number of rows read. 1 here means even a faulty birth keeps
        // its row.
        ASSERT_EQ(CCsvFile(&rows).ReadChartBytes(CCsvFile::Utf8FileBytes(chartLineOf(c))), 1);
        const BirthInput& read = rows.inputs[0];
        EXPECT_EQ(read.birth.details.clockMinute, c.clockKept);
        if (c.problem) {
            // Exactly one notice: only the faulty field is dropped and named, with the same
            // message the typed paths refuse with.
            ASSERT_EQ(read.readNotices.size(), 1u);
            EXPECT_EQ(encodeUtf8(readNoticeMessage(read.readNotices[0])), encodeUtf8(expectedMessage(c)));
        } else {
            EXPECT_TRUE(read.readNotices.empty());
        }
    }
}

TEST(BirthCheckEntryPoints, TheBooksImportAddsThePersonAndReportsTheDroppedField) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own temporary folder for the chart file and the book. Every import
        // therefore starts from an empty book, and list().at(0) is the person just added.
        QTemporaryDir folder;
        const std::string file = folder.filePath(QStringLiteral("in.csv")).toStdString();
        QFile written(QString::fromStdString(file));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(QByteArray::fromStdString(CCsvFile::Utf8FileBytes(chartLineOf(c))));
        written.close();
        PersonBook::Opened opened = PersonBook::open(folder.filePath(QStringLiteral("book.sqlite")).toStdString());
        ASSERT_TRUE(opened.book);
        const ImportReport report = importChartFile(*opened.book, file);
        ASSERT_EQ(report.added.size(), 1u);
        EXPECT_EQ(opened.book->list().at(0).input.birth.details.clockMinute, c.clockKept);
        if (c.problem) {
            ASSERT_EQ(report.problems.size(), 1u);
            // A dropped detail is reported as DetailDropped while the person is still added, as
            // the added count checked above requires.
            EXPECT_EQ(report.problems[0].kind, ImportProblem::Kind::DetailDropped);
            EXPECT_EQ(encodeUtf8(readNoticeMessage(report.problems[0].detail)), encodeUtf8(expectedMessage(c)));
        } else {
            EXPECT_TRUE(report.problems.empty());
        }
    }
}

}  // namespace
}  // namespace kazane
