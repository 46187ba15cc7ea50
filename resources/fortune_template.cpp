// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune reading's template.
#include "resources/fortune_template.h"

namespace kazane::resources {
namespace {

using enum platform::ControlKind;
using platform::ControlTemplate;
namespace Style = platform::Style;

// The special-star row holds several lines, and its label wraps when it reads 特殊星[神殺].
const ControlTemplate Controls[] = {
    // Upper block.
    {1093, Static, {7, 7, 256, 10}, u"スタティック", Style::EndEllipsis},
    {1401, Static, {14, 20, 34, 8}, u"月柱右と左"},
    {1119, Static, {50, 18, 84, 12}, u"スタティック"},
    {1098, Static, {136, 20, 21, 8}, u"P.999"},
    {1117, GroupBox, {7, 32, 256, 101}, u"スタティック"},
    {1055, Static, {14, 44, 21, 8}, u"補運"},
    {1123, Static, {39, 42, 178, 12}, u"スタティック"},
    {1402, Static, {221, 44, 17, 8}, u"P.22"},
    {1057, Static, {14, 57, 21, 17}, u"吉凶星", Style::WordWrap},
    {1129, Static, {40, 57, 174, 34}, u"スタティック", Style::WordWrap},
    {1403, Static, {221, 57, 39, 8}, u"P.23\uFF5EP.25"},
    {1407, Static, {14, 93, 28, 8}, u"図式強弱"},
    {1131, Static, {46, 91, 174, 12}, u"スタティック"},
    {1404, Static, {221, 93, 17, 8}, u"P.26"},
    {1408, Static, {14, 106, 14, 8}, u"干合"},
    {1133, Static, {39, 104, 178, 12}, u"スタティック"},
    {1405, Static, {221, 106, 17, 8}, u"P.27"},
    {1409, Static, {14, 119, 14, 8}, u"空亡"},
    {1135, Static, {39, 117, 178, 12}, u"スタティック"},
    {1406, Static, {221, 119, 17, 8}, u"P.27"},
    // Lower block: the same, 133 units lower.
    {1094, Static, {7, 140, 256, 10}, u"スタティック", Style::EndEllipsis},
    {1125, Static, {14, 153, 34, 8}, u"月柱右と左"},
    {1120, Static, {50, 151, 84, 12}, u"スタティック"},
    {1099, Static, {136, 153, 21, 8}, u"P.999"},
    {1118, GroupBox, {7, 165, 256, 101}, u"スタティック"},
    {1056, Static, {14, 177, 21, 8}, u"補運"},
    {1124, Static, {39, 175, 178, 12}, u"スタティック"},
    {1100, Static, {221, 177, 17, 8}, u"P.22"},
    {1058, Static, {14, 190, 21, 17}, u"吉凶星", Style::WordWrap},
    {1130, Static, {40, 190, 174, 34}, u"スタティック", Style::WordWrap},
    {1101, Static, {221, 190, 39, 8}, u"P.23\uFF5EP.25"},
    {1126, Static, {14, 226, 28, 8}, u"図式強弱"},
    {1132, Static, {46, 224, 174, 12}, u"スタティック"},
    {1102, Static, {221, 226, 17, 8}, u"P.26"},
    {1127, Static, {14, 239, 14, 8}, u"干合"},
    {1134, Static, {39, 237, 178, 12}, u"スタティック"},
    {1103, Static, {221, 239, 17, 8}, u"P.27"},
    {1128, Static, {14, 252, 14, 8}, u"空亡"},
    {1136, Static, {39, 250, 178, 12}, u"スタティック"},
    {1104, Static, {221, 252, 17, 8}, u"P.27"},
    {platform::IdOk, DefPushButton, {7, 272, 14, 14}, u"OK", Style::Hidden},
    {platform::IdCancel, PushButton, {223, 272, 40, 14}, u"戻　る"},
};

}  // namespace

// Id 138. The control list gives each block's controls in the same order as the fields of
// IdcFortuneBlocks, so the upper block runs 1093, 1401, 1119 … 1406 and the lower block 1094,
// 1125, 1120 … 1104. Each lower control sits 133 units below its upper twin; for example, the
// group box moves from 32 to 165, and its height of 101 ends it at 266, above the buttons at 272.
// The "P.999" and "スタティック" texts are placeholders that the dialog overwrites. The hidden OK button
// is only the default button.
const platform::DialogTemplate FortuneTemplate = {
    138, u"運勢…あなたはどんな船に乗っているか", 270, 293, 110, u"游明朝", Controls};

}  // namespace kazane::resources
