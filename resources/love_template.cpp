// SPDX-License-Identifier: GPL-3.0-or-later
// The love reading's template.
#include "resources/love_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;
namespace Style = platform::Style;

// Each method box stacks the same pattern: the upper person's name, label and value; then the
// lower person's name beside the judgement; then the lower person's label and value. This puts
// each judgement between the two values it compares. Method 1 repeats the pattern for year stems
// and then day stems. In methods 2 and 3 the lower names are 72 wide instead of 84, so the
// judgements start at 90 instead of 102. Upper labels are 1401 to 1404, lower labels 1125 to 1128
// and the group boxes 1405 to 1407.
const ControlTemplate Controls[] = {
    // Method 1: year stems and day stems.
    {1405, GroupBox, {7, 7, 170, 99}, u"恋愛判断 方法１   P.133"},
    {1105, Static, {17, 20, 161, 8}, u"スタティック", Style::EndEllipsis},
    {1401, Static, {37, 30, 21, 8}, u"年柱左"},
    {IdcLoveUpperYearStem, Static, {60, 28, 41, 12}, u"スタティック"},
    {1109, Static, {17, 40, 84, 8}, u"スタティック", Style::EndEllipsis},
    {IdcLoveYearStemJudgement, Static, {102, 38, 70, 12}, u"スタティック"},
    {1125, Static, {37, 50, 21, 8}, u"年柱左"},
    {IdcLoveLowerYearStem, Static, {60, 48, 41, 12}, u"スタティック"},
    {1106, Static, {17, 62, 161, 8}, u"スタティック", Style::EndEllipsis},
    {1402, Static, {37, 72, 21, 8}, u"日柱左"},
    {IdcLoveUpperDayStem, Static, {60, 70, 41, 12}, u"スタティック"},
    {1110, Static, {17, 82, 84, 8}, u"スタティック", Style::EndEllipsis},
    {IdcLoveDayStemJudgement, Static, {102, 80, 70, 12}, u"スタティック"},
    {1126, Static, {37, 92, 21, 8}, u"日柱左"},
    {IdcLoveLowerDayStem, Static, {60, 90, 41, 12}, u"スタティック"},
    // Method 2: month branches.
    {1406, GroupBox, {7, 109, 170, 57}, u"恋愛判断 方法２   P.134"},
    {1107, Static, {17, 122, 161, 8}, u"スタティック", Style::EndEllipsis},
    {1403, Static, {37, 132, 21, 8}, u"月柱中"},
    {IdcLoveUpperMonthBranch, Static, {60, 130, 24, 12}, u"スタティック"},
    {1111, Static, {17, 142, 72, 8}, u"スタティック", Style::EndEllipsis},
    {IdcLoveMonthBranchJudgement, Static, {90, 140, 70, 12}, u"スタティック"},
    {1127, Static, {37, 152, 21, 8}, u"月柱中"},
    {IdcLoveLowerMonthBranch, Static, {60, 150, 24, 12}, u"スタティック"},
    // Method 3: the month hidden-stem stars.
    {1407, GroupBox, {7, 169, 170, 56}, u"恋愛判断 方法３   P.135"},
    {1108, Static, {17, 182, 161, 8}, u"スタティック", Style::EndEllipsis},
    {1404, Static, {37, 192, 21, 8}, u"月柱右"},
    {IdcLoveUpperStar, Static, {60, 190, 24, 12}, u"スタティック"},
    {1112, Static, {17, 202, 72, 8}, u"スタティック", Style::EndEllipsis},
    {IdcLoveStarJudgement, Static, {90, 200, 86, 12}, u"スタティック"},
    {1128, Static, {37, 212, 21, 8}, u"月柱右"},
    {IdcLoveLowerStar, Static, {60, 210, 24, 12}, u"スタティック"},
    {platform::IdOk, DefPushButton, {7, 234, 14, 14}, u"OK", Style::Hidden},
    {platform::IdCancel, PushButton, {138, 234, 40, 14}, u"戻　る"},
};

}  // namespace

const platform::DialogTemplate LoveTemplate = {136,     u"恋愛…いつ、どんな人とめぐり合うか", 185, 255, 110, u"游明朝",
                                               Controls};

}  // namespace kazane::resources
