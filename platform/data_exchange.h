// SPDX-License-Identifier: GPL-3.0-or-later
// Data exchange between a dialog's members and its controls, in either direction: each
// dialog lists its bindings once in DoDataExchange, and UpdateData(true) reads the controls
// into the members, UpdateData(false) writes the members to the controls.
#pragma once

#include <string>

#include <QString>

namespace kazane::platform {

class Dialog;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool fromControls);

    // true: controls → members (and validation); false: members → controls.
    bool fromControls() const { return fromControls_; }
    // A failed exchange skips every later binding of the same pass.
    bool failed() const { return failed_; }

    // The text of a static, edit, button, check box or group box.
    void text(int id, QString& value);
    void text(int id, std::u16string& value);
    // Position in a combo box's list; −1 when nothing is selected.
    void comboIndex(int id, int& value);
    // Position of a list box's selection; −1 when nothing is selected.
    void listIndex(int id, int& value);
    // Check state of a check box.
    void check(int id, bool& value);
    // A whole number typed into an edit, from `minimum` to `maximum`. When the text is not a
    // whole number or lies outside the range, a message box says "整数を入力してください。" or
    // "%1 から %2 までの整数を入力してください。", the focus returns to the control with
    // its text selected, and the exchange fails.
    void integer(int id, int& value, int minimum, int maximum);

private:
    bool proceed() const { return !failed_; }
    void fail(int id, const QString& message);

    Dialog& dialog_;
    bool fromControls_;
    bool failed_ = false;
};

// The two messages of the integer exchange.
QString integerMessage();
QString integerRangeMessage(int minimum, int maximum);

}  // namespace kazane::platform
