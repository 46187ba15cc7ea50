// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 102, the main window: the two input rows, the chart grid of 32 cells with
// its headings and row labels, the check boxes, the readings list and the buttons.
#pragma once

#include <array>
#include <string_view>

#include "platform/dialog_template.h"

namespace kazane::resources {

// Controls of one input row (上段, 下段), by row 0 (upper) and 1 (lower).
struct RowControlIds {
    int name;
    int era;
    int year;
    int month;
    int day;
    int hour;
    int group;
    int details;  // "詳細…": the birth's clock time, sex and birthplace
    int summary;  // what the details give, on the group's top edge ("08:15 女 北海道")
    int notice;   // the notice line under the row's chart
};
inline constexpr RowControlIds RowControls[2] = {
    {1016, 1000, 1002, 1008, 1010, 1012, 1401, 1601, 1603, 1605},
    {1017, 1001, 1003, 1009, 1011, 1013, 1412, 1602, 1604, 1606},
};

// Where a row's detail summary may reach: it is right-aligned in this rectangle, as wide as its text.
inline constexpr platform::DialogRect SummaryRects[2] = {{24, 12, 62, 8}, {24, 103, 62, 8}};

inline constexpr int IdcUpperOnly = 1018;     // "上の段のみ使用"
inline constexpr int IdcStemNotation = 1019;  // "甲乙丙丁戊己庚辛壬癸で表示"
inline constexpr int IdcCompute = 1020;       // "図式作成"
inline constexpr int IdcSwap = 1059;          // "上下入替"
inline constexpr int IdcReadings = 1060;      // the readings list
inline constexpr int IdcWindowMenu = 1600;    // "メニュー": opens the window menu

// The chart grid: four columns (基本欄, gods, stages, stars), four pillars (year, month, day,
// hour), two rows (upper, lower). Cell ids run 1021..1052: within a column the pillars in
// pairs, the upper row's cell first.
enum ChartColumn { BasicColumn, GodsColumn, StagesColumn, StarsColumn, ChartColumnCount };
inline constexpr int FirstCellId = 1021;
inline constexpr int CellCount = 32;
constexpr int cellId(int row, int column, int pillar) { return FirstCellId + column * 8 + pillar * 2 + row; }

// Column headings: 基本欄, and per column the default and the classical heading.
inline constexpr int IdcBasicHeading = 1421;
struct HeadingPair {
    int defaultNotation;
    int classicalNotation;
};
inline constexpr HeadingPair HeadingPairs[3] = {{1053, 1054}, {1055, 1056}, {1057, 1058}};

// The static labels and group frames 1401 to 1421.
inline constexpr int FirstLabelId = 1401;
inline constexpr int LastLabelId = 1421;

// The readings list is filled from the catalogue of the readings (readings/catalogue.h).

extern const platform::DialogTemplate MainWindowTemplate;

}  // namespace kazane::resources
