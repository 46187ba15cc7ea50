// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages checked as a reader of the PDF sees them: pages and paper size (pdfinfo),
// the texts (pdftotext), embedded faces (pdffonts); the picture at 2×; the window's print
// commands and shortcuts; and `kazane --pdf` run as a program.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "birth/row_chart.h"
#include "chartfile/csv_file.h"
#include "engine/chart.h"
#include "engine/notation.h"
#include "gui_test_support.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/settings_dlg.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "print/page_output.h"
#include "print/pdf_text_maps.h"
#include "print/print_commands.h"
#include "readings/catalogue.h"
#include "readings/dialogs/open_reading.h"
#include "readings/fortune.h"
#include "readings/yearly_symbols.h"
#include "resources/main_window_template.h"
#include "texts/birth_text.h"

using namespace Qt::StringLiterals;

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kazane {
namespace {

// Two rows of a chart file: birth data only, as the reader takes them.
const QByteArray SamplePair = "\xEF\xBB\xBF山田花子,昭和,49,7,30,不明\r\n鈴木一郎,平成,2,2,4,11:00～12:59\r\n";

// The same pair with birth details: the upper row on the day of 立春 2024 (17:28) at 08:10, in
// Tokyo; the lower row born abroad at a typed longitude and UTC offset.
const QByteArray DetailedPair =
    "\xEF\xBB\xBF山田花子,令和,6,2,4,7:00～8:59,,,,,,,,,,,,,,,,,08:10,女,東京都\r\n"
    "鈴木一郎,平成,2,2,4,11:00～12:59,,,,,,,,,,,,,,,,,,男,,-74.01,-05:00\r\n";

QString run(const QString& program, const QStringList& arguments, int* status = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (status) *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page (0: all) in the order it was drawn, without white space, and otherwise
// exactly as pdftotext gives it: no normalisation, so that ㊍ and 木, or 日 and the Kangxi
// radical ⽇ that shares its glyph, stay apart. (The extraction puts spaces and line breaks
// between words and lines by their distances, and writes every white-space character, the
// ideographic space too, as such a break.)
const QRegularExpression WhiteSpace(u"\\s"_s, QRegularExpression::UseUnicodePropertiesOption);
QString pdfText(const QString& path, int page = 0) {
    QStringList arguments{u"-raw"_s, u"-enc"_s, u"UTF-8"_s};
    if (page > 0) arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    return run(u"pdftotext"_s, arguments << path << u"-"_s).remove(WhiteSpace);
}

// A text the pages drew, as pdfText gives it back: without white space, nothing else changed.
QString drawn(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).remove(WhiteSpace);
}

int pdfPages(const QString& path) {
    const auto match = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(run(u"pdfinfo"_s, {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pdfPageSize(const QString& path) {
    const auto match =
        QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(run(u"pdfinfo"_s, {path}));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// The rows of the sample pair, computed, at a reading (−1: none).
ChartRows sampleRows(int readingIndex, bool classical = false, bool upperOnly = false,
                     const QByteArray& pair = SamplePair) {
    ChartRows rows;
    EXPECT_EQ(CCsvFile(&rows).ReadChartBytes(std::string_view(pair.constData(), static_cast<std::size_t>(pair.size()))),
              1);
    for (std::size_t row = 0; row < 2; ++row) rows.charts[row] = computeChart(rows.inputs[row].birth);
    rows.readingIndex = readingIndex;
    rows.stemNotation = classical;
    rows.upperOnly = upperOnly;
    return rows;
}

print::PrintJob sampleJob(int readingIndex, bool classical = false, bool upperOnly = false) {
    print::PrintJob job{sampleRows(readingIndex, classical, upperOnly), std::nullopt, {2025, 6, 15}};
    job.reading = readingSheet(job.rows, 2025);
    return job;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }
    QString path(const QString& name) const { return scratch.filePath(name); }
    QTemporaryDir scratch;
};

// One A4 page: the header, both charts in the notation chosen, the reading's handbook pages,
// every face embedded.
TEST_F(PrintTest, PdfOfTheSamplePairHoldsHeaderChartsAndReading) {
    for (const bool classical : {false, true}) {
        SCOPED_TRACE(classical);
        const print::PrintJob job = sampleJob(1, classical);  // 運勢
        const QString file = path(u"fortune.pdf"_s);
        ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
        EXPECT_EQ(pdfPages(file), 1);
        const QString text = pdfText(file);
        for (const QString& expected :
             {u"山田花子"_s, u"鈴木一郎"_s, u"昭和49年（1974年）7月30日"_s, u"平成2年（1990年）2月4日"_s, u"午前11時"_s,
              u"午後1時"_s, u"印刷日2025年6月15日"_s, u"年柱"_s, u"時柱"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
        EXPECT_EQ(text.contains(u"十二運"_s), classical);
        for (std::size_t row = 0; row < 2; ++row) {
            const ChartCells cells = chartCells(job.rows.charts[row], job.rows.inputs[row].birth.hourIndex, classical);
            for (const std::u16string& pillar : cells.basic)
                if (!pillar.empty()) {
                    EXPECT_TRUE(text.contains(drawn(pillar))) << drawn(pillar).toStdString();
                }
        }
        const FortuneTexts fortune = buildFortuneTexts(job.rows);
        for (const FortuneBlock& block : fortune.blocks) {
            EXPECT_TRUE(text.contains(drawn(block.combinationPage)));
            EXPECT_TRUE(text.contains(drawn(block.caption)));
        }
        const QStringList fonts = run(u"pdffonts"_s, {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        ASSERT_FALSE(fonts.isEmpty());
        for (const QString& font : fonts) EXPECT_TRUE(font.contains(u" yes "_s)) << font.toStdString();
    }
}

// Characters the faces draw with a glyph that another code point shares, and that other code
// point: the Kangxi radicals (U+2F00-2FDF) and CJK radicals (U+2E80-2EFF) that stand for 日 月
// 山 田 子 木 火 一 己 長 巳, as the Unicode code charts name them, and the wave dash 〜 that
// IPAex draws with the glyph of the full-width tilde ～ of the hours. A PDF that maps a glyph to
// its lowest code point gives the second back for the first.
struct SharedGlyph {
    std::u16string_view drawn;
    std::u16string_view twin;
};
constexpr SharedGlyph SharedGlyphs[] = {
    {u"日", u"\u2F47"}, {u"月", u"\u2F49"}, {u"山", u"\u2F2D"}, {u"田", u"\u2F65"},
    {u"子", u"\u2F26"}, {u"木", u"\u2F4A"}, {u"火", u"\u2F55"}, {u"一", u"\u2F00"},
    {u"己", u"\u2F30"}, {u"長", u"\u2ED1"}, {u"巳", u"\u2E92"}, {u"\uFF5E", u"\u301C"},
};

// Every text of the charts and of each reading, in both notations, comes back from the PDF as
// it was drawn: the names, the pillars, gods, stages and stars of both charts, and the reading's
// title, headings, labels, texts and pictures. No radical or compatibility ideograph appears that
// the pages did not draw.
TEST_F(PrintTest, EveryTextOfTheChartsAndTheReadingsComesBackAsDrawn) {
    for (const bool classical : {false, true}) {
        for (int reading = 0; reading < ReadingCount; ++reading) {
            SCOPED_TRACE(::testing::Message() << (classical ? "classical " : "default ")
                                              << Readings[static_cast<std::size_t>(reading)].name);
            const print::PrintJob job = sampleJob(reading, classical);
            ASSERT_TRUE(job.reading);
            const QString file = path(u"reading.pdf"_s);
            ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
            const QString text = pdfText(file);

            std::vector<std::u16string> expected = {u"山田花子", u"鈴木一郎"};
            for (std::size_t row = 0; row < 2; ++row) {
                const ChartCells cells =
                    chartCells(job.rows.charts[row], job.rows.inputs[row].birth.hourIndex, classical);
                for (std::size_t pillar = 0; pillar < PillarCount; ++pillar) {
                    for (const std::u16string* cell :
                         {&cells.basic[pillar], &cells.gods[pillar], &cells.stages[pillar]})
                        expected.push_back(*cell);
                    // A star cell is drawn a star or a few to a line.
                    for (const QString& star : QString::fromStdU16String(cells.stars[pillar])
                                                   .split(QRegularExpression(u"[,\\n]"_s), Qt::SkipEmptyParts))
                        expected.push_back(star.trimmed().toStdU16String());
                }
            }
            const ReadingSheet& sheet = *job.reading;
            expected.push_back(sheet.title);
            for (const SheetBlock& block : sheet.blocks) {
                expected.push_back(block.heading);
                for (const SheetLine& line : block.lines) {
                    expected.push_back(line.label);
                    expected.push_back(line.text);
                }
                for (const std::u16string& label : block.columnLabels) expected.push_back(label);
                for (const SheetPictureRow& row : block.pictures) {
                    expected.push_back(row.label);
                    for (const YearSymbolCode code : row.codes) {
                        std::u16string picture;  // its symbols in the order drawn
                        for (const PlacedSymbol& symbol : yearSymbolPicture(code)) picture += symbol.symbol;
                        expected.push_back(picture);
                    }
                }
            }
            for (const std::u16string& piece : expected)
                EXPECT_TRUE(text.contains(drawn(piece))) << drawn(piece).toStdString();
            for (const SharedGlyph& shared : SharedGlyphs)
                EXPECT_FALSE(text.contains(drawn(shared.twin))) << drawn(shared.twin).toStdString();
            EXPECT_FALSE(text.contains(QRegularExpression(u"[\\x{2E80}-\\x{2FDF}\\x{F900}-\\x{FAFF}]"_s)))
                << text.toStdString();
            int status = -1;
            const QString check = run(u"qpdf"_s, {u"--check"_s, file}, &status);
            EXPECT_EQ(status, 0) << check.toStdString();
        }
    }
}

// Names come back as typed: with the characters that share a glyph, with one beyond the Basic
// Multilingual Plane (𠮷, U+20BB7), which the PDF writer leaves without text, and with
// ideographs of the compatibility block that have glyphs of their own.
TEST_F(PrintTest, NamesAndSharedGlyphsComeBackAsTyped) {
    print::PrintJob job = sampleJob(-1);
    struct Case {
        std::u16string upper, lower;
    };
    const Case cases[] = {
        {u"𠮷田花子", u"鈴木一郎"},
        {u"山﨑日和", u"髙橋火月"},  // 﨑 U+FA11, 髙 U+9AD9
        {u"木下長巳", u"一色己子"},
    };
    for (const Case& names : cases) {
        SCOPED_TRACE(QString::fromStdU16String(names.upper).toStdString());
        job.rows.inputs[0].name = names.upper;
        job.rows.inputs[1].name = names.lower;
        const QString file = path(u"names.pdf"_s);
        ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
        const QString text = pdfText(file);
        for (const std::u16string& name : {names.upper, names.lower})
            EXPECT_TRUE(text.contains(drawn(name))) << text.toStdString();
        for (const SharedGlyph& shared : SharedGlyphs)
            EXPECT_FALSE(text.contains(drawn(shared.twin))) << drawn(shared.twin).toStdString();
    }
}

// A printer that prints to a PDF file (Qt's print dialog offers one) gets the same exact text.
TEST_F(PrintTest, PrintingToAPdfFileWritesThePdfOfWritePdf) {
    const print::PrintJob job = sampleJob(0, true);
    QPrinter printer(QPrinter::HighResolution);
    print::preparePrinter(printer, print::Paper::B5);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(u"printed.pdf"_s));
    ASSERT_TRUE(print::printOrWritePdf(printer, job));
    EXPECT_NEAR(pdfPageSize(path(u"printed.pdf"_s)).width(), 515.9, 1.0);
    const QString text = pdfText(path(u"printed.pdf"_s));
    for (const std::u16string& expected :
         std::vector<std::u16string>{u"山田花子", u"鈴木一郎", job.reading->blocks[0].lines[0].text})
        EXPECT_TRUE(text.contains(drawn(expected))) << drawn(expected).toStdString();
    for (const SharedGlyph& shared : SharedGlyphs)
        EXPECT_FALSE(text.contains(drawn(shared.twin))) << drawn(shared.twin).toStdString();
    int status = -1;
    const QString check = run(u"qpdf"_s, {u"--check"_s, path(u"printed.pdf"_s)}, &status);
    EXPECT_EQ(status, 0) << check.toStdString();
}

// A font's text map read from the forms a ToUnicode CMap gives entries in (a range of
// consecutive texts, a range with a list, single entries, white space inside a hexadecimal
// string, a surrogate pair), and written back as single entries, at most 100 a block. The texts
// worked out by hand: 3042 3043 3044 are あ ぃ い; D842 DFB7 is U+20BB7 𠮷.
TEST(PdfTextMapTest, ReadsRangesAndSingleEntriesAndWritesThemBack) {
    const QByteArray cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
        "2 beginbfrange\n<0001> <0003> [<65E5> <2F47> <D842DFB7>]\n<0010> <0012> <3042>\nendbfrange\n"
        "1 beginbfchar\n<0020> <0030 0031>\nendbfchar\nendcmap\n";
    const print::TextMap expected = {{0x01, u"日"_s}, {0x02, u"\u2F47"_s}, {0x03, u"𠮷"_s}, {0x10, u"あ"_s},
                                     {0x11, u"ぃ"_s}, {0x12, u"い"_s},     {0x20, u"01"_s}};
    EXPECT_EQ(print::readTextMap(cmap), expected);
    const QByteArray written = print::writeTextMap(expected);
    EXPECT_TRUE(written.contains("7 beginbfchar\n<0001> <65E5>\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("<0003> <D842DFB7>\n"));
    EXPECT_EQ(print::readTextMap(written), expected);

    print::TextMap many;
    for (unsigned number = 1; number <= 250; ++number) many[number] = QString(QChar(0x4E00 + number));
    const QByteArray blocks = print::writeTextMap(many);
    EXPECT_EQ(blocks.count("100 beginbfchar"), 2);
    EXPECT_EQ(blocks.count("50 beginbfchar"), 1);
    EXPECT_EQ(print::readTextMap(blocks), many);
}

// The details of each row, the settings that differ from the default and each chart's notices
// are printed; a page without them has none of their lines.
TEST_F(PrintTest, DetailsSettingsAndNoticesAreInTheHeaderAndUnderTheCharts) {
    print::PrintJob job = sampleJob(-1);
    const QString file = path(u"details.pdf"_s);
    ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
    QString text = pdfText(file);
    for (const QString& absent : {u"時刻"_s, u"変わり目"_s, u"補正"_s, u"※"_s, u"UTC"_s})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();

    job.rows = sampleRows(-1, false, false, DetailedPair);
    job.rows.settings = {TermRule::Time, DayChange::At23, SolarTime::True};
    job.rows.settings.hiddenStems = HiddenStems::Main;
    for (std::size_t row = 0; row < 2; ++row) {
        const ShownChart chart = computeRowChart(job.rows.inputs[row], job.rows.settings);
        job.rows.charts[row] = chart.chart;
        job.rows.notices[row] = chart.noticeLine();
    }
    ASSERT_FALSE(job.rows.notices[0].empty());
    ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
    EXPECT_EQ(pdfPages(file), 1);
    text = pdfText(file);
    for (const QString& expected :
         {u"令和6年（2024年）2月4日午前7時～午前9時08:10"_s, u"女東京都"_s, u"西経74.01°UTC-05:00"_s,
          u"月と年の変わり目：節入り時刻で判定"_s, u"日の変わり目：23時"_s, u"時刻の補正：真太陽時"_s,
          u"蔵干：本気のみ"_s, u"※真太陽時"_s, u"で計算立春（2月4日17:28）の日の生まれです"_s,
          u"※時刻（分）がないため真太陽時の補正はしていません"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST_F(PrintTest, A4AndJisB5PortraitPages) {
    const QString a4 = path(u"a4.pdf"_s);
    const QString b5 = path(u"b5.pdf"_s);
    ASSERT_TRUE(print::writePdf(a4, sampleJob(-1), print::Paper::A4));
    ASSERT_TRUE(print::writePdf(b5, sampleJob(-1), print::Paper::B5));
    EXPECT_NEAR(pdfPageSize(a4).width(), 595.3, 1.0);
    EXPECT_NEAR(pdfPageSize(a4).height(), 841.9, 1.0);
    EXPECT_NEAR(pdfPageSize(b5).width(), 515.9, 1.0);  // 182 × 257 mm
    EXPECT_NEAR(pdfPageSize(b5).height(), 728.5, 1.0);
    EXPECT_TRUE(pdfText(b5).contains(u"鈴木一郎"_s));
}

// The lines of the PDF's text as pdftotext lays them out (-bbox-layout), each without white space.
QStringList pdfLines(const QString& path) {
    const QString layout = run(u"pdftotext"_s, {u"-bbox-layout"_s, path, u"-"_s});
    const QRegularExpression line(u"<line[^>]*>(.*?)</line>"_s, QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word(u"<word[^>]*>([^<]*)</word>"_s);
    QStringList lines;
    for (const QRegularExpressionMatch& found : line.globalMatch(layout)) {
        QString text;
        for (const QRegularExpressionMatch& w : word.globalMatch(found.captured(1))) text += w.captured(1);
        lines << text.remove(WhiteSpace);
    }
    return lines;
}

// Every heading of the grid is one line on either paper in either notation: 十二運 never breaks
// into 十二 over 運 on the narrower B5.
TEST_F(PrintTest, GridHeadingsStayOnOneLineOnEveryPaper) {
    for (const bool classical : {false, true})
        for (const print::Paper paper : {print::Paper::A4, print::Paper::B5}) {
            SCOPED_TRACE(std::string(classical ? "classical " : "") + (paper == print::Paper::B5 ? "B5" : "A4"));
            const QString file = path(u"headings.pdf"_s);
            ASSERT_TRUE(print::writePdf(file, sampleJob(-1, classical), paper));
            const QStringList lines = pdfLines(file);
            ASSERT_FALSE(lines.isEmpty());
            for (const std::u16string_view heading : gridHeadings(classical))
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                        [&](const QString& line) { return line.contains(drawn(heading)); }))
                    << drawn(heading).toStdString() << " in " << lines.join(u'|').toStdString();
        }
}

// A reading's block that fits on a page is never split: its heading and all of its lines are on
// one page (the love reading's 相性 block used to leave its last lines alone on the next page).
TEST_F(PrintTest, AReadingsBlockStaysOnOnePage) {
    for (const int reading : {0, 1, 2, 7})  // 性格, 運勢, 恋愛, 未来
        for (const bool classical : {false, true})
            for (const print::Paper paper : {print::Paper::A4, print::Paper::B5}) {
                SCOPED_TRACE(QString(u"reading %1%2 %3"_s)
                                 .arg(reading)
                                 .arg(classical ? u" classical"_s : QString())
                                 .arg(paper == print::Paper::B5 ? u"B5"_s : u"A4"_s)
                                 .toStdString());
                const print::PrintJob job = sampleJob(reading, classical);
                const QString file = path(u"blocks.pdf"_s);
                ASSERT_TRUE(print::writePdf(file, job, paper));
                QStringList pages;
                for (int page = 1; page <= pdfPages(file); ++page) pages << pdfText(file, page);
                for (const SheetBlock& block : job.reading->blocks) {
                    if (block.lines.empty() || block.lines.size() > 20) continue;
                    const QString heading = drawn(block.heading);
                    const QString first = drawn(block.lines.front().text);
                    const QString last = drawn(block.lines.back().text);
                    const bool together = std::any_of(pages.begin(), pages.end(), [&](const QString& text) {
                        return text.contains(heading) && text.contains(first) && text.contains(last);
                    });
                    EXPECT_TRUE(together) << heading.toStdString() << " split over " << pages.size() << " pages";
                }
            }
}

// The full chart on either paper: a person's 干支の関係 are listed on one page, and a line too
// long for the page breaks between its items, never inside one (「水（比劫）2」 on B5). The rule
// that chose each ○ and the birth's day count since its 節 are printed with the hidden stems.
TEST_F(PrintTest, TheFullChartKeepsItsListsAndItemsWhole) {
    for (const bool classical : {false, true})
        for (const print::Paper paper : {print::Paper::A4, print::Paper::B5}) {
            SCOPED_TRACE(std::string(classical ? "classical " : "") + (paper == print::Paper::B5 ? "B5" : "A4"));
            const print::PrintJob job = sampleJob(11, classical);
            const QString file = path(u"detail.pdf"_s);
            ASSERT_TRUE(print::writePdf(file, job, paper));
            QStringList pages;
            QStringList lines;  // every line of every page, without its white space
            for (int page = 1; page <= pdfPages(file); ++page) {
                pages << pdfText(file, page);
                for (const QString& line :
                     run(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                          QString::number(page), file, u"-"_s})
                         .split(u'\n'))
                    lines << QString(line).remove(WhiteSpace);
            }
            int relationLists = 0, elementLines = 0;
            for (const SheetBlock& block : job.reading->blocks)
                for (const SheetLine& line : block.lines) {
                    const QString text = QString::fromStdU16String(line.text);
                    if (line.label == u"干支の関係") {
                        ++relationLists;
                        const QStringList relations = text.split(u'\n');
                        EXPECT_GE(relations.size(), 2);
                        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const QString& page) {
                            return std::all_of(relations.begin(), relations.end(), [&](const QString& relation) {
                                return page.contains(QString(relation).remove(WhiteSpace));
                            });
                        })) << text.toStdString();
                    }
                    if (line.label.starts_with(u"五行")) {
                        ++elementLines;
                        for (const QString& item : text.split(u'\u3000'))
                            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                                    [&](const QString& printed) { return printed.contains(item); }))
                                << item.toStdString() << " broken in " << text.toStdString();
                    }
                }
            EXPECT_EQ(relationLists, 2);
            EXPECT_EQ(elementLines, 4);
            const QString all = pages.join(QString());
            // 山田花子 1974-07-30, 23 days after 小暑 (07-07); 鈴木一郎 on 立春's own day, 1990-02-04.
            EXPECT_TRUE(all.contains(u"節入りから23日（小暑の7月7日を0日）"_s)) << all.toStdString();
            EXPECT_TRUE(all.contains(u"節入りから0日（立春の2月4日を0日）"_s));
            EXPECT_TRUE(all.contains(u"○年の表"_s));
            EXPECT_TRUE(all.contains(u"○月の表（23日）"_s));
            EXPECT_TRUE(all.contains(u"○本気"_s));
        }
}

// The luck reading prints each person's timeline under the start age, as its dialog draws it:
// the bands' shades appear on the picture of the page.
TEST_F(PrintTest, TheLuckReadingPrintsItsTimeline) {
    ChartRows rows = sampleRows(10);
    for (BirthInput& input : rows.inputs) input.birth.details.sex = 0;
    print::PrintJob job{rows, std::nullopt, {2025, 6, 15}};
    job.reading = readingSheet(job.rows, 2025);  // the luck reading as of the end of 2025
    ASSERT_TRUE(job.reading);
    int timelines = 0;
    for (const SheetBlock& block : job.reading->blocks) timelines += block.luckTimeline.has_value();
    EXPECT_EQ(timelines, 2);
    const QImage image = print::contentImage(job, 1.0);
    // The shades of the strong, middle and weak classes, as the dialog's picture has them.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    for (const QColor shade : {QColor(44, 82, 140), QColor(128, 160, 205), QColor(222, 231, 243)})
        EXPECT_TRUE(colours.contains(shade.rgb())) << shade.name().toStdString();
    // On paper too: the timeline's caption and today's age are in the PDF's text.
    const QString file = path(u"luck.pdf"_s);
    ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(u"今51歳"_s)) << "山田花子, born 1974, is 51 in 2025";
    EXPECT_TRUE(text.contains(u"大運（"_s));
}

TEST_F(PrintTest, UpperOnlyPrintsTheUpperRowAlone) {
    const QString file = path(u"upper.pdf"_s);
    ASSERT_TRUE(print::writePdf(file, sampleJob(0, false, true), print::Paper::A4));
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(u"山田花子"_s));
    EXPECT_FALSE(text.contains(u"鈴木一郎"_s));
    EXPECT_TRUE(text.contains(u"上の段のみ使用"_s));
}

// A reading longer than a page: every line printed once, the header on every page.
TEST_F(PrintTest, LongContentFlowsOntoMorePagesWithTheHeaderRepeated) {
    print::PrintJob job = sampleJob(-1);
    ReadingSheet sheet{u"長い鑑定", {}};
    for (int block = 1; block <= 12; ++block) {
        SheetBlock part{u"部" + decimalText(block), {}, {}, {}, {}, {}};
        for (int line = 1; line <= block + 3; ++line)  // blocks of many lengths
            part.lines.push_back({u"項目", u"行" + decimalText(block * 100 + line) + u"の本文"});
        sheet.blocks.push_back(part);
    }
    job.reading = sheet;
    for (const print::Paper paper : {print::Paper::A4, print::Paper::B5}) {
        const QString file = path(u"long.pdf"_s);
        ASSERT_TRUE(print::writePdf(file, job, paper));
        const int pages = pdfPages(file);
        ASSERT_GE(pages, 2);
        QString all;
        QStringList pageTexts;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfText(file, page);
            pageTexts << text;
            EXPECT_TRUE(text.contains(u"四柱推命の命式"_s)) << page;
            EXPECT_TRUE(text.contains(u"山田花子"_s) && text.contains(u"鈴木一郎"_s)) << page;
            EXPECT_TRUE(text.contains(u"%1/%2"_s.arg(page).arg(pages))) << page;
            all += text;
        }
        for (int block = 1; block <= 12; ++block) {
            for (int line = 1; line <= block + 3; ++line)
                EXPECT_EQ(all.count(u"行%1の本文"_s.arg(block * 100 + line)), 1) << block * 100 + line;
            // A heading never ends a page: its first line is on the heading's page.
            const QRegularExpression heading(u"部%1(?!\\d)"_s.arg(block));
            const QString firstLine = u"行%1の本文"_s.arg(block * 100 + 1);
            EXPECT_TRUE(std::any_of(pageTexts.begin(), pageTexts.end(), [&](const QString& text) {
                return text.contains(heading) && text.contains(firstLine);
            })) << block;
        }
    }
}

TEST_F(PrintTest, PictureIsAtTwiceThePixelRatio) {
    const QImage image = print::contentImage(sampleJob(7));  // 未来, with its pictures
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.width(), 1190);  // A4 is 595 points wide
    const QString file = path(u"chart.png"_s);
    ASSERT_TRUE(print::writeImage(file, sampleJob(-1)));
    const QImage read(file);
    EXPECT_EQ(read.width(), 1190);
    EXPECT_GT(read.height(), 400);
}

// A file that cannot be made leaves nothing behind, and an old file stays as it was.
TEST_F(PrintTest, UnwritablePlacesFailWithoutPartialFiles) {
    const QString blocker = path(u"plain-file"_s);
    QFile(blocker).open(QIODevice::WriteOnly);
    EXPECT_FALSE(print::writePdf(blocker + u"/out.pdf"_s, sampleJob(-1), print::Paper::A4));
    EXPECT_FALSE(print::writeImage(blocker + u"/out.png"_s, sampleJob(-1)));
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{u"plain-file"_s});
}

class PrintCommandsTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        window.show();
        window.edit(resources::RowControls[0].name)->setText(u"山田花子"_s);
    }
    QAction* command(const QString& prefix) const {
        for (QAction* action : window.windowMenu()->actions())
            if (action->text().startsWith(prefix)) return action;
        return nullptr;
    }
    // Triggers a save command; its file dialog is answered with `typed`; returns the messages.
    QStringList save(const QString& prefix, const QString& typed) {
        QStringList messages;
        platform::FileDialog::answerWith([&](QFileDialog&) { return typed; });
        platform::answerMessageBoxesWith([&](QMessageBox& box) {
            messages << box.text();
            return QMessageBox::Ok;
        });
        command(prefix)->trigger();
        platform::FileDialog::answerWith({});
        platform::answerMessageBoxesWith({});
        return messages;
    }
    CKazaneDlg window;
};

