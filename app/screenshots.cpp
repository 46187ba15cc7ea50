// SPDX-License-Identifier: GPL-3.0-or-later
// The sample pair: 山田 花子, 2000-01-01 午前11時～午後1時 (upper) and 佐藤 一郎,
// 1974-07-30, hour unknown (lower): the main window, its menu, the about box, the settings, every reading
// in both notations and in upper-only mode (the luck reading also asking for the sex, the full chart
// each of its pages), the save dialog
// with its replace question, the upper row with birth details and a notice, and the person book with
// its edit dialog, 万年暦 and 流派比較.
#include "app/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include "book/person_book.h"
#include "chartfile/csv_file.h"
#include "mainwindow/about_dlg.h"
#include "mainwindow/almanac_window.h"
#include "mainwindow/birth_details_dlg.h"
#include "mainwindow/book_window.h"
#include "mainwindow/comparison_window.h"
#include "mainwindow/kazane_dlg.h"
#include "mainwindow/person_dlg.h"
#include "mainwindow/person_table.h"
#include "mainwindow/settings_dlg.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "print/almanac_print.h"
#include "readings/catalogue.h"
#include "readings/dialogs/full_chart_dlg.h"
#include "readings/dialogs/open_reading.h"
#include "readings/today.h"
#include "resources/main_window_template.h"

