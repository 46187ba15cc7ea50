// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the luck reading (大運・年運・月運) for one row of the main window: the method,
// the direction, the start age, the table of the ten luck pillars, the 年運 of a span of years
// and the 月運 of one year, in the notation of the rows. kazane-chart luck writes the same
// columns.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/luck.h"
#include "engine/records.h"
#include "readings/reading_sheet.h"

namespace kazane {

// One pillar's columns as text: the pillar (stem in the notation, branch), the stem's and the
// hidden stem's ten gods (stars or names), the stage, "空亡" or nothing, and the natal pillars
// (年 月 日 時) its branch clashes with and joins.
struct LuckColumnTexts {
    std::u16string pillar;
    std::u16string stemGod;
    std::u16string branchGod;
    std::u16string stage;
    std::u16string voidMark;
    std::u16string clashes;
    std::u16string combines;
};
LuckColumnTexts luckColumnTexts(const LuckColumns& columns, bool classical);

// The headings of those seven columns in the notation.
std::array<std::u16string_view, 7> luckColumnHeadings(bool classical);

std::u16string_view luckDirectionText(bool forward);  // 順行, 逆行
// "8歳" under 日数法 ("8歳4か月" where its remainder is kept as months), "8歳2か月3日" by the
// minute: the age at which the first luck pillar begins.
std::u16string startAgeText(const LuckCourse& course);

// What the reader needs to choose and to show.
struct LuckChoices {
    LuckMethod method = LuckMethod::Days;
    int firstYear = 0;  // the 年運 span
    int lastYear = 0;
    int monthYear = 0;      // the year of the 月運
    int todayYear = 0;      // this calendar year: its luck pillar is marked
    int todayLuckYear = 0;  // the year whose 年運 is in force today (from its 立春): marked
    CivilDate today;        // its 月運 is marked
};

struct LuckTableRow {
    std::u16string label;  // 月柱, 1…10 / the year / the term's name
    std::u16string ages;   // 8～17歳 / 25歳 / the 節入り date and time
    std::u16string years;  // 2008～2017 / the luck pillar in force / empty
    LuckColumnTexts columns;
    bool current = false;  // holds today
    Stage stage = -1;      // the day stem's stage on the branch, for the shading of the picture
};

struct LuckPerson {
    std::u16string title;               // the name, or 上段 / 下段
    bool shown = false;                 // a row with a chart
    bool needsSex = false;              // the direction needs the sex, which the row does not have
    std::u16string problem;             // why nothing is shown: no sex, no minute, a clock time that never was
    std::u16string method;              // 日数法（…） or 分単位（…）
    std::u16string direction;           // 逆行（陰年・男性）
    std::u16string startAge;            // 立運 8歳　大雪（1999-12-07 22:48）から生日まで25日
    std::u16string startAgeWhy;         // 根拠 of the 立運 line: the count and the division, a line each
    std::vector<LuckTableRow> pillars;  // the month pillar before the start age, then the ten
    std::vector<LuckTableRow> years;
    std::vector<LuckTableRow> months;
    int firstYear = 0;  // the years of the 年運
    int lastYear = 0;
    LuckCourse course;
};

// Row 0 (upper) or 1 (lower) of the rows; the lower row is not shown in upper-only mode.
LuckPerson buildLuckPerson(const ChartRows& rows, int row, const LuckChoices& choices);

// The line a printed page shows for a row of the tables: the pillar and its columns.
std::u16string luckRowSummary(const LuckColumnTexts& columns);

// The printed page's blocks, one per person shown: the direction, the start age and the method, the
// month pillar and the ten luck pillars, the 年運 of the chosen years and the 月運 of the chosen year.
void luckSheet(ReadingSheet& sheet, const ChartRows& rows, const LuckChoices& choices);

// The default choices of a day: 日数法, ten years from this year, this year's 月運.
LuckChoices defaultLuckChoices(int year, int month, int day);

}  // namespace kazane
