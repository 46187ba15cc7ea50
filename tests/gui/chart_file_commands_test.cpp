// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save commands driven as a user drives them: the real Qt file dialog answered
// with a path and the message boxes read and closed through the program's seams, the keyboard
// shortcuts pressed in the controls, and the rows read back from the main window's lists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <ostream>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "engine/chart.h"
#include "gui_test_support.h"
#include "mainwindow/chart_file_commands.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "resources/main_window_template.h"

using namespace Qt::StringLiterals;

// Failed comparisons show the texts, not their bytes.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kazane {
namespace {

using resources::RowControls;
using testing::choose;
using testing::labelText;

constexpr int Upper = 0;
constexpr int Lower = 1;

QString recentFile() {
    return QSettings(u"Hoshiro Applications"_s, u"Kazane"_s).value(u"Misc/recentFile"_s).toString();
}

// What one command showed: its file dialog as it opened, and the message boxes after it.
struct CommandRun {
    bool dialogShown = false;
    QString title;
    QString folder;
    QString proposedName;
    QStringList filters;
    QString defaultSuffix;
    bool saving = false;
    bool overwriteAsked = false;
    bool pathRefused = false;  // the dialog would not take the typed path
    QStringList messages;
};

// The name in the file-name box: what the dialog would take if Save were pressed at once.
QString proposedName(const QFileDialog& dialog) {
    const QString selected = dialog.selectedFiles().value(0);
    return selected.isEmpty() || QFileInfo(selected).isDir() ? QString() : QFileInfo(selected).fileName();
}

// Runs `command`; its file dialog is answered with `typedPath` (as if typed into the file-name
// box and taken with Open or Save) or cancelled when that is empty, through the program's seams.
// The question before replacing a file is answered yes, every other message box is read and
// closed with OK.
CommandRun run(const std::function<void()>& command, const QString& typedPath = {}) {
    CommandRun seen;
    platform::FileDialog::answerWith([&](QFileDialog& dialog) {
        if (seen.dialogShown) {  // asked again: the dialog stayed open on the typed path
            seen.pathRefused = true;
            return QString();
        }
        seen.dialogShown = true;
        seen.title = dialog.windowTitle();
        seen.folder = dialog.directory().absolutePath();
        seen.proposedName = proposedName(dialog);
        seen.filters = dialog.nameFilters();
        seen.defaultSuffix = dialog.defaultSuffix();
        seen.saving = dialog.acceptMode() == QFileDialog::AcceptSave;
        return typedPath;
    });
    platform::answerMessageBoxesWith([&](QMessageBox& box) {
        if (box.button(QMessageBox::Yes)) {
            seen.overwriteAsked = true;
            return QMessageBox::Yes;
        }
        seen.messages << box.text();
        return QMessageBox::Ok;
    });
    command();
    platform::FileDialog::answerWith({});
    platform::answerMessageBoxesWith({});
    return seen;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ChartFileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings(u"Hoshiro Applications"_s, u"Kazane"_s).clear();
        ASSERT_TRUE(scratch.isValid());
        window.show();
    }

    QComboBox* combo(int id) const { return window.comboBox(id); }
    QString path(const QString& name) const { return scratch.filePath(name); }

    void enter(int row, const QString& name, const QString& era, const QString& year, const QString& month,
               const QString& day) {
        const auto& ids = RowControls[row];
        window.edit(ids.name)->setText(name);
        choose(combo(ids.era), era);
        choose(combo(ids.year), year);
        choose(combo(ids.month), month);
        choose(combo(ids.day), day);
    }
    // name, era, year, month, day and hour as the row's controls show them
    QStringList rowShows(int row) const {
        const auto& ids = RowControls[row];
        return {window.edit(ids.name)->text(),   combo(ids.era)->currentText(), combo(ids.year)->currentText(),
                combo(ids.month)->currentText(), combo(ids.day)->currentText(), combo(ids.hour)->currentText()};
    }
    QString dayShown(int row) const { return combo(RowControls[row].day)->currentText(); }
    int daysOffered(int row) const { return combo(RowControls[row].day)->count(); }
    void setUpperOnly(bool on) {
        if (window.checkBox(resources::IdcUpperOnly)->isChecked() != on)
            window.checkBox(resources::IdcUpperOnly)->click();
    }