TEST_F(PrintCommandsTest, PrintHasCtrlPWithOrWithoutAlt) {
    QAction* printCommand = command(u"印刷(&P)"_s);
    ASSERT_TRUE(printCommand);
    EXPECT_EQ(printCommand->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)}));
    EXPECT_TRUE(command(u"印刷プレビュー"_s));

    // The keys open Qt's print dialog from the name box, Alt or not.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::AltModifier}) {
        QString title = u"(none)"_s;
        window.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        QWidget* name = window.edit(resources::RowControls[0].name);
        name->setFocus();
        testing::whileModal([&] { QTest::keyClick(name, Qt::Key_P, modifiers); },
                            [&](QWidget* modal) {
                                if (modal) title = modal->windowTitle();
                            });
        EXPECT_EQ(title, u"印刷"_s);
    }
}

TEST_F(PrintCommandsTest, SavesThePdfAndThePictureOfTheWindowsCharts) {
    EXPECT_TRUE(save(u"PDFに保存"_s, path(u"charts.pdf"_s)).isEmpty());
    EXPECT_EQ(pdfPages(path(u"charts.pdf"_s)), 1);
    EXPECT_TRUE(pdfText(path(u"charts.pdf"_s)).contains(u"山田花子"_s));
    EXPECT_TRUE(save(u"画像として保存"_s, path(u"charts.png"_s)).isEmpty());
    EXPECT_EQ(QImage(path(u"charts.png"_s)).width(), 1190);

    const QString blocker = path(u"plain-file"_s);
    QFile(blocker).open(QIODevice::WriteOnly);
    EXPECT_EQ(save(u"PDFに保存"_s, blocker + u"/charts.pdf"_s), QStringList{u"ファイルの保存に失敗しました。"_s});
    EXPECT_FALSE(QFileInfo::exists(blocker + u"/charts.pdf"_s));
}

