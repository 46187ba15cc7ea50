// SPDX-License-Identifier: GPL-3.0-or-later
// The integer exchange of the platform layer: the two messages, the focus back on the edit,
// the failure reported, and the bindings after a failure left alone.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>

#include "gui_test_support.h"
#include "platform/dialog.h"

using namespace Qt::StringLiterals;

namespace kazane::platform {
namespace {

constexpr int IdcYear = 1061;
constexpr int IdcNote = 1062;
const ControlTemplate Controls[] = {
    {IdcYear, ControlKind::Edit, {7, 7, 40, 12}, {}, Style::RightAligned},
    {IdcNote, ControlKind::Edit, {7, 24, 80, 12}},
    {IdOk, ControlKind::DefPushButton, {7, 40, 40, 14}, u"OK"},
};
const DialogTemplate YearTemplate = {900, u"年", 100, 60, 90, u"MS UI Gothic", Controls};

// A year from 1600 to 2199, and a note that comes after it in the exchange.
class YearDialog : public Dialog {
public:
    YearDialog() : Dialog(YearTemplate) {}
    int year = 2000;
    QString note = u"before"_s;

protected:
    void DoDataExchange(DataExchange& exchange) override {
        exchange.integer(IdcYear, year, 1600, 2199);
        exchange.text(IdcNote, note);
    }
};

struct Case {
    const char* rule;
    QString typed;
    bool accepted;
    int year;         // the member afterwards
    QString message;  // empty: no message box
};

const Case cases[] = {
    {"a year inside the range", u"1974"_s, true, 1974, {}},
    {"spaces around the number are allowed", u" 2199 "_s, true, 2199, {}},
    {"the lowest year", u"1600"_s, true, 1600, {}},
    {"below the range", u"1599"_s, false, 2000, u"1600 から 2199 までの整数を入力してください。"_s},
    {"above the range", u"2200"_s, false, 2000, u"1600 から 2199 までの整数を入力してください。"_s},
    {"not a number", u"平成"_s, false, 2000, u"整数を入力してください。"_s},
    {"a number with letters after it", u"2000年"_s, false, 2000, u"整数を入力してください。"_s},
    {"empty", u""_s, false, 2000, u"整数を入力してください。"_s},
    {"too large for any integer", u"99999999999999999999"_s, false, 2000, u"整数を入力してください。"_s},
};

TEST(DataExchange, IntegerWithRange) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        YearDialog dialog;
        dialog.show();
        dialog.edit(IdcYear)->setText(c.typed);
        dialog.edit(IdcNote)->setText(u"after"_s);
        QString shown;
        bool result = false;
        if (c.message.isEmpty()) {
            result = dialog.UpdateData(true);
        } else {
            kazane::testing::whileModal([&] { result = dialog.UpdateData(true); },
                                        [&](QWidget* modal) {
                                            if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text();
                                        });
        }
        EXPECT_EQ(result, c.accepted);
        EXPECT_EQ(dialog.year, c.year);
        EXPECT_EQ(shown, c.message);
        // After a failure the later bindings are skipped and the edit has the focus back.
        EXPECT_EQ(dialog.note, c.accepted ? u"after"_s : u"before"_s);
        if (!c.accepted) {
            EXPECT_EQ(dialog.focusWidget(), dialog.edit(IdcYear));
        }
    }
}

TEST(DataExchange, IntegerToTheControl) {
    YearDialog dialog;
    dialog.year = 1868;
    dialog.show();  // initialisation writes the members to the controls
    EXPECT_EQ(dialog.edit(IdcYear)->text(), u"1868"_s);
}

}  // namespace
}  // namespace kazane::platform