    // Presses a key combination in `control` as the keyboard would deliver it.
    void press(QWidget* control, QKeyCombination keys) {
        window.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        control->setFocus();
        QTest::keyClick(control, keys.key(), keys.keyboardModifiers());
    }

    QTemporaryDir scratch;
    CKazaneDlg window;
};

TEST_F(ChartFileCommandsTest, EachCommandAsksWithItsOwnDialogAndCancelChangesNothing) {
    struct Case {
        bool save;
        bool lowerOnly;
        QString title;
    };
    const Case cases[] = {
        {false, false, u"開く CSVファイル選択"_s},
        {false, true, u"下の段のみで開く CSVファイル選択"_s},
        {true, false, u"保存する CSVファイル選択"_s},
        {true, true, u"下の段のみを保存する CSVファイル選択"_s},
    };
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    const QStringList before = rowShows(Upper);
    for (const Case& c : cases) {
        const CommandRun seen =
            run([&] { c.save ? window.SaveChartFile(c.lowerOnly) : window.OpenChartFile(c.lowerOnly); });
        ASSERT_TRUE(seen.dialogShown) << c.title.toStdString();
        EXPECT_EQ(seen.title, c.title);
        EXPECT_EQ(seen.saving, c.save) << c.title.toStdString();
        EXPECT_EQ(seen.filters, QStringList{u"CSVﾌｧｲﾙ (*.csv)"_s});
        EXPECT_EQ(seen.defaultSuffix, u"csv"_s);
        EXPECT_TRUE(seen.messages.isEmpty());
    }
    EXPECT_EQ(rowShows(Upper), before);
    EXPECT_FALSE(window.chartComputed());
    EXPECT_TRUE(recentFile().isEmpty());
}

TEST_F(ChartFileCommandsTest, DialogsStartInTheProgramsFolderThenInTheFolderLastChosen) {
    // The build's folder, or the home folder for a user who may not write to the build.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString firstFolder = QFileInfo(programFolder).isWritable() ? programFolder : QDir::homePath();
    EXPECT_EQ(run([&] { window.OpenChartFile(false); }).folder, firstFolder);
    EXPECT_EQ(run([&] { window.SaveChartFile(true); }).folder, firstFolder);

    // A save remembers its path, and the next dialog of any kind starts beside it.
    ASSERT_TRUE(QDir(scratch.path()).mkdir(u"saved"_s));
    const CommandRun save = run([&] { window.SaveChartFile(false); }, path(u"saved/one.csv"_s));
    EXPECT_FALSE(save.pathRefused);
    EXPECT_EQ(recentFile(), path(u"saved/one.csv"_s));
    EXPECT_EQ(run([&] { window.OpenChartFile(true); }).folder, path(u"saved"_s));

    // An open remembers its path before reading, also when the file proves abnormal.
    writeFile(path(u"broken.csv"_s), "not a chart\r\n");
    const CommandRun open = run([&] { window.OpenChartFile(false); }, path(u"broken.csv"_s));
    EXPECT_EQ(open.messages, QStringList{u"ファイルの内容に異常がありました。"_s});
    EXPECT_EQ(recentFile(), path(u"broken.csv"_s));
    EXPECT_EQ(run([&] { window.SaveChartFile(false); }).folder, scratch.path());
}