// Every save of the window's rows proposes the chart file's name, each with its own extension.
TEST_F(PrintCommandsTest, EverySaveProposesTheChartFileNameWithItsOwnExtension) {
    window.edit(resources::RowControls[1].name)->setText(u"ジョン"_s);
    const auto proposed = [](const std::function<void()>& command) {
        QString name;
        platform::FileDialog::answerWith([&name](QFileDialog& dialog) {
            name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            return QString();  // cancelled
        });
        command();
        platform::FileDialog::answerWith({});
        return name;
    };
    EXPECT_EQ(proposed([&] { window.SaveChartFile(false); }), u"山田花子-ジョン.csv"_s);
    struct Case {
        QString command;
        QString proposed;
    };
    const Case cases[] = {{u"PDFに保存"_s, u"山田花子-ジョン.pdf"_s}, {u"画像として保存"_s, u"山田花子-ジョン.png"_s}};
    for (const Case& c : cases) EXPECT_EQ(proposed([&] { command(c.command)->trigger(); }), c.proposed);
}

// The paper chosen in 設定… is the PDF's and the print dialog's; A4 until one is chosen.
// The print dialog of the window's charts has a page 根拠 with the box that adds the explanations
// after the charts (what the box prints is PrintTest.ExplanationsFollowTheChartsWhenAsked's).
TEST_F(PrintCommandsTest, ThePrintDialogOffersTheExplanations) {
    QString title;
    QString box;
    testing::whileModal([&] { command(u"印刷(&P)"_s)->trigger(); },
                        [&](QWidget* modal) {
                            auto* dialog = qobject_cast<QPrintDialog*>(modal);
                            if (!dialog) return;
                            if (auto* page = dialog->findChild<QWidget*>(u"explanationPage"_s)) {
                                title = page->windowTitle();
                                if (auto* check = page->findChild<QAbstractButton*>()) box = check->text();
                            }
                            dialog->reject();
                        });
    EXPECT_EQ(title, u"根拠"_s);
    EXPECT_EQ(box, u"命式の根拠を添える(&E)"_s);
}

