// SPDX-License-Identifier: GPL-3.0-or-later
// What the fortune reading shows for the sample pair that the reading tests and the window
// tests share: upper 2000-01-01 11:00 without a name, lower 1974-03-15 7:00 "鈴木".
#pragma once

namespace kazane::test {

struct ExpectedFortuneBlock {
    const char* title;
    const char* starLabel;
    const char* combinationPage;
    const char* caption;
    const char* stageRow;
    const char* specialStarRow;
    const char* strengthRow;
    const char* combinationRow;
    const char* voidRow;
};

// Upper: 己卯 丙子 戊午 戊午, month stars 正財 (hidden 癸) and 偏印 (stem 丙).
// Lower: 甲寅 丁卯 乙卯 庚辰, month stars 劫財 (hidden 甲) and 食神 (stem 丁).
// [notation: default, classical][row: upper, lower]
inline const ExpectedFortuneBlock SamplePairFortune[2][2] = {
    {{"上段", "D → Gの運勢", "P.80", "Dタイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強),  帝旺(強)",
      "羊刃x2(23), 咸池x3(24), 囚獄(24)", "身弱　2個の強い補運あり", "あり 土 ― ㊌", "子  丑　月柱空亡"},
     {"鈴木", "S → Aの運勢", "P.122", "Sタイプの吉凶判断　P.129", "帝旺(強),  建禄(強),  建禄(強),  冠帯(強)",
      "羊刃(23), 月徳貴人x2(23), 咸池x2(24)", "身旺  日柱左 ㊍ ― 3月(卯月)生", "なし", "子  丑　"}},
    {{"上段", "正財 → 偏印の運勢", "P.80", "正財タイプの吉凶判断　P.82", "沐浴(中),  胎(中),  帝旺(強),  帝旺(強)",
      "羊刃x2(23), 咸池x3(24), 囚獄(24)", "身弱　2個の強い十二運あり", "あり 戊 ― 癸", "子  丑　月柱空亡"},
     {"鈴木", "劫財 → 食神の運勢", "P.122", "劫財タイプの吉凶判断　P.129", "帝旺(強),  建禄(強),  建禄(強),  冠帯(強)",
      "羊刃(23), 月徳貴人x2(23), 咸池x2(24)", "身旺  日柱左 乙 ― 3月(卯月)生", "なし", "子  丑　"}},
};

}  // namespace kazane::test