TEST_F(ChartFileCommandsTest, InitialFolderOfAnInstalledProgramIsTheHomeFolder) {
    // An installed program's folder cannot be written to; a chart saved beside it would fail.
    QString unwritable = u"/proc/1"_s;  // not writable even for root
    if (geteuid() != 0) {
        unwritable = path(u"installed"_s);
        ASSERT_TRUE(QDir().mkdir(unwritable));
        ASSERT_TRUE(QFile::setPermissions(unwritable, QFile::ReadOwner | QFile::ExeOwner));
    }
    EXPECT_EQ(initialChartFolder({}, unwritable), QDir::homePath());
    EXPECT_EQ(initialChartFolder({}, scratch.path()), scratch.path());
    // A remembered path wins over both; its folder is everything before the last "/".
    EXPECT_EQ(initialChartFolder(u"/srv/charts/山田.csv"_s, unwritable), u"/srv/charts"_s);
    EXPECT_EQ(initialChartFolder(u"/山田.csv"_s, scratch.path()), u"/"_s);
}

TEST_F(ChartFileCommandsTest, SaveDialogProposesTheNamesWithoutForbiddenCharacters) {
    struct Case {
        QString upper;
        QString lower;
        bool upperOnly;
        bool lowerOnly;
        QString proposed;
    };
    const Case cases[] = {
        {u"山田"_s, u"佐藤"_s, false, false, u"山田-佐藤.csv"_s},
        {u"山田"_s, u"佐藤"_s, true, false, u"山田.csv"_s},
        {u"山田"_s, u"佐藤"_s, false, true, u"佐藤.csv"_s},
        {u"山田"_s, {}, false, false, u"山田.csv"_s},
        {{}, u"佐藤"_s, false, false, u"-佐藤.csv"_s},
        {u"a/b:c"_s, {}, false, false, u"abc.csv"_s},
        {u"\"<山>|*?\\"_s, u"田:"_s, false, false, u"山-田.csv"_s},
        {{}, {}, false, false, {}},
        {u"山田"_s, {}, false, true, {}},
    };
    for (const Case& c : cases) {
        setUpperOnly(false);
        window.edit(RowControls[Upper].name)->setText(c.upper);
        window.edit(RowControls[Lower].name)->setText(c.lower);
        setUpperOnly(c.upperOnly);
        const CommandRun seen = run([&] { window.SaveChartFile(c.lowerOnly); });
        EXPECT_EQ(seen.proposedName, c.proposed) << (c.upper + u'|' + c.lower).toStdString();
    }
}