TEST_F(PrintCommandsTest, ThePaperChosenInTheSettingsIsUsedForPdfAndPrinting) {
    EXPECT_EQ(print::loadPaper(), print::Paper::A4);
    const auto choosePaper = [&](print::Paper paper) {
        CSettingsDlg settings(&window);
        EXPECT_EQ(settings.paperList()->count(), 2);
        settings.paperList()->setCurrentIndex(static_cast<int>(paper));
        settings.accept();
    };
    choosePaper(print::Paper::B5);
    EXPECT_EQ(print::loadPaper(), print::Paper::B5);
    EXPECT_EQ(loadChartSettings(), ChartSettings{});  // the other settings as they were
    EXPECT_TRUE(save(u"PDFに保存"_s, path(u"b5.pdf"_s)).isEmpty());
    EXPECT_NEAR(pdfPageSize(path(u"b5.pdf"_s)).width(), 515.9, 1.0);
    EXPECT_NEAR(pdfPageSize(path(u"b5.pdf"_s)).height(), 728.5, 1.0);
    QPageSize::PageSizeId shown = QPageSize::Custom;
    testing::whileModal([&] { command(u"印刷(&P)"_s)->trigger(); },
                        [&](QWidget* modal) {
                            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                                shown = dialog->printer()->pageLayout().pageSize().id();
                                dialog->reject();
                            }
                        });
    EXPECT_EQ(shown, QPageSize::JisB5);

    choosePaper(print::Paper::A4);
    EXPECT_TRUE(save(u"PDFに保存"_s, path(u"a4.pdf"_s)).isEmpty());
    EXPECT_NEAR(pdfPageSize(path(u"a4.pdf"_s)).width(), 595.3, 1.0);
}

