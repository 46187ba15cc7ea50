// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's template, control by control, in tab order. Rectangles are x, y, width,
// height in dialog units.
#include "resources/main_window_template.h"

#include <array>

#include "engine/vocabulary.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;
using platform::IdCancel;
using platform::IdOk;
namespace Style = platform::Style;

// The names of the era list, in EraTable order.
const std::array<std::u16string_view, EraCount> EraChoices = {
    EraTable[0].name, EraTable[1].name, EraTable[2].name, EraTable[3].name, EraTable[4].name, EraTable[5].name,
    EraTable[6].name, EraTable[7].name, EraTable[8].name, EraTable[9].name, EraTable[10].name};
constexpr std::u16string_view MonthChoices[] = {u"1", u"2", u"3", u"4",  u"5",  u"6",
                                                u"7", u"8", u"9", u"10", u"11", u"12"};

// The cells of the first three columns centre one line; the star cells start at the top left
// and wrap a line longer than the cell between two stars, never inside a star's name; a list
// that would then need a third line takes a smaller font instead.
constexpr unsigned CellStyle = Style::Centered | Style::VCentered | Style::SunkenFrame;
constexpr unsigned StarCellStyle = Style::BreakAtSpaces | Style::ShrinkToFit | Style::SunkenFrame;
constexpr unsigned HeadingStyle = Style::Centered;
// A row's detail summary sits on its group's top edge, right-aligned, over the frame line, whole:
// a long one takes a smaller font; the notice line under a chart is one line, ending in "…" (the
// whole text its tooltip) when long.
constexpr unsigned SummaryStyle = Style::RightAligned | Style::ShrinkToFit | Style::Hidden;
constexpr unsigned NoticeStyle = Style::EndEllipsis | Style::VCentered | Style::Hidden;

