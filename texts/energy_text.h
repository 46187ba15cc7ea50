// SPDX-License-Identifier: GPL-3.0-or-later
// How the energy of the twelve stages is counted, in words, from the engine's own table and bands.
#pragma once

#include <string>

namespace kazane {

// "合計は年柱・月柱・日柱の和で、時柱は含めない。20以上が強、10以下が弱（帝旺12 建禄11 … 絶1）"
std::u16string energyRuleText();

}  // namespace kazane