// Every reading dialog prints itself from its right-click menu: the charts and its own sheet.
TEST_F(PrintTest, ReadingDialogsPrintTheirReading) {
    for (const int reading : {1, 7, 10}) {  // 運勢, 未来, 大運
        SCOPED_TRACE(reading);
        const auto dialog = createReadingDialog(nullptr, sampleRows(reading));
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        QAction* pdf = nullptr;
        for (QAction* action : dialog->actions()) {
            texts << action->text();
            if (action->text().startsWith(u"PDFに保存"_s)) pdf = action;
        }
        EXPECT_EQ(texts, (QStringList{u"印刷(&P)...\tCtrl+P"_s, u"印刷プレビュー(&R)..."_s, u"PDFに保存(&D)..."_s,
                                      u"画像として保存(&I)..."_s}));
        EXPECT_EQ(dialog->actions().value(0)->shortcuts().value(1), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
        ASSERT_TRUE(pdf);
        const QString file = path(u"reading%1.pdf"_s.arg(reading));
        platform::FileDialog::answerWith([&](QFileDialog&) { return file; });
        testing::whileModal([&] { dialog->DoModal(); }, [&](QWidget*) { pdf->trigger(); });
        platform::FileDialog::answerWith({});
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(drawn(Readings[static_cast<std::size_t>(reading)].title)));
        EXPECT_TRUE(text.contains(u"鈴木一郎"_s));
        if (reading == 7) {
            EXPECT_TRUE(text.contains(u"2025年"_s));  // the start year of the program's clock
            EXPECT_TRUE(text.contains(u"2030年"_s));
        }
    }
}

