// Every text the windows show fits inside its control: for births whose month and day stars
// run through all ten stars, in both notations, no static is wider than its rectangle and none
// holds more lines than its height shows (a word-wrapped static by the lines it wraps into), and
// the readings list shows whole rows only.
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

#include "mainwindow/kazane_dlg.h"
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
        if (label->wordWrap()) {
            high = metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height();
        } else {
            const QStringList lines = label->text().split(u'\n');
            for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
            high = static_cast<int>(lines.size()) * metrics.height();
        }
        if (wide > room.width() || high > room.height() + metrics.descent())
            found += label->objectName().toStdString() + " \"" + label->text().toStdString() + "\" needs " +
                     std::to_string(wide) + "x" + std::to_string(high) + " in " + std::to_string(room.width()) +
                     "x" + std::to_string(room.height()) + "\n";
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
    constexpr int Century19 = 8;  // the era entry "19"
    window.rows().inputs[static_cast<std::size_t>(row)] = {birth.name, Century19, birth.year - 1900,
                                                           birth.month - 1, birth.day - 1, birth.hourIndex};
    window.fillYearList(row);
    window.fillDayList(row);
}

TEST(TextFitsTest, ReadingTextsFitTheirStatics) {
    forEachBirthPair([&](const Birth& upper, const Birth& lower) {
        for (bool classical : {false, true}) {
            for (int readingIndex = 0; readingIndex < ReadingCount; ++readingIndex) {
                const ChartRows rows = test::rowsOf(upper, lower, readingIndex, classical);
                std::unique_ptr<platform::Dialog> dialog = createReadingDialog(nullptr, rows);
                dialog->show();
                EXPECT_EQ(overflowing(*dialog), "") << "reading " << readingIndex
                                                    << (classical ? " classical" : "") << ", upper born 1987-"
                                                    << upper.month << "-" << upper.day;
                dialog->close();
            }
        }
    });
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
            EXPECT_EQ(overflowing(window), "") << (notation ? "classical, " : "") << "upper born 1987-"
                                               << upper.month << "-" << upper.day;
            window.checkBox(resources::IdcStemNotation)->click();
        }
    });
    window.close();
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
