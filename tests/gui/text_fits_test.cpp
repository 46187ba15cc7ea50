// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the windows show fits inside its control: for births whose month and day stars
// run through all ten stars, in both notations, no static is wider than its rectangle and none
// holds more lines than its height shows (a word-wrapped static by the lines it wraps into), a
// star cell breaks only between stars, a long name ends in "…", and the readings list shows
// whole rows only.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "engine/vocabulary.h"
#include "mainwindow/about_dlg.h"
#include "mainwindow/kazane_dlg.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "readings/catalogue.h"
#include "readings/dialogs/open_reading.h"
#include "resources/main_window_template.h"
#include "tests/readings/reading_rows.h"

namespace kazane {
namespace {

using test::Birth;

// What does not fit in one shown dialog, one line per static, or empty. The descent may reach
// below a static's rectangle: Japanese glyphs leave it blank.
std::string overflowing(const platform::Dialog& dialog) {
    std::string found;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        int wide = 0;
        int high = 0;
        if (const auto* own = qobject_cast<const platform::StaticText*>(label)) {
            // A static that lays out its own lines: as it draws them, in the font it draws them in.
            const QFontMetrics shown(own->shownFont());
            const QStringList lines = own->shownLines();
            for (const QString& line : lines) wide = std::max(wide, shown.horizontalAdvance(line));
            high = static_cast<int>(lines.size()) * shown.height();
            if (wide > own->textRect().width() || high > own->textRect().height() + shown.descent())
                found += label->objectName().toStdString() + " \"" + lines.join(u'|').toStdString() + "\" in " +
                         std::to_string(own->shownFont().pointSizeF()) + " pt needs " + std::to_string(wide) + "x" +
                         std::to_string(high) + "\n";
            continue;
        }
        if (label->wordWrap()) {
            high = metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height();
        } else {
            const QStringList lines = label->text().split(u'\n');
            for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
            high = static_cast<int>(lines.size()) * metrics.height();
        }
        if (wide > room.width() || high > room.height() + metrics.descent())
            found += label->objectName().toStdString() + " \"" + label->text().toStdString() + "\" needs " +
                     std::to_string(wide) + "x" + std::to_string(high) + " in " + std::to_string(room.width()) + "x" +
                     std::to_string(room.height()) + "\n";
    }
    return found;
}

// Ten days in a row give all ten day stems, so the month and day stars take every value;
// months three apart change the month pillar's hidden stem.
template <class Check>
void forEachBirthPair(const Check& check) {
    for (int month : {2, 5, 8, 11})
        for (int day = 1; day <= 10; ++day)
            check(Birth{1987, month, day, 3, u"山田 花子"}, Birth{1990, 13 - month, day + 10, 9, u"佐藤 一郎"});
}

void enterBirth(CKazaneDlg& window, int row, const Birth& birth) {
    BirthInput& input = window.rows().inputs[static_cast<std::size_t>(row)];
    input = {birth.name, withDate(kazane::Birth{}, {birth.year, birth.month, birth.day}, false), {}};
    input.birth.hourIndex = birth.hourIndex;
    window.fillYearList(row);
    window.fillDayList(row);
}

// Star cells whose lines cut a star's name, or whose font fell below 7 points.
std::string cutStarNames(const CKazaneDlg& window) {
    const auto isStarName = [](const QString& name) {
        return std::any_of(SpecialStarNames.begin(), SpecialStarNames.end(),
                           [&](std::u16string_view star) { return name.toStdU16String() == star; });
    };
    std::string found;
    for (int row = 0; row < 2; ++row) {
        for (int pillar = 0; pillar < PillarCount; ++pillar) {
            const int id = resources::cellId(row, resources::StarsColumn, pillar);
            const auto* cell = window.controlAs<platform::StaticText>(id);
            if (!cell) return "star cell " + std::to_string(id) + " draws with Qt's own line breaks\n";
            if (cell->shownFont().pointSizeF() < 7.0)
                found += std::to_string(id) + " in " + std::to_string(cell->shownFont().pointSizeF()) + " pt\n";
            for (QString line : cell->shownLines()) {
                line = line.trimmed();
                if (line.endsWith(u',')) line.chop(1);
                if (line.isEmpty()) continue;
                for (const QString& name : line.split(QStringLiteral(", ")))
                    if (!isStarName(name)) found += std::to_string(id) + " shows \"" + name.toStdString() + "\"\n";
            }
        }
    }
    return found;
}

TEST(TextFitsTest, ReadingTextsFitTheirStatics) {
    forEachBirthPair([&](const Birth& upper, const Birth& lower) {
        for (bool classical : {false, true}) {
            for (int readingIndex = 0; readingIndex < ReadingCount; ++readingIndex) {
                const ChartRows rows = test::rowsOf(upper, lower, readingIndex, classical);
                std::unique_ptr<platform::Dialog> dialog = createReadingDialog(nullptr, rows);
                dialog->show();
                EXPECT_EQ(overflowing(*dialog), "") << "reading " << readingIndex << (classical ? " classical" : "")
                                                    << ", upper born 1987-" << upper.month << "-" << upper.day;
                dialog->close();
            }
        }
    });
}

TEST(TextFitsTest, AboutBoxLinesFitTheirStatics) {
    CAboutDlg dialog;  // the version, the second line and the licence
    dialog.show();
    EXPECT_EQ(overflowing(dialog), "");
}

TEST(TextFitsTest, ChartCellsAndHeadingsFitTheMainWindow) {
    CKazaneDlg window;
    window.show();
    forEachBirthPair([&](const Birth& upper, const Birth& lower) {
        enterBirth(window, 0, upper);
        enterBirth(window, 1, lower);
        window.UpdateData(false);
        window.button(resources::IdcCompute)->click();
        for (int notation = 0; notation < 2; ++notation) {
            EXPECT_EQ(overflowing(window), "")
                << (notation ? "classical, " : "") << "upper born 1987-" << upper.month << "-" << upper.day;
            EXPECT_EQ(cutStarNames(window), "") << "upper born 1987-" << upper.month << "-" << upper.day;
            window.checkBox(resources::IdcStemNotation)->click();
        }
    });
    window.close();
}

// The longest star list of any date, eight stars in the year pillar of 1974-07-30, shows whole
// on two lines in a smaller font, each line breaking between two stars ("天徳貴 / 人" never).
TEST(TextFitsTest, LongestStarListShowsWholeOnTwoLinesBreakingBetweenStars) {
    CKazaneDlg window;
    window.show();
    enterBirth(window, 1, Birth{1974, 7, 30, 0, u"佐藤 一郎"});
    window.UpdateData(false);
    window.button(resources::IdcCompute)->click();
    const auto* yearStars = window.controlAs<platform::StaticText>(resources::cellId(1, resources::StarsColumn, 0));
    ASSERT_NE(yearStars, nullptr);
    ASSERT_EQ(yearStars->text(), QStringLiteral(" 暗禄, 文昌貴人, 天徳貴人, 天徳貴人, 月徳貴人, 月徳貴人, 血刃, 駅馬"));
    const QStringList lines = yearStars->shownLines();
    EXPECT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines.join(QStringLiteral(" ")).simplified(), yearStars->text().simplified());
    EXPECT_LT(yearStars->shownFont().pointSizeF(), yearStars->font().pointSizeF());
    EXPECT_EQ(cutStarNames(window), "");
    EXPECT_EQ(overflowing(window), "");
    window.close();
}