// kazane --pdf as a user runs it, with a display that cannot be reached.
// 根拠 after the charts when asked, in the rows' order and before the reading; not otherwise.
// 山田花子 1974-07-30: 甲寅 (1974 − 1984 = −10, the 51st of the cycle); 鈴木一郎 1990-02-04 11:00-12:59:
// 庚午, the 7th, after 立春 (11:14) by the day rule.
TEST_F(PrintTest, ExplanationsFollowTheChartsWhenAsked) {
    print::PrintJob job = sampleJob(1, true);
    for (std::size_t row = 0; row < 2; ++row)
        job.explanations[row] = explainRowChart(job.rows.inputs[row], job.rows.settings, true).explanation;
    const QString file = path(u"explained.pdf"_s);
    ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
    EXPECT_FALSE(pdfText(file).contains(u"命式の根拠"_s));
    job.explain = true;
    ASSERT_TRUE(print::writePdf(file, job, print::Paper::A4));
    const QString text = pdfText(file);
    const qsizetype upper = text.indexOf(u"→1974年の干支甲寅（60干支の51番目）"_s);
    const qsizetype lower = text.indexOf(u"→1990年の干支庚午（60干支の7番目）"_s);
    const qsizetype reading = text.lastIndexOf(u"運勢"_s);
    EXPECT_GT(upper, text.indexOf(u"命式の根拠"_s));
    EXPECT_GT(lower, upper);
    EXPECT_GT(reading, lower);
    EXPECT_TRUE(text.contains(u"【時柱】時間帯11:00～12:59の午の刻"_s));
    EXPECT_TRUE(text.contains(u"【空亡】"_s));
}

