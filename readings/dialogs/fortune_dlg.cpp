// SPDX-License-Identifier: GPL-3.0-or-later
// The fortune reading's dialog: fonts, the row labels of the notation, both blocks and the
// upper-only hiding of the lower block.
#include "readings/dialogs/fortune_dlg.h"

#include "resources/fortune_template.h"

namespace kazane {

using namespace resources;

CFortuneDlg::CFortuneDlg(QWidget* parent, const ChartRows& rows) : ReadingDialogBase(FortuneTemplate, parent, rows) {}

bool CFortuneDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel});
    for (const FortuneBlockIds& ids : IdcFortuneBlocks) {
        setLabelFont({ids.frame, ids.stageLabel, ids.specialStarLabel, ids.specialStarRow, ids.combinationPage,
                      ids.stagePage, ids.specialStarPages, ids.strengthPage, ids.combinationRowPage, ids.voidPage,
                      ids.starLabel, ids.strengthLabel, ids.combinationLabel, ids.voidLabel});
        setReadingFont({ids.title, ids.star, ids.stageRow, ids.strengthRow, ids.combinationRow, ids.voidRow});
    }

    texts_ = buildFortuneTexts(rows_);
    // Upper-only: the lower block keeps no frame, label or fixed page either.
    const FortuneBlockIds& lower = IdcFortuneBlocks[1];
    for (int id : {lower.starLabel, lower.strengthLabel, lower.combinationLabel, lower.voidLabel, lower.frame,
                   lower.stagePage, lower.specialStarPages, lower.strengthPage, lower.combinationRowPage,
                   lower.voidPage, lower.stageLabel, lower.specialStarLabel})
        showControl(id, texts_.lowerBlockShown);
    UpdateData(false);
    return true;
}

void CFortuneDlg::DoDataExchange(platform::DataExchange& exchange) {
    for (std::size_t row = 0; row < 2; ++row) {
        const FortuneBlockIds& ids = IdcFortuneBlocks[row];
        FortuneBlock& block = texts_.blocks[row];
        exchange.text(ids.title, block.title);
        exchange.text(ids.combinationPage, block.combinationPage);
        exchange.text(ids.star, block.starLabel);
        exchange.text(ids.frame, block.caption);
        exchange.text(ids.stageRow, block.stageRow);
        exchange.text(ids.specialStarRow, block.specialStarRow);
        exchange.text(ids.strengthRow, block.strengthRow);
        exchange.text(ids.combinationRow, block.combinationRow);
        exchange.text(ids.voidRow, block.voidRow);
        // The two row labels read as the notation wants (補運 / 十二運, 吉凶星 / 特殊星[神殺]).
        exchange.text(ids.stageLabel, texts_.stageLabel);
        exchange.text(ids.specialStarLabel, texts_.specialStarLabel);
    }
}

}  // namespace kazane
