// Message boxes: modal, with an OK button, owned by the dialog that shows them.
#pragma once

#include <QString>

class QWidget;

namespace kazane::platform {

// The caption of every message box: the application's title, "カザネ".
QString messageCaption();

// Shows `text` with a warning icon and an OK button over `owner`; returns when the user
// closes it.
void messageBox(QWidget* owner, const QString& text);

}  // namespace kazane::platform