TEST_F(PrintTest, KazanePdfWritesTheChartsOfAChartFile) {
    const QString pair = path(u"pair.csv"_s);
    const QString single = path(u"single.csv"_s);
    QFile pairFile(pair);
    ASSERT_TRUE(pairFile.open(QIODevice::WriteOnly));
    pairFile.write(SamplePair);
    pairFile.close();
    QFile singleFile(single);
    ASSERT_TRUE(singleFile.open(QIODevice::WriteOnly));
    singleFile.write(SamplePair.left(SamplePair.indexOf('\n') + 1));
    singleFile.close();

    const auto kazane = [&](const QStringList& arguments, QString* errors = nullptr) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.insert(u"DISPLAY"_s, u":97"_s);
        environment.remove(u"WAYLAND_DISPLAY"_s);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KAZANE_BINARY), arguments);
        process.waitForFinished(60000);
        if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };

    const QString out = path(u"out.pdf"_s);
    ASSERT_EQ(kazane({u"--pdf"_s, out, pair, u"--reading=love"_s}), 0);
    QString text = pdfText(out);
    EXPECT_TRUE(text.contains(u"鈴木一郎"_s));
    EXPECT_TRUE(text.contains(u"恋愛"_s));
    EXPECT_TRUE(text.contains(u"P.135"_s));
    EXPECT_EQ(pdfPageSize(out).width() < 600, true);

    ASSERT_EQ(kazane({u"--pdf"_s, out, single, u"--classical"_s, u"--paper=B5"_s}), 0);
    text = pdfText(out);
    EXPECT_TRUE(text.contains(u"山田花子"_s));
    EXPECT_FALSE(text.contains(u"下段"_s));
    EXPECT_TRUE(text.contains(u"通変星"_s));
    EXPECT_NEAR(pdfPageSize(out).width(), 515.9, 1.0);

    // The file's details under the settings of 設定…, and the paper chosen there.
    const QString detailed = path(u"detailed.csv"_s);
    QFile detailedFile(detailed);
    ASSERT_TRUE(detailedFile.open(QIODevice::WriteOnly));
    detailedFile.write(DetailedPair);
    detailedFile.close();
    ASSERT_TRUE(saveChartSettings({TermRule::Time, DayChange::Midnight, SolarTime::None}));
    ASSERT_TRUE(print::savePaper(print::Paper::B5));
    const int status = kazane({u"--pdf"_s, out, detailed});
    ASSERT_TRUE(saveChartSettings({}));
    ASSERT_TRUE(print::savePaper(print::Paper::A4));
    ASSERT_EQ(status, 0);
    text = pdfText(out);
    for (const QString& expected :
         {u"午前7時～午前9時08:10"_s, u"西経74.01°"_s, u"月と年の変わり目：節入り時刻で判定"_s,
          u"※立春（2月4日17:28）の日の生まれです。節入り日で判定すると甲辰年丙寅月"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_NEAR(pdfPageSize(out).width(), 515.9, 1.0);

    // --explain: the explanations after the charts (鈴木一郎, 1990-02-04 at 11:00-12:59: after 立春
    // 11:14 by the day rule, so 1990's 庚午).
    ASSERT_EQ(kazane({u"--pdf"_s, out, pair, u"--classical"_s, u"--explain"_s}), 0);
    text = pdfText(out);
    EXPECT_TRUE(text.contains(u"命式の根拠【年柱】立春1990-02-0411:14（日本標準時）"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"→1990年の干支庚午（60干支の7番目）"_s));

    QString errors;
    const QString never = path(u"never.pdf"_s);
    // The luck reading: the pair has no sex, so its page asks for it under each name.
    ASSERT_EQ(kazane({u"--pdf"_s, out, pair, u"--reading=luck"_s}, &errors), 0) << errors.toStdString();
    text = pdfText(out);
    EXPECT_TRUE(text.contains(u"鈴木一郎"_s));
    EXPECT_TRUE(text.contains(u"性別"_s));
    // The full chart: every hidden stem (stem, god, days, ○ on the grid's) and every relation of the
    // pair, and the pictures' own words. 山田花子 1974-07-30: 甲寅 辛未 壬申 (day stem 壬); 寅 hides
    // 戊丙甲, 未 丁乙己, 申 己戊壬庚; 寅申 is a 冲 and a 刑. 鈴木一郎 1990-02-04 午の刻, on the 立春's
    // day: 庚午 戊寅 庚子 壬午 (day stem 庚; 2000-01-01 is 戊午, 3618 days later, so this day is 庚子;
    // 庚 days start the hours at 丙子, the 午 hour is 壬午); 午 hides 丙己丁, 寅 戊丙甲 (戊 on the
    // 節's day), 子 壬癸; 午寅 半会 twice, 午子 冲 twice, 午午 自刑. The day stems 壬 and 庚 and the
    // branches 申 and 子 make nothing, but 申子 is a 半会 through 子's centre.
    ASSERT_EQ(kazane({u"--pdf"_s, out, pair, u"--reading=detail"_s, u"--classical"_s}, &errors), 0)
        << errors.toStdString();
    text = pdfText(out);
    for (const char16_t* expected : {
             u"戊偏官0～7日",
             u"丙偏財8～14日",
             u"甲食神15日～○",
             u"丁正財0～9日",
             u"乙傷官10～12日",
             u"己正官13日～○",
             u"己正官0～7日",
             u"戊偏官8～10日",
             u"壬比肩11～13日",
             u"庚偏印14日～○",
             u"年柱と日柱：寅と申の冲",
             u"年柱と日柱：寅と申の刑",
             u"丙偏官0～10日○",
             u"己印綬11～19日",
             u"丁正官20日～",
             u"戊偏印0～7日○",
             u"丙偏官8～14日",
             u"甲偏財15日～",
             u"壬食神0～10日",
             u"癸傷官11日～○",
             u"丁正官20日～○",
             u"年柱と月柱：午と寅の半会",
             u"月柱と時柱：寅と午の半会",
             u"年柱と日柱：午と子の冲",
             u"日柱と時柱：子と午の冲",
             u"年柱と時柱：午と午の自刑",
             u"日干同士：壬と庚関係なし",
             u"日支同士：申と子半会",
             u"円：相生星：相剋",  // the pentagon's legend
         })
        EXPECT_TRUE(text.contains(QString::fromUtf16(expected))) << QString::fromUtf16(expected).toStdString();

    EXPECT_EQ(kazane({u"--pdf"_s, never, pair, u"--reading=tarot"_s}, &errors), 2);
    EXPECT_EQ(kazane({u"--pdf"_s, never, path(u"missing.csv"_s)}, &errors), 1);
    // A file that is not there is named as missing (in English under the tests' LANG=C.UTF-8).
    EXPECT_TRUE(errors.contains(u"missing.csv: no such file"_s)) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(never));
}