TEST_F(ChartFileCommandsTest, SavedChartOpensBackIntoBothRows) {
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    enter(Lower, u"佐藤"_s, u"19"_s, u"88"_s, u"12"_s, u"31"_s);
    combo(RowControls[Lower].hour)->setCurrentIndex(5);
    const QStringList upper = rowShows(Upper), lower = rowShows(Lower);

    // Saved without "図式作成": the save computes and shows the charts of the rows it writes.
    // The name typed without an extension gets ".csv".
    const CommandRun save = run([&] { window.SaveChartFile(false); }, path(u"pair"_s));
    EXPECT_TRUE(save.messages.isEmpty()) << save.messages.join(u'|').toStdString();
    EXPECT_TRUE(window.chartComputed());
    const QList<QByteArray> lines = readFile(path(u"pair.csv"_s)).split('\n');
    ASSERT_EQ(lines.size(), 3);  // two lines, each ending in CR LF
    EXPECT_TRUE(
        lines[0].startsWith("\xEF\xBB\xBF"
                            "山田,昭和,50,4,30,"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("佐藤,西暦,1988,12,31,")) << lines[1].toStdString();

    enter(Upper, u"別人"_s, u"令和"_s, u"元"_s, u"2"_s, u"1"_s);
    enter(Lower, {}, u"明治"_s, u"元"_s, u"2"_s, u"1"_s);
    const CommandRun open = run([&] { window.OpenChartFile(false); }, path(u"pair.csv"_s));
    EXPECT_TRUE(open.messages.isEmpty());
    EXPECT_EQ(rowShows(Upper), upper);
    EXPECT_EQ(rowShows(Lower), lower);
    EXPECT_EQ(combo(RowControls[Lower].year)->count(), 100);  // the century's years, rebuilt

    // Saving again over the file asks first; the answer yes replaces it.
    const CommandRun again = run([&] { window.SaveChartFile(true); }, path(u"pair.csv"_s));
    EXPECT_TRUE(again.overwriteAsked);
    EXPECT_TRUE(readFile(path(u"pair.csv"_s))
                    .startsWith("\xEF\xBB\xBF"
                                "佐藤,西暦,1988,12,31,"));
    EXPECT_EQ(readFile(path(u"pair.csv"_s)).count('\n'), 1);
}

TEST_F(ChartFileCommandsTest, SaveWritesTheChartOfInputsChangedSinceTheLastComputation) {
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    window.button(resources::IdcCompute)->click();
    run([&] { window.SaveChartFile(false); }, path(u"before.csv"_s));
    enter(Upper, u"山田"_s, u"平成"_s, u"8"_s, u"11"_s, u"3"_s);
    const auto yearCell = [&] {
        return labelText(window.control(resources::cellId(Upper, resources::BasicColumn, 0)));
    };
    const QString shownBefore = yearCell();
    run([&] { window.SaveChartFile(false); }, path(u"changed.csv"_s));
    const QString shownAfterSave = yearCell();
    // What "図式作成" shows and a save writes for the changed rows.
    window.button(resources::IdcCompute)->click();
    run([&] { window.SaveChartFile(false); }, path(u"computed.csv"_s));

    EXPECT_NE(shownBefore, yearCell());  // 1975 and 1996 differ in their year stems
    EXPECT_EQ(shownAfterSave, yearCell());
    EXPECT_NE(readFile(path(u"changed.csv"_s)), readFile(path(u"before.csv"_s)));
    EXPECT_EQ(readFile(path(u"changed.csv"_s)), readFile(path(u"computed.csv"_s)));
}

TEST_F(ChartFileCommandsTest, AbnormalFileShowsTheMessageAndKeepsTheRows) {
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    const QStringList before = rowShows(Upper);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool lowerOnly;
    };
    const Case cases[] = {
        {"unknown era", "山田,天平,5,1,1,\r\n", false},
        {"era year beyond the era", "山田,大正,16,1,1,\r\n", true},
        {"empty file", "", false},
        {"binary bytes", QByteArray("\x01\x02\x03\xFF\xFE\x00", 6), false},
    };
    for (const Case& c : cases) {
        writeFile(path(u"bad.csv"_s), c.bytes);
        const CommandRun seen = run([&] { window.OpenChartFile(c.lowerOnly); }, path(u"bad.csv"_s));
        EXPECT_EQ(seen.messages, QStringList{u"ファイルの内容に異常がありました。"_s}) << c.what;
        EXPECT_EQ(rowShows(Upper), before) << c.what;
    }
    EXPECT_FALSE(window.chartComputed());
}

TEST_F(ChartFileCommandsTest, OpenedDayIsClampedToItsMonth) {
    struct Case {
        const char* line;
        QString day;
        int daysOffered;
    };
    const Case cases[] = {
        {"田中,西暦,2023,4,31\r\n", u"30"_s, 30},
        {"田中,西暦,2023,2,29\r\n", u"28"_s, 28},
        {"田中,西暦,2024,2,29\r\n", u"29"_s, 29},
        {"田中,平成,5,3,31\r\n", u"31"_s, 31},  // the list showed 28 days before the open
    };
    for (const Case& c : cases) {
        enter(Upper, {}, u"20"_s, u"23"_s, u"2"_s, u"1"_s);
        ASSERT_EQ(daysOffered(Upper), 28);
        writeFile(path(u"day.csv"_s), c.line);
        const CommandRun seen = run([&] { window.OpenChartFile(false); }, path(u"day.csv"_s));
        EXPECT_TRUE(seen.messages.isEmpty()) << c.line;
        EXPECT_EQ(dayShown(Upper), c.day) << c.line;
        EXPECT_EQ(daysOffered(Upper), c.daysOffered) << c.line;
        EXPECT_TRUE(window.chartComputed());
    }
}