// A name too long for its place ends in "…" and shows whole as the control's tooltip; it never
// runs into the text beside it (the love reading's judgements, the future reading's columns).
TEST(TextFitsTest, LongNamesEndInAnEllipsisWithTheWholeNameAsTooltip) {
    const std::u16string upperName = u"ヴィクトリア・アレクサンドロヴナ";  // 16 characters
    const std::u16string lowerName = u"ミハイル・アレクサンドロヴィチ";    // 15
    const Birth upper{1987, 2, 1, 3, upperName};
    const Birth lower{1990, 11, 11, 9, lowerName};
    for (int readingIndex = 0; readingIndex < ReadingCount; ++readingIndex) {
        std::unique_ptr<platform::Dialog> dialog =
            createReadingDialog(nullptr, test::rowsOf(upper, lower, readingIndex));
        dialog->show();
        dialog->grab();  // paints every control, as the screen does
        EXPECT_EQ(overflowing(*dialog), "") << "reading " << readingIndex;
        int elided = 0;
        for (const auto* name : dialog->findChildren<platform::StaticText*>()) {
            if (name->text().toStdU16String() != upperName && name->text().toStdU16String() != lowerName) continue;
            const QString shown = name->shownLines().join(u'\n');
            if (shown == name->text()) {
                EXPECT_TRUE(name->toolTip().isEmpty()) << readingIndex << " " << shown.toStdString();
                continue;
            }
            ++elided;
            EXPECT_TRUE(shown.endsWith(u'…')) << readingIndex << " " << shown.toStdString();
            EXPECT_TRUE(name->text().startsWith(shown.chopped(1))) << readingIndex << " " << shown.toStdString();
            EXPECT_EQ(name->toolTip(), name->text()) << readingIndex;
        }
        // The love reading's lower names and the future reading's titles are too narrow for them.
        if (readingIndex == 2) {
            EXPECT_GE(elided, 4);
        }
        if (readingIndex == 7) {
            EXPECT_EQ(elided, 2);
        }
        dialog->close();
    }
}

TEST(TextFitsTest, ReadingsListShowsWholeRows) {
    CKazaneDlg window;
    window.show();
    const QListWidget* list = window.listBox(resources::IdcReadings);
    const int rowHeight = list->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    const int shown = list->viewport()->height();
    EXPECT_EQ(shown % rowHeight, 0) << shown << " pixels for rows of " << rowHeight;
    EXPECT_GE(shown / rowHeight, 5);  // the template's 50 units hold five rows or more
    window.close();
}

}  // namespace
}  // namespace kazane