// Every PDF and picture is saved by the chart file's rule: a file with two names is written in
// place (both see the new pages) and keeps its permissions; a FIFO, a device node and a folder
// are never written nor replaced. The nodes are made in the test's own folder.
TEST_F(PrintTest, PdfAndPictureFollowTheSaveRuleOfEveryFile) {
    const std::string linked = path(u"linked.pdf"_s).toStdString(), other = path(u"other-name.pdf"_s).toStdString();
    QFile old(QString::fromStdString(linked));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_EQ(::link(linked.c_str(), other.c_str()), 0);
    ASSERT_EQ(::chmod(linked.c_str(), 0640), 0);
    ASSERT_TRUE(print::writePdf(QString::fromStdString(linked), sampleJob(-1), print::Paper::A4));
    struct stat first {
    }, second{};
    ASSERT_EQ(::stat(linked.c_str(), &first), 0);
    ASSERT_EQ(::stat(other.c_str(), &second), 0);
    EXPECT_EQ(first.st_ino, second.st_ino);
    EXPECT_EQ(first.st_mode & 07777, 0640u);
    QFile written(QString::fromStdString(other));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");

    const std::string fifo = path(u"pipe"_s).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::vector<std::pair<std::string, mode_t>> nodes = {{fifo, S_IFIFO}, {scratch.path().toStdString(), S_IFDIR}};
    if (::geteuid() == 0) {  // only root makes a device node: a null device, in this folder
        const std::string device = path(u"null-device"_s).toStdString();
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
        nodes.emplace_back(device, S_IFCHR);
    }
    for (const auto& [node, kind] : nodes) {
        EXPECT_FALSE(print::writePdf(QString::fromStdString(node), sampleJob(-1), print::Paper::A4)) << node;
        EXPECT_FALSE(print::writeImage(QString::fromStdString(node), sampleJob(-1))) << node;
        struct stat after {};
        ASSERT_EQ(::lstat(node.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, kind) << node;
    }
}

// `kazane --pdf` writes none of its inputs (the chart file by any of its names), refuses a FIFO
// as its output, and a settings file that is a FIFO makes it wait for nothing. Another user's
// file in a folder everyone may write in stays as it was when an unprivileged user names it.
TEST_F(PrintTest, KazanePdfKeepsItsInputsAndWritesRegularFilesOnly) {
    const QString chart = path(u"chart.csv"_s);
    QFile chartFile(chart);
    ASSERT_TRUE(chartFile.open(QIODevice::WriteOnly));
    chartFile.write(SamplePair);
    chartFile.close();
    const QString config = path(u"config"_s);
    ASSERT_TRUE(QDir().mkpath(config + u"/Hoshiro Applications"_s));
    const auto kazane = [&](const QStringList& arguments, bool unprivileged = false, const QString& home = {},
                            const QString& program = QStringLiteral(KAZANE_BINARY)) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, config);
        if (!home.isEmpty()) {
            environment.insert(u"HOME"_s, home);
            environment.insert(u"XDG_CONFIG_HOME"_s, home);
        }
        process.setProcessEnvironment(environment);
        if (unprivileged)
            process.setChildProcessModifier([] {
                if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                    ::_exit(100);
            });
        process.start(program, arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return -2;  // still waiting after a minute
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    const QString hardLink = path(u"chart-link.csv"_s);
    ASSERT_EQ(::link(chart.toStdString().c_str(), hardLink.toStdString().c_str()), 0);
    for (const QString& out : {chart, hardLink}) {
        EXPECT_EQ(kazane({u"--pdf"_s, out, chart}), 1) << out.toStdString();
        ASSERT_TRUE(chartFile.open(QIODevice::ReadOnly));
        EXPECT_TRUE(chartFile.readAll() == SamplePair);
        chartFile.close();
    }
    const std::string fifo = path(u"out-pipe.pdf"_s).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(kazane({u"--pdf"_s, QString::fromStdString(fifo), chart}), 1);
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    const std::string settings = (config + u"/Hoshiro Applications/Kazane.conf"_s).toStdString();
    ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);
    EXPECT_EQ(kazane({u"--pdf"_s, path(u"out.pdf"_s), chart}), 0);
    EXPECT_TRUE(QFileInfo(path(u"out.pdf"_s)).size() > 1000);

    if (::geteuid() != 0) return;  // the case below needs a file of another user
    char shared[] = "/tmp/kazane-shared-XXXXXX";
    ASSERT_NE(::mkdtemp(shared), nullptr);
    ASSERT_EQ(::chmod(shared, 01777), 0);
    const QString folder = QString::fromLocal8Bit(shared);
    const QString theirs = folder + u"/theirs.pdf"_s, readable = folder + u"/chart.csv"_s;
    ASSERT_TRUE(QFile::copy(chart, readable));
    QFile their(theirs);
    ASSERT_TRUE(their.open(QIODevice::WriteOnly));
    their.write("root's");
    their.close();
    ASSERT_EQ(::chmod(theirs.toStdString().c_str(), 0644), 0);
    ASSERT_EQ(::chmod(readable.toStdString().c_str(), 0644), 0);
    // The other user runs a copy in the shared folder: the build tree may be closed to them (a
    // checkout in a private temporary folder).
    const QString program = folder + u"/kazane"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAZANE_BINARY), program));
    ASSERT_EQ(::chmod(program.toStdString().c_str(), 0755), 0);
    EXPECT_EQ(kazane({u"--pdf"_s, theirs, readable}, true, folder, program), 1);
    ASSERT_TRUE(their.open(QIODevice::ReadOnly));
    EXPECT_TRUE(their.readAll() == "root's");
    ASSERT_EQ(::stat(theirs.toStdString().c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    QDir(folder).removeRecursively();
}

}  // namespace
}  // namespace kazane
