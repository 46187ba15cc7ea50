// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog template 138, the fortune reading (運勢): two blocks, upper and lower, each with the
// month pillar's two stars and their page, and a frame of five judgement rows with fixed pages.
#pragma once

#include "platform/dialog_template.h"

namespace kazane::resources {

// The controls of one block; the lower block repeats the upper 133 units lower.
struct FortuneBlockIds {
    int title;
    int starLabel;        // "月柱右と左"
    int star;             // "A → Cの運勢"
    int combinationPage;  // "P.999" until filled
    int frame;            // group box with the block caption
    int stageLabel;       // "補運" / "十二運"
    int stageRow;
    int stagePage;         // "P.22"
    int specialStarLabel;  // "吉凶星" / "特殊星[神殺]"
    int specialStarRow;
    int specialStarPages;  // "P.23～P.25"
    int strengthLabel;     // "図式強弱"
    int strengthRow;
    int strengthPage;      // "P.26"
    int combinationLabel;  // "干合"
    int combinationRow;
    int combinationRowPage;  // "P.27"
    int voidLabel;           // "空亡"
    int voidRow;
    int voidPage;  // "P.27"
};

inline constexpr FortuneBlockIds IdcFortuneBlocks[2] = {
    {1093, 1401, 1119, 1098, 1117, 1055, 1123, 1402, 1057, 1129,
     1403, 1407, 1131, 1404, 1408, 1133, 1405, 1409, 1135, 1406},
    {1094, 1125, 1120, 1099, 1118, 1056, 1124, 1100, 1058, 1130,
     1101, 1126, 1132, 1102, 1127, 1134, 1103, 1128, 1136, 1104},
};

extern const platform::DialogTemplate FortuneTemplate;

}  // namespace kazane::resources