TEST_F(ChartFileCommandsTest, OneRowFilesGoWhereTheCommandPutsThem) {
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    enter(Lower, u"佐藤"_s, u"平成"_s, u"3"_s, u"7"_s, u"7"_s);
    const QStringList upper = rowShows(Upper), lower = rowShows(Lower);
    writeFile(path(u"full.csv"_s), "鈴木,令和,2,5,31\r\n高橋,大正,3,6,30\r\n");

    // The lower-row open takes the first line of a full chart file into the lower row.
    EXPECT_TRUE(run([&] { window.OpenChartFile(true); }, path(u"full.csv"_s)).messages.isEmpty());
    EXPECT_EQ(rowShows(Upper), upper);
    EXPECT_EQ(rowShows(Lower).mid(0, 5), (QStringList{u"鈴木"_s, u"令和"_s, u"2"_s, u"5"_s, u"31"_s}));

    // The whole-chart open of a lower-row file loads its line into the upper row only.
    run([&] { window.SaveChartFile(true); }, path(u"lower.csv"_s));
    enter(Lower, u"佐藤"_s, u"平成"_s, u"3"_s, u"7"_s, u"7"_s);
    EXPECT_TRUE(run([&] { window.OpenChartFile(false); }, path(u"lower.csv"_s)).messages.isEmpty());
    EXPECT_EQ(rowShows(Upper).mid(0, 5), (QStringList{u"鈴木"_s, u"令和"_s, u"2"_s, u"5"_s, u"31"_s}));
    EXPECT_EQ(rowShows(Lower), lower);
}

