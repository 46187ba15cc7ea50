// SPDX-License-Identifier: GPL-3.0-or-later
// The future reading's template.
#include "resources/future_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;
namespace Style = platform::Style;

// Applied to all twelve symbol frames, upper and lower.
constexpr unsigned SymbolFrame = Style::BlackFrame | Style::SunkenFrame;

// The six columns step right to left by 40 units, from x 207 to x 7: each is 38 wide with a 2-unit
// gap. Column 1, at x 207, is the start year. Each column has a year label at y 28, a 立春 label at
// y 44, an upper frame from y 60 to 101 and a lower frame from y 103 to 144. Several ids here,
// such as 1093, 1098 and 1401 to 1405, also appear in other dialogs' templates. They are named
// through the IdcFuture constants, so code must use those names rather than the fortune or love
// meanings of the same numbers.
const ControlTemplate Controls[] = {
    {IdcFutureStartYear, Edit, {207, 7, 22, 12}, {}, Style::RightAligned | Style::AutoHScroll},
    {IdcFutureYearSuffix, Static, {232, 9, 14, 8}, u"年～"},
    {IdcFutureApply, PushButton, {252, 7, 40, 14}, u"開始年変更"},
    {IdcFutureHint, Static, {250, 22, 45, 8}, u"(mtshr使用可)"},
    // Columns 1 … 6 from the right: year labels, 立春 labels, upper and lower symbol frames.
    {1002, Static, {207, 28, 38, 14}, u"スタティック", Style::Centered},
    {1003, Static, {167, 28, 38, 14}, u"スタティック", Style::Centered},
    {1004, Static, {127, 28, 38, 14}, u"スタティック", Style::Centered},
    {1005, Static, {87, 28, 38, 14}, u"スタティック", Style::Centered},
    {1006, Static, {47, 28, 38, 14}, u"スタティック", Style::Centered},
    {1007, Static, {7, 28, 38, 14}, u"スタティック", Style::Centered},
    {1062, Static, {207, 44, 38, 14}, u"スタティック", Style::Centered},
    {1063, Static, {167, 44, 38, 14}, u"スタティック", Style::Centered},
    {1064, Static, {127, 44, 38, 14}, u"スタティック", Style::Centered},
    {1065, Static, {87, 44, 38, 14}, u"スタティック", Style::Centered},
    {1066, Static, {47, 44, 38, 14}, u"スタティック", Style::Centered},
    {1067, Static, {7, 44, 38, 14}, u"スタティック", Style::Centered},
    {1081, Frame, {207, 60, 38, 41}, {}, SymbolFrame},
    {1082, Frame, {167, 60, 38, 41}, {}, SymbolFrame},
    {1083, Frame, {127, 60, 38, 41}, {}, SymbolFrame},
    {1084, Frame, {87, 60, 38, 41}, {}, SymbolFrame},
    {1085, Frame, {47, 60, 38, 41}, {}, SymbolFrame},
    {1086, Frame, {7, 60, 38, 41}, {}, SymbolFrame},
    {1087, Frame, {207, 103, 38, 41}, {}, SymbolFrame},
    {1088, Frame, {167, 103, 38, 41}, {}, SymbolFrame},
    {1089, Frame, {127, 103, 38, 41}, {}, SymbolFrame},
    {1090, Frame, {87, 103, 38, 41}, {}, SymbolFrame},
    {1091, Frame, {47, 103, 38, 41}, {}, SymbolFrame},
    {1092, Frame, {7, 103, 38, 41}, {}, SymbolFrame},
    {IdcFutureUpperTitle, Static, {249, 64, 76, 10}, u"スタティック", Style::EndEllipsis},
    {IdcFutureUpperStarLabel, Static, {249, 78, 21, 8}, u"月柱右"},
    {IdcFutureUpperStar, Static, {271, 76, 48, 10}, u"スタティック"},
    {IdcFutureUpperDayStemLabel, Static, {249, 90, 21, 8}, u"日柱左"},
    {IdcFutureUpperDayStem, Static, {271, 88, 19, 10}, u"スタティック"},
    {IdcFutureUpperPage, Static, {297, 90, 21, 8}, u"P.999"},
    {IdcFutureLowerTitle, Static, {249, 107, 76, 10}, u"スタティック", Style::EndEllipsis},
    {IdcFutureLowerStarLabel, Static, {249, 121, 21, 8}, u"月柱右"},
    {IdcFutureLowerStar, Static, {271, 119, 48, 10}, u"スタティック"},
    {IdcFutureLowerDayStemLabel, Static, {249, 133, 21, 8}, u"日柱左"},
    {IdcFutureLowerDayStem, Static, {271, 131, 19, 10}, u"スタティック"},
    {IdcFutureLowerPage, Static, {297, 133, 21, 8}, u"P.999"},
    {IdcFutureLegend, Static, {139, 151, 61, 8}, u"記号の説明　P.185"},
    // Enter applies the typed start year, like "開始年変更".
    {platform::IdOk, DefPushButton, {7, 154, 14, 14}, u"OK", Style::Hidden},
    {platform::IdCancel, PushButton, {269, 154, 40, 14}, u"戻　る"},
};

}  // namespace

const platform::DialogTemplate FutureTemplate = {130,     u"未来…チャンスはいつ摑まえるか", 328, 175, 110, u"游明朝",
                                                 Controls};

}  // namespace kazane::resources
