// SPDX-License-Identifier: GPL-3.0-or-later
// The branch relations that are groups or a table rather than one step of arithmetic.
#include "engine/relations.h"

#include <array>

namespace kazane {
namespace {

//                                                子  丑  寅 卯 辰 巳 午 未 申 酉 戌  亥
constexpr std::array<Branch, BranchCount> Punished = {3, 10, 5, 0, 4, 8, 6, 1, 2, 9, 7, 11};

// Three different branches of the same group, where `group` numbers the groups of a branch.
template <typename Group>
bool sameGroupOfThree(Branch first, Branch second, Branch third, Group group) {
    if (first < 0 || second < 0 || third < 0) return false;
    if (first == second || second == third || first == third) return false;
    return group(first) == group(second) && group(second) == group(third);
}

constexpr int threeHarmonyGroup(Branch branch) { return branch % 4; }               // 0 水 1 金 2 火 3 木
constexpr int directionGroup(Branch branch) { return stepBranch(branch, -2) / 3; }  // 0 木 1 火 2 金 3 水

constexpr std::array<Element, 4> ThreeHarmonyElements = {4, 3, 1, 0};
constexpr std::array<Element, 4> DirectionElements = {0, 1, 3, 4};

}  // namespace

Branch punishedBranch(Branch branch) { return Punished[static_cast<std::size_t>(branch)]; }

bool isPunishment(Branch first, Branch second) {
    if (first < 0 || second < 0) return false;
    return punishedBranch(first) == second || punishedBranch(second) == first;
}

bool isThreePunishment(Branch first, Branch second, Branch third) {
    // Each of the two groups is a cycle of punishment (寅→巳→申→寅, 丑→戌→未→丑); 子 and 卯
    // punish each other and make no group of three.
    auto group = [](Branch branch) {
        if (branch == 2 || branch == 5 || branch == 8) return 0;   // 寅 巳 申
        if (branch == 1 || branch == 10 || branch == 7) return 1;  // 丑 戌 未
        return 2 + branch;                                         // a group of its own
    };
    return sameGroupOfThree(first, second, third, group);
}

Element threeHarmonyElement(Branch branch) {
    return ThreeHarmonyElements[static_cast<std::size_t>(threeHarmonyGroup(branch))];
}

bool isThreeHarmony(Branch first, Branch second, Branch third) {
    return sameGroupOfThree(first, second, third, threeHarmonyGroup);
}

bool isHalfHarmony(Branch first, Branch second) {
    if (first < 0 || second < 0 || first == second) return false;
    if (threeHarmonyGroup(first) != threeHarmonyGroup(second)) return false;
    return isThreeHarmonyCentre(first) || isThreeHarmonyCentre(second);
}

Element directionElement(Branch branch) { return DirectionElements[static_cast<std::size_t>(directionGroup(branch))]; }

bool isDirectionalHarmony(Branch first, Branch second, Branch third) {
    return sameGroupOfThree(first, second, third, directionGroup);
}

}  // namespace kazane