TEST_F(ChartFileCommandsTest, FailedSaveShowsTheMessageAndKeepsTheOldFile) {
    // A folder the program may not write to: a read-only folder holding an earlier chart, or,
    // for root, who may write anywhere else, a process folder.
    QString target = u"/proc/1/chart.csv"_s;
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir().mkdir(path(u"locked"_s)));
        target = path(u"locked/chart.csv"_s);
        writeFile(target, "earlier chart\r\n");
        ASSERT_TRUE(QFile::setPermissions(path(u"locked"_s), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QByteArray before = readFile(target);
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    const CommandRun seen = run([&] { window.SaveChartFile(false); }, target);
    EXPECT_FALSE(seen.pathRefused);
    EXPECT_EQ(seen.messages, QStringList{u"ファイルの保存に失敗しました。"_s});
    EXPECT_EQ(readFile(target), before);
    EXPECT_EQ(recentFile(), target);
    EXPECT_TRUE(window.chartComputed());
    if (geteuid() != 0)
        QFile::setPermissions(path(u"locked"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ChartFileCommandsTest, ShortcutsWorkWhicheverControlHasTheFocus) {
    struct Case {
        int control;
        QKeyCombination keys;
        QString title;
    };
    const Case cases[] = {
        {RowControls[Upper].name, Qt::CTRL | Qt::Key_O, u"開く CSVファイル選択"_s},
        {RowControls[Lower].era, Qt::CTRL | Qt::Key_S, u"保存する CSVファイル選択"_s},
        {resources::IdcReadings, Qt::CTRL | Qt::SHIFT | Qt::Key_O, u"下の段のみで開く CSVファイル選択"_s},
        {RowControls[Lower].name, Qt::CTRL | Qt::SHIFT | Qt::Key_S, u"下の段のみを保存する CSVファイル選択"_s},
        {RowControls[Upper].day, Qt::CTRL | Qt::SHIFT | Qt::Key_O, u"下の段のみで開く CSVファイル選択"_s},
        // Alt is never examined for a Ctrl shortcut.
        {RowControls[Upper].name, Qt::CTRL | Qt::ALT | Qt::Key_O, u"開く CSVファイル選択"_s},
        {RowControls[Lower].hour, Qt::CTRL | Qt::ALT | Qt::Key_S, u"保存する CSVファイル選択"_s},
        {resources::IdcReadings, Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_O, u"下の段のみで開く CSVファイル選択"_s},
        {RowControls[Lower].name, Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_S,
         u"下の段のみを保存する CSVファイル選択"_s},
    };
    for (const Case& c : cases) {
        const CommandRun seen = run([&] { press(window.control(c.control), c.keys); });
        EXPECT_EQ(seen.title, c.title) << c.control;
    }
}

TEST_F(ChartFileCommandsTest, UpperOnlyModeMakesTheLowerRowCommandsInert) {
    enter(Upper, u"山田"_s, u"昭和"_s, u"50"_s, u"4"_s, u"30"_s);
    enter(Lower, u"佐藤"_s, u"平成"_s, u"3"_s, u"7"_s, u"7"_s);
    setUpperOnly(true);
    QWidget* name = window.control(RowControls[Upper].name);
    for (Qt::Key key : {Qt::Key_O, Qt::Key_S}) {
        const CommandRun seen = run([&] { press(name, Qt::CTRL | Qt::SHIFT | key); });
        EXPECT_FALSE(seen.dialogShown) << seen.title.toStdString();
    }
    QMenu* lowerRowMenu = nullptr;
    for (QAction* item : window.windowMenu()->actions())
        if (item->menu()) lowerRowMenu = item->menu();
    ASSERT_TRUE(lowerRowMenu);
    for (QAction* item : lowerRowMenu->actions()) {
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        EXPECT_FALSE(run([&] { item->trigger(); }).dialogShown) << item->text().toStdString();
    }

    // Ctrl+S still saves, one line: the upper row.
    const CommandRun save = run([&] { press(name, Qt::CTRL | Qt::Key_S); }, path(u"upper.csv"_s));
    EXPECT_EQ(save.proposedName, u"山田.csv"_s);
    const QByteArray saved = readFile(path(u"upper.csv"_s));
    EXPECT_TRUE(
        saved.startsWith("\xEF\xBB\xBF"
                         "山田,昭和,50,4,30,"))
        << saved.toStdString();
    EXPECT_EQ(saved.count('\n'), 1);
}

}  // namespace
}  // namespace kazane

namespace kazane {
namespace {

TEST_F(ChartFileCommandsTest, BirthDetailsOfAFileDecideTheChartAndAreSavedBack) {
    // 1949-09-11 0:30 came twice; without a pass the first (summer-clock) one is taken: the chart
    // of 1949-09-10 23:30 standard time, with a notice. A save writes the details back.
    const QString file = path(u"details.csv"_s);
    writeFile(file,
              "\xEF\xBB\xBF"
              "a,昭和,24,9,11,23:00～0:59,,,,,,,,,,,,,,,,,00:30,女,北海道\r\n");
    setUpperOnly(true);
    const CommandRun open = run([&] { window.OpenChartFile(false); }, file);
    EXPECT_TRUE(open.messages.isEmpty());
    window.button(resources::IdcCompute)->click();
    const PersonChart expected = computeChart(1949, 9, 10, 13);
    EXPECT_EQ(window.rows().charts[Upper].pillars.day.stem, expected.pillars.day.stem);
    EXPECT_EQ(window.rows().charts[Upper].pillars.hour.stem, expected.pillars.hour.stem);
    EXPECT_TRUE(window.rows().notices[Upper].starts_with(u"※"));
    run([&] { window.SaveChartFile(false); }, path(u"saved.csv"_s));
    EXPECT_TRUE(readFile(path(u"saved.csv"_s)).endsWith(",00:30,女,北海道\r\n"))
        << readFile(path(u"saved.csv"_s)).toStdString();

    // Another period chosen in the hour list clears the minute.
    combo(RowControls[Upper].hour)->setCurrentIndex(3);
    window.button(resources::IdcCompute)->click();
    EXPECT_EQ(window.rows().inputs[Upper].birth.details.clockMinute, -1);
    EXPECT_EQ(window.rows().inputs[Upper].birth.details.sex, 1);
}

}  // namespace
}  // namespace kazane