const ControlTemplate Controls[] = {
    // 上段
    {1401, GroupBox, {7, 12, 82, 86}, u"上段"},
    {1402, Static, {11, 22, 16, 8}, u"氏名"},
    {1016, Edit, {28, 20, 56, 12}, {}, Style::AutoHScroll},
    {1000, ComboList, {22, 38, 26, 12}, {}, Style::None, EraChoices},
    {1002, ComboList, {49, 38, 26, 12}},
    {1403, Static, {76, 40, 9, 8}, u"年"},
    {1008, ComboList, {17, 56, 23, 12}, {}, Style::None, MonthChoices},
    {1404, Static, {41, 58, 8, 8}, u"月"},
    {1010, ComboList, {49, 56, 26, 12}},
    {1405, Static, {76, 58, 9, 8}, u"日"},
    {1406, Static, {12, 71, 20, 8}, u"時刻"},
    {1012, ComboList, {12, 81, 74, 12}, {}, Style::None, HourChoices},
    {1601, PushButton, {56, 69, 30, 11}, u"詳細…"},
    {1603, Static, SummaryRects[0], {}, SummaryStyle},
    // 下段: the same, 91 units lower
    {1412, GroupBox, {7, 103, 82, 86}, u"下段"},
    {1407, Static, {11, 113, 16, 8}, u"氏名"},
    {1017, Edit, {28, 111, 56, 12}, {}, Style::AutoHScroll},
    {1001, ComboList, {22, 129, 26, 12}, {}, Style::None, EraChoices},
    {1003, ComboList, {49, 129, 26, 12}},
    {1408, Static, {76, 131, 9, 8}, u"年"},
    {1009, ComboList, {17, 147, 23, 12}, {}, Style::None, MonthChoices},
    {1409, Static, {41, 149, 8, 8}, u"月"},
    {1011, ComboList, {49, 147, 26, 12}},
    {1410, Static, {76, 149, 9, 8}, u"日"},
    {1411, Static, {12, 162, 20, 8}, u"時刻"},
    {1013, ComboList, {12, 172, 74, 12}, {}, Style::None, HourChoices},
    {1602, PushButton, {56, 160, 30, 11}, u"詳細…"},
    {1604, Static, SummaryRects[1], {}, SummaryStyle},
    // column headings; of each pair one is shown, by notation
    {1421, Static, {113, 7, 46, 9}, u"基本欄", HeadingStyle},
    {1053, Static, {161, 7, 56, 9}, u"アルファベット星", HeadingStyle},
    {1054, Static, {161, 7, 56, 9}, u"通変星", HeadingStyle | Style::Hidden},
    {1055, Static, {218, 7, 34, 9}, u"補運", HeadingStyle},
    {1056, Static, {218, 7, 34, 9}, u"十二運", HeadingStyle | Style::Hidden},
    {1057, Static, {253, 7, 106, 9}, u"吉凶星", HeadingStyle},
    {1058, Static, {253, 7, 106, 9}, u"特殊星[神殺]", HeadingStyle | Style::Hidden},
    // the upper chart: row labels, then per pillar the 基本欄, gods, stage and star cells
    {1413, Static, {96, 23, 16, 9}, u"年柱"},
    {1414, Static, {96, 43, 16, 9}, u"月柱"},
    {1415, Static, {96, 63, 16, 9}, u"日柱"},
    {1416, Static, {96, 83, 16, 9}, u"時柱"},
    {1021, Static, {113, 18, 46, 19}, {}, CellStyle},
    {1029, Static, {161, 18, 56, 19}, {}, CellStyle},
    {1037, Static, {218, 18, 34, 19}, {}, CellStyle},
    {1045, Static, {253, 18, 106, 19}, {}, StarCellStyle},
    {1023, Static, {113, 38, 46, 19}, {}, CellStyle},
    {1031, Static, {161, 38, 56, 19}, {}, CellStyle},
    {1039, Static, {218, 38, 34, 19}, {}, CellStyle},
    {1047, Static, {253, 38, 106, 19}, {}, StarCellStyle},
    {1025, Static, {113, 58, 46, 19}, {}, CellStyle},
    {1033, Static, {161, 58, 56, 19}, {}, CellStyle},
    {1041, Static, {218, 58, 34, 19}, {}, CellStyle},
    {1049, Static, {253, 58, 106, 19}, {}, StarCellStyle},
    {1027, Static, {113, 78, 46, 19}, {}, CellStyle},
    {1035, Static, {161, 78, 56, 19}, {}, CellStyle},
    {1043, Static, {218, 78, 34, 19}, {}, CellStyle},
    {1051, Static, {253, 78, 106, 19}, {}, StarCellStyle},
    {1605, Static, {96, 98, 263, 10}, {}, NoticeStyle},
    // the lower chart: row labels, then per pillar the 基本欄, gods, stage and star cells
    {1417, Static, {96, 114, 16, 9}, u"年柱"},
    {1418, Static, {96, 134, 16, 9}, u"月柱"},
    {1419, Static, {96, 154, 16, 9}, u"日柱"},
    {1420, Static, {96, 174, 16, 9}, u"時柱"},
    {1022, Static, {113, 109, 46, 19}, {}, CellStyle},
    {1030, Static, {161, 109, 56, 19}, {}, CellStyle},
    {1038, Static, {218, 109, 34, 19}, {}, CellStyle},
    {1046, Static, {253, 109, 106, 19}, {}, StarCellStyle},
    {1024, Static, {113, 129, 46, 19}, {}, CellStyle},
    {1032, Static, {161, 129, 56, 19}, {}, CellStyle},
    {1040, Static, {218, 129, 34, 19}, {}, CellStyle},
    {1048, Static, {253, 129, 106, 19}, {}, StarCellStyle},
    {1026, Static, {113, 149, 46, 19}, {}, CellStyle},
    {1034, Static, {161, 149, 56, 19}, {}, CellStyle},
    {1042, Static, {218, 149, 34, 19}, {}, CellStyle},
    {1050, Static, {253, 149, 106, 19}, {}, StarCellStyle},
    {1028, Static, {113, 169, 46, 19}, {}, CellStyle},
    {1036, Static, {161, 169, 56, 19}, {}, CellStyle},
    {1044, Static, {218, 169, 34, 19}, {}, CellStyle},
    {1052, Static, {253, 169, 106, 19}, {}, StarCellStyle},
    {1606, Static, {96, 189, 263, 8}, {}, NoticeStyle},
    // below the rows
    {1018, CheckBox, {16, 197, 100, 10}, u"上の段のみ使用"},
    {1019, CheckBox, {16, 208, 118, 10}, u"甲乙丙丁戊己庚辛壬癸で表示"},
    {1059, PushButton, {18, 237, 40, 14}, u"上下入替"},
    {1020, PushButton, {68, 237, 40, 14}, u"図式作成"},
    {1060, ListBox, {135, 197, 140, 50}, {}, Style::Notify | Style::VScroll},
    {IdcWindowMenu, PushButton, {320, 197, 40, 14}, u"メニュー"},
    {IdCancel, PushButton, {320, 237, 40, 14}, u"終　了"},
    {IdOk, DefPushButton, {282, 237, 14, 14}, u"OK", Style::Hidden},
};

}  // namespace

const platform::DialogTemplate MainWindowTemplate = {102, u"カザネ", 367,      258,
                                                     110, u"游明朝", Controls, platform::DialogStyle::MinimizeBox};

}  // namespace kazane::resources
