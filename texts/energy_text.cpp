// SPDX-License-Identifier: GPL-3.0-or-later
// The rule of the stages' energy in words.
#include "texts/energy_text.h"

#include <algorithm>
#include <array>

#include "engine/full_chart.h"
#include "engine/notation.h"
#include "engine/vocabulary.h"

namespace kazane {

// Lists every stage from the highest energy to the lowest, then states which pillars are summed
// and where the strong and weak bands begin.
std::u16string energyRuleText() {
    // The stages from the strongest down.
    std::array<Stage, StageCount> stages{};
    // Fills the array with every stage in enum order; the stable sort below keeps that order among
    // stages with equal energy.
    for (int at = 0; at < StageCount; ++at) stages[static_cast<std::size_t>(at)] = static_cast<Stage>(at);
    // Sorts by stageEnergy in descending order, so the scale reads from the strongest stage down.
    std::stable_sort(stages.begin(), stages.end(), [](Stage a, Stage b) { return stageEnergy(a) > stageEnergy(b); });
    std::u16string scale;
    for (const Stage stage : stages)
        scale += (scale.empty() ? u"" : u" ") + std::u16string(StageNames[static_cast<std::size_t>(stage)]) +
                 decimalText(stageEnergy(stage));
    // Both bands come from the engine's StrongEnergyFrom and WeakEnergyUpTo, so the sentence stays
    // in step with the thresholds, and the scale closes it in full-width brackets.
    return u"合計は年柱・月柱・日柱の和で、時柱は含めない。" + decimalText(StrongEnergyFrom) + u"以上が" +
           std::u16string(EnergyBandNames[static_cast<std::size_t>(EnergyBand::Strong)]) + u"、" +
           decimalText(WeakEnergyUpTo) + u"以下が" +
           std::u16string(EnergyBandNames[static_cast<std::size_t>(EnergyBand::Weak)]) + u"（" + scale + u"）";
}

}  // namespace kazane
