// SPDX-License-Identifier: GPL-3.0-or-later
// The relations of stems and branches, each stated once: the cycles and their wrap-around, the
// sixty pillars with their 納音 and the month stems of a year (五虎遁), the stem combinations and
// clashes (干合, 干冲), the branch relations (六合, 冲, 害, 破, 刑, 三合, 半会, 方合), the void
// branches (空亡) and the handbook order of the ten gods. The pairs and groups are those of the
// classical manuals (淵海子平, 三命通会).
#pragma once

#include "engine/vocabulary.h"

namespace kazane {

// --- The cycles ---

// `index` brought into [0, count) with floored division, so that a step back from 0 wraps to
// count − 1 and negative years keep the cycle.
constexpr int wrapIndex(int index, int count) {
    const int rest = index % count;
    return rest < 0 ? rest + count : rest;
}

constexpr Stem stepStem(Stem stem, int steps) { return wrapIndex(stem + steps, StemCount); }              // [0, 9]
constexpr Branch stepBranch(Branch branch, int steps) { return wrapIndex(branch + steps, BranchCount); }  // [0, 11]

// The stem and branch of a Gregorian year as the calendar counts it, from its 立春 on: 1984
// and 2024 are 甲子 and 甲辰 years.
constexpr Stem yearStem(int year) { return wrapIndex(year + 6, StemCount); }
constexpr Branch yearBranch(int year) { return wrapIndex(year + 8, BranchCount); }

// --- The sixty pillars (六十干支) ---

inline constexpr int SexagenaryCount = 60;

// 甲子 = 0 … 癸亥 = 59; −1 for a stem and a branch of different polarity or an unknown one.
constexpr int sexagenaryIndex(Stem stem, Branch branch) {
    if (stem < 0 || branch < 0 || stem % 2 != branch % 2) return -1;
    return wrapIndex(6 * stem - 5 * branch, SexagenaryCount);
}
constexpr Stem sexagenaryStem(int index) { return index % StemCount; }
constexpr Branch sexagenaryBranch(int index) { return index % BranchCount; }
// `steps` pillars on (negative: back) through the cycle.
constexpr int stepSexagenary(int index, int steps) { return wrapIndex(index + steps, SexagenaryCount); }

// 納音: the sixty pillars in pairs, 甲子・乙丑 海中金 first; the index into NayinNames.
constexpr int nayinIndex(int sexagenary) { return sexagenary / 2; }  // [0, 29]

// 五虎遁: a year's month stems follow its year stem. The 寅 month, the first of the year, takes 丙
// in 甲 and 己 years, 戊 in 乙・庚, 庚 in 丙・辛, 壬 in 丁・壬 and 甲 in 戊・癸; each month after it the next
// stem, through 子 and 丑, the eleventh and twelfth months.
constexpr Stem monthStemOfYear(Stem yearStem, Branch monthBranch) {
    return stepStem(2 * yearStem + 2, wrapIndex(monthBranch - 2, BranchCount));
}

// 空亡: the decade (旬) of a pillar starts at the 甲 before it and holds ten branches; the two it
// leaves out are void. 甲子 leaves out 戌 and 亥.
struct VoidBranches {
    Branch first;
    Branch second;
};
constexpr VoidBranches voidBranches(Stem stem, Branch branch) {
    return {stepBranch(branch, 10 - stem), stepBranch(branch, 11 - stem)};
}

// --- Stems ---

// 干合: a stem joins the stem five places on, one yang and one yin: 甲己, 乙庚, 丙辛, 丁壬, 戊癸.
constexpr Stem combiningStem(Stem stem) { return stepStem(stem, 5); }
// 干冲: the stem six places on, of the same polarity and of the element across the compass: 甲庚,
// 乙辛, 丙壬, 丁癸. 戊 and 己 stand in the centre and clash with none (−1).
constexpr Stem clashingStem(Stem stem) {
    if (stem == 4 || stem == 5) return -1;
    return stepStem(stem, stem < 4 ? 6 : -6);
}

// --- Branches ---

// 六合: 子丑, 寅亥, 卯戌, 辰酉, 巳申, 午未 (each pair adds up to 1, mod 12).
constexpr Branch combiningBranch(Branch branch) { return wrapIndex(1 - branch, BranchCount); }
// 冲 (六冲): the branch opposite, six places on.
constexpr Branch clashingBranch(Branch branch) { return stepBranch(branch, 6); }
// 害 (六害): 子未, 丑午, 寅巳, 卯辰, 申亥, 酉戌 (each pair adds up to 7, mod 12).
constexpr Branch harmingBranch(Branch branch) { return wrapIndex(7 - branch, BranchCount); }
// 破 (六破): 子酉, 丑辰, 寅亥, 卯午, 巳申, 未戌: a yang branch three places back, a yin one three on.
constexpr Branch destroyingBranch(Branch branch) { return stepBranch(branch, branch % 2 == 0 ? -3 : 3); }

// 刑: the branch each branch punishes. 寅→巳→申→寅 and 丑→戌→未→丑 are the two 三刑, 子 and 卯
// punish each other (相刑), and 辰 午 酉 亥 punish themselves (自刑).
Branch punishedBranch(Branch branch);
constexpr bool isSelfPunishing(Branch branch) { return branch == 4 || branch == 6 || branch == 9 || branch == 11; }
// Whether either of two branches punishes the other, a self-punishing branch included.
bool isPunishment(Branch first, Branch second);
// Whether three branches are one of the two 三刑 groups: 寅巳申 or 丑戌未, in any order.
bool isThreePunishment(Branch first, Branch second, Branch third);

// 三合: 申子辰 水, 亥卯未 木, 寅午戌 火, 巳酉丑 金 — branches four apart, whose middle member (子
// 卯 午 酉) is the element at its height (旺).
Element threeHarmonyElement(Branch branch);
constexpr bool isThreeHarmonyCentre(Branch branch) { return branch % 3 == 0; }
// The whole group, in any order.
bool isThreeHarmony(Branch first, Branch second, Branch third);
// 半会: two different members of one 三合 group, one of them its centre (申子, 子辰 …).
bool isHalfHarmony(Branch first, Branch second);

// 方合: the three branches of one season and direction: 寅卯辰 木 (east), 巳午未 火 (south),
// 申酉戌 金 (west), 亥子丑 水 (north).
Element directionElement(Branch branch);
bool isDirectionalHarmony(Branch first, Branch second, Branch third);

// --- Ten gods ---

// A ten god's place in the handbook's order, which starts at 食神: 食神 傷官 偏財 正財 偏官 正官
// 偏印 印綬 比肩 劫財, the alphabet stars A…H, R, S.
constexpr int handbookOrder(TenGod god) { return wrapIndex(god + 8, TenGodCount); }  // [0, 9] for any value

}  // namespace kazane
