// SPDX-License-Identifier: GPL-3.0-or-later
// CAboutDlg, the about box (template 100): the icon, "カザネ Version" with the project's version, the
// licence and an OK button.
#pragma once

#include "platform/dialog.h"
#include "resources/about_template.h"

namespace kazane {

class CAboutDlg : public platform::Dialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr) : Dialog(resources::AboutTemplate, parent) {}
};

}  // namespace kazane
