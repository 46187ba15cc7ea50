// SPDX-License-Identifier: GPL-3.0-or-later
// The love reading's dialog: fonts, both persons' names and values, the four judgements and
// the upper-only hiding of the lower labels.
#include "readings/dialogs/love_dlg.h"

#include "resources/love_template.h"

namespace kazane {

using namespace resources;

// The base class gets the love template and keeps the rows, which OnInitDialog later reads as
// rows_.
CLoveDlg::CLoveDlg(QWidget* parent, const ChartRows& rows) : ReadingDialogBase(LoveTemplate, parent, rows) {}

bool CLoveDlg::OnInitDialog() {
    // The dialog's own setup runs first, before any font, text or visibility is applied to the
    // template's controls.
    Dialog::OnInitDialog();
    setLabelFont({platform::IdOk, platform::IdCancel});
    for (std::size_t i = 0; i < 4; ++i)
        setLabelFont({IdcLoveUpperNames[i], IdcLoveLowerNames[i], IdcLoveUpperLabels[i], IdcLoveLowerLabels[i]});
    for (int frame : IdcLoveMethodFrames) setLabelFont({frame});
    setReadingFont({IdcLoveUpperYearStem, IdcLoveLowerYearStem, IdcLoveUpperMonthBranch, IdcLoveLowerMonthBranch,
                    IdcLoveUpperDayStem, IdcLoveLowerDayStem, IdcLoveUpperStar, IdcLoveLowerStar,
                    IdcLoveYearStemJudgement, IdcLoveDayStemJudgement, IdcLoveMonthBranchJudgement,
                    IdcLoveStarJudgement});

    // The texts are built once from the rows here; nothing in this dialog rebuilds them, so the
    // dialog shows the rows as they were when it opened.
    texts_ = buildLoveTexts(rows_);
    // One flag from the built texts shows or hides all four lower labels together.
    for (int id : IdcLoveLowerLabels) showControl(id, texts_.lowerLabelsShown);
    // UpdateData(false) pushes texts_ into the controls through DoDataExchange, so it has to come
    // after buildLoveTexts has filled them.
    UpdateData(false);
    return true;
}

void CLoveDlg::DoDataExchange(platform::DataExchange& exchange) {
    // Each of the four comparisons repeats both names, so the same two strings go to four upper
    // and four lower name controls.
    for (std::size_t comparison = 0; comparison < 4; ++comparison) {
        exchange.text(IdcLoveUpperNames[comparison], texts_.persons[0].name);
        exchange.text(IdcLoveLowerNames[comparison], texts_.persons[1].name);
    }
    // Person 0 always feeds the upper controls and person 1 the lower ones.
    exchange.text(IdcLoveUpperYearStem, texts_.persons[0].yearStem);
    exchange.text(IdcLoveLowerYearStem, texts_.persons[1].yearStem);
    exchange.text(IdcLoveUpperDayStem, texts_.persons[0].dayStem);
    exchange.text(IdcLoveLowerDayStem, texts_.persons[1].dayStem);
    exchange.text(IdcLoveUpperMonthBranch, texts_.persons[0].monthBranch);
    exchange.text(IdcLoveLowerMonthBranch, texts_.persons[1].monthBranch);
    exchange.text(IdcLoveUpperStar, texts_.persons[0].star);
    exchange.text(IdcLoveLowerStar, texts_.persons[1].star);
    exchange.text(IdcLoveYearStemJudgement, texts_.yearStemJudgement);
    exchange.text(IdcLoveDayStemJudgement, texts_.dayStemJudgement);
    exchange.text(IdcLoveMonthBranchJudgement, texts_.monthBranchJudgement);
    exchange.text(IdcLoveStarJudgement, texts_.starJudgement);
}

}  // namespace kazane
