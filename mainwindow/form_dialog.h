// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the window's small form dialogs (settings, details): a form of labelled fields
// over the buttons OK and キャンセル.
#pragma once

class QDialog;
class QFormLayout;

namespace kazane {

// Lays `form` out in `dialog` with OK (accept) and キャンセル (reject) under it.
void layOutForm(QDialog& dialog, QFormLayout* form);

}  // namespace kazane