namespace kazane {

bool ScreenshotWriter::save(const QString& name, QWidget& widget) {
    if (!widget.isVisible()) widget.show();
    QApplication::processEvents();
    const QString path = QDir(directory_).filePath(name + QStringLiteral(".png"));
    const bool saved = widget.grab().save(path);
    // The picture holds the client area only, so the caption is printed beside its name.
    QTextStream out(stdout);
    out << (saved ? "wrote " : "FAILED ") << path;
    if (!widget.windowTitle().isEmpty()) out << "  [" << widget.windowTitle() << ']';
    out << '\n';
    saved ? ++written_ : ++failed_;
    return saved;
}

bool ScreenshotWriter::saveImage(const QString& name, const QImage& image) {
    const QString path = QDir(directory_).filePath(name + QStringLiteral(".png"));
    const bool saved = image.save(path);
    QTextStream(stdout) << (saved ? "wrote " : "FAILED ") << path << '\n';
    saved ? ++written_ : ++failed_;
    return saved;
}

namespace {

struct SampleRow {
    const char16_t* name;
    CivilDate date;
    bool japanese;  // the year entered in its Japanese era
    int hourIndex;
};
constexpr SampleRow SamplePair[2] = {
    {u"山田 花子", {2000, 1, 1}, false, 7},  // 2000-01-01, 午前11時～午後1時
    {u"佐藤 一郎", {1974, 7, 30}, true, 0},  // 昭和49 (1974)-07-30, 不明
};

void enterSamplePair(CKazaneDlg& window) {
    for (std::size_t row = 0; row < 2; ++row) {
        BirthInput& input = window.rows().inputs[row];
        const SampleRow& sample = SamplePair[row];
        input = {sample.name, withDate(Birth{}, sample.date, sample.japanese), {}};
        input.birth.hourIndex = sample.hourIndex;
        window.fillYearList(static_cast<int>(row));
        window.fillDayList(static_cast<int>(row));
    }
    window.UpdateData(false);
}

void saveReading(ScreenshotWriter& writer, const QString& name, CKazaneDlg& window, const ChartRows& rows) {
    const std::unique_ptr<platform::Dialog> dialog = createReadingDialog(&window, rows);
    // The full chart fits the screen it opens on: here, as on a laptop's 1366×768 screen with a
    // panel, whatever the offscreen screen's size.
    if (auto* detail = dynamic_cast<CFullChartDlg*>(dialog.get())) {
        detail->show();
        detail->fitToScreen(QRect(0, 0, 1366, 768 - 40));
    }
    writer.save(name, *dialog);
    // A reading of several pages (the full chart's persons and pair): each further page too,
    // as NAME-page2, NAME-page3.
    if (auto* pages = dialog->findChild<QTabWidget*>(QStringLiteral("detailTabs")))
        for (int page = 1; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            writer.save(name + QStringLiteral("-page%1").arg(page + 1), *dialog);
        }
    dialog->close();
}

// "reading-personality", "reading-topic-marriage" …
QString pictureName(const ReadingEntry& reading) {
    const QString name = QString::fromLatin1(reading.name.data(), static_cast<qsizetype>(reading.name.size()));
    return (reading.topic >= 0 ? QStringLiteral("reading-topic-") : QStringLiteral("reading-")) + name;
}

// Every reading of the computed sample pair: default notation, classical notation, upper only.
void saveReadings(ScreenshotWriter& writer, CKazaneDlg& window) {
    for (int index = 0; index < ReadingCount; ++index) {
        ChartRows rows = window.rows();
        rows.readingIndex = index;
        const QString name = pictureName(Readings[static_cast<std::size_t>(index)]);
        if (Readings[static_cast<std::size_t>(index)].dialog == ReadingDialogKind::Luck) {
            // The sample pair has no sex: the reading asks for it, then shows 花子 and 一郎.
            saveReading(writer, name + QStringLiteral("-asks-sex"), window, rows);
            rows.inputs[0].birth.details.sex = 1;
            rows.inputs[1].birth.details.sex = 0;
        }
        saveReading(writer, name, window, rows);
        rows.stemNotation = true;
        saveReading(writer, name + QStringLiteral("-classical"), window, rows);
        rows.stemNotation = false;
        rows.upperOnly = true;
        saveReading(writer, name + QStringLiteral("-upper-only"), window, rows);
    }
}

// The save dialog in a folder holding the sample pair's chart file, dated by the program's
// clock, and the question it asks before replacing that file.
void saveFileDialogs(ScreenshotWriter& writer, CKazaneDlg& window) {
    QTemporaryDir folder;
    const QString chart = folder.filePath(QStringLiteral("山田 花子-佐藤 一郎.csv"));
    CCsvFile(&window.rows()).WriteChart(chart.toStdString());
    const CivilDate day = today();
    QFile written(chart);
    if (written.open(QIODevice::Append))  // a file's time is set through an open file
        written.setFileTime(QDateTime(QDate(day.year, day.month, day.day), QTime(9, 30)),
                            QFileDevice::FileModificationTime);
    written.close();

    int asked = 0;
    platform::FileDialog::answerWith([&](QFileDialog& dialog) {
        if (asked++ > 0) return QString();
        dialog.setDirectory(folder.path());
        dialog.show();
        QDeadlineTimer listing(2000);
        while (!listing.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
        writer.save(QStringLiteral("file-save"), dialog);
        return chart;
    });
    platform::answerMessageBoxesWith([&](QMessageBox& box) {
        writer.save(QStringLiteral("file-replace-question"), box);
        return QMessageBox::No;
    });
    window.SaveChartFile(false);
    platform::FileDialog::answerWith({});
    platform::answerMessageBoxesWith({});
}

// The upper row born on 立春's day, 2024-02-04 at 08:15, with a sex and a birthplace, the lower
// one in the summer time of 1950 with only a period: the details dialog, the summary on the
// row, the notices under the charts and in a reading.
void saveDetails(ScreenshotWriter& writer, CKazaneDlg& window) {
    BirthInput& upper = window.rows().inputs[0];
    upper.birth = withDate(upper.birth, {2024, 2, 4}, true);  // 令和6
    BirthInput& lower = window.rows().inputs[1];
    lower.birth = withDate(lower.birth, {1950, 7, 15}, true);  // 昭和25
    lower.birth.hourIndex = 7;
    for (int row = 0; row < 2; ++row) {
        window.fillYearList(row);
        window.fillDayList(row);
    }
    window.UpdateData(false);
    BirthDetails details;
    details.clockMinute = 8 * 60 + 15;
    details.sex = 1;
    details.prefecture = 0;  // 北海道
    CBirthDetailsDlg dialog(&window, details, 2024, 2, 4);
    writer.save(QStringLiteral("details"), dialog);
    dialog.accept();
    upper.birth.details = dialog.details();
    upper.birth.hourIndex = hourIndexOfMinute(upper.birth.details.clockMinute);
    window.UpdateData(false);
    window.button(resources::IdcCompute)->click();
    writer.save(QStringLiteral("main-details"), window);
    ChartRows rows = window.rows();
    for (int index = 0; index < ReadingCount; ++index) {
        const ReadingEntry& reading = Readings[static_cast<std::size_t>(index)];
        if (reading.dialog != ReadingDialogKind::Personality && reading.dialog != ReadingDialogKind::Future &&
            reading.dialog != ReadingDialogKind::Luck)
            continue;
        rows.readingIndex = index;
        saveReading(writer, pictureName(reading) + QStringLiteral("-notice"), window, rows);
    }
}

// 名簿 over a book of a few persons in a folder of its own (never the user's book), the upper
// row registered from the window and the second person chosen; then its edit dialog.
void savePersonBook(ScreenshotWriter& writer, CKazaneDlg& window) {
    QTemporaryDir data;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    {
        PersonBook::Opened opened = PersonBook::open(defaultBookPath());
        if (!opened.book) return;
        struct Sample {
            std::u16string_view name, furigana, group, memo;
            CivilDate date;  // entered in its Japanese era
            int hour, clock, sex;
        };
        constexpr Sample Samples[] = {
            {u"佐藤 一郎", u"さとう いちろう", u"お客様", u"山田様のご紹介", {1974, 7, 30}, 0, -1, 0},
            {u"鈴木 美咲", u"すずき みさき", u"友人", u"", {1996, 3, 3}, 8, 13 * 60 + 40, 1},
            {u"田中 健太",
             u"たなか けんた",
             u"お客様",
             u"転職の相談（2024年）\n再鑑定の予定",
             {1985, 11, 23},
             11,
             -1,
             0},
            {u"高橋 恵子", u"たかはし けいこ", u"家族", u"", {1948, 5, 6}, 3, 3 * 60 + 15, 1},
            {u"伊藤 翔", u"いとう しょう", u"", u"", {2020, 8, 9}, 0, -1, 0},
        };
        for (const Sample& sample : Samples) {
            Person person;
            person.input = {std::u16string(sample.name), withDate(Birth{}, sample.date, true), {}};
            person.input.birth.hourIndex = sample.hour;
            person.input.birth.details.clockMinute = sample.clock;
            person.input.birth.details.sex = sample.sex;
            person.furigana = sample.furigana;
            person.group = sample.group;
            person.memo = sample.memo;
            opened.book->add(person);
        }
    }
    window.showPersonBook();
    if (CBookWindow* book = window.personBookWindow()) {
        book->registerRow(0);
        book->table()->setCurrentIndex(book->model()->index(1, 0));
        writer.save(QStringLiteral("person-book"), *book);
        {  // gone before the window that owns it
            QStringList groups = {QStringLiteral("お客様"), QStringLiteral("友人"), QStringLiteral("家族")};
            CPersonDlg edit(book, *book->model()->personAt(1), groups);
            writer.save(QStringLiteral("person-book-edit"), edit);
        }
        book->close();
        QApplication::processEvents();
    }
    if (previous.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);
}

// 万年暦 for this month of the program's clock, without and with the upper row's 日運, in both
// notations; the search from pillars with the dates found; the printed page.
void saveAlmanac(ScreenshotWriter& writer, CKazaneDlg& window) {
    window.showAlmanac();
    CAlmanacWindow* almanac = window.almanacWindow();
    if (!almanac) return;
    for (const bool classical : {false, true}) {
        if (window.rows().stemNotation != classical) window.checkBox(resources::IdcStemNotation)->click();
        const QString suffix = classical ? QStringLiteral("-classical") : QString();
        almanac->luckChooser()->setCurrentIndex(2);
        writer.save(QStringLiteral("almanac") + suffix, *almanac);
        almanac->luckChooser()->setCurrentIndex(0);
        writer.save(QStringLiteral("almanac-luck") + suffix, *almanac);
    }
    almanac->showSearch();
    if (CPillarSearchDlg* search = almanac->searchDialog()) {
        search->firstYearBox()->setValue(1900);
        search->lastYearBox()->setValue(2100);
        search->search();
        writer.save(QStringLiteral("almanac-search"), *search);
        search->close();
    }
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    print::paintAlmanacPage(page, almanac->sheet());
    writer.saveImage(QStringLiteral("almanac-print"), page);
    almanac->close();
    window.checkBox(resources::IdcStemNotation)->click();
}

// The 根拠 window of the upper chart's 月柱 基本欄, as a click on it opens it, in both notations: it
// follows the notation's change. It is shown at its own size, as on a screen with room beside the
// chart (the offscreen screen has none, and the window is narrowed there).
void saveExplanations(ScreenshotWriter& writer, CKazaneDlg& window) {
    window.showCellExplanation(resources::cellId(0, resources::BasicColumn, 1));
    if (CExplanationWindow* explanation = window.explanationWindow()) {
        explanation->resize(explanation->sizeHint());
        writer.save(QStringLiteral("explanation"), *explanation);
        window.checkBox(resources::IdcStemNotation)->click();
        writer.save(QStringLiteral("explanation-classical"), *explanation);
        window.checkBox(resources::IdcStemNotation)->click();
        explanation->close();
    }
}

// 流派比較 of a birth on the day of 立春 at 23:30, with a birthplace and a sex, in both notations:
// nine charts side by side. The upper row holds that birth for the picture only.
void saveComparison(ScreenshotWriter& writer, CKazaneDlg& window) {
    const BirthInput sample = window.rows().inputs[0];
    Birth birth = withDate(Birth{}, {2025, 2, 3}, false);
    birth.details.clockMinute = 23 * 60 + 30;
    birth.hourIndex = hourIndexOfMinute(birth.details.clockMinute);
    birth.details.prefecture = findPrefecture(u"長崎県");
    birth.details.sex = 0;
    window.loadRow(0, {sample.name, birth, {}}, 0);
    window.showComparison(0);
    if (CComparisonWindow* comparison = window.comparisonWindow()) {
        writer.save(QStringLiteral("comparison"), *comparison);
        window.checkBox(resources::IdcStemNotation)->click();
        writer.save(QStringLiteral("comparison-classical"), *comparison);
        window.checkBox(resources::IdcStemNotation)->click();
        comparison->close();
    }
    window.loadRow(0, sample, 0);
}

}  // namespace

int writeScreenshots(const QString& directory) {
    QDir().mkpath(directory);
    ScreenshotWriter writer(directory);

    CKazaneDlg window;
    writer.save(QStringLiteral("main-empty"), window);
    enterSamplePair(window);
    writer.save(QStringLiteral("main-entered"), window);
    window.button(resources::IdcCompute)->click();
    writer.save(QStringLiteral("main-charts"), window);
    window.checkBox(resources::IdcStemNotation)->click();
    writer.save(QStringLiteral("main-classical"), window);
    window.checkBox(resources::IdcStemNotation)->click();
    window.checkBox(resources::IdcUpperOnly)->click();
    writer.save(QStringLiteral("main-upper-only"), window);
    window.checkBox(resources::IdcUpperOnly)->click();

    saveReadings(writer, window);
    saveExplanations(writer, window);

    window.button(resources::IdcWindowMenu)->click();  // the window menu drops from its button
    writer.save(QStringLiteral("window-menu"), *window.windowMenu());
    window.windowMenu()->close();

    CAboutDlg about(&window);
    writer.save(QStringLiteral("about-box"), about);
    about.close();
    CSettingsDlg settings(&window);
    writer.save(QStringLiteral("settings"), settings);

    saveFileDialogs(writer, window);
    saveDetails(writer, window);
    savePersonBook(writer, window);
    saveAlmanac(writer, window);
    saveComparison(writer, window);

    return writer.failed() == 0 && writer.written() > 0 ? 0 : 1;
}

}  // namespace kazane
