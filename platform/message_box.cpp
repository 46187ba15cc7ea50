// One modal message box with an OK button.
#include "platform/message_box.h"

#include <QMessageBox>

namespace kazane::platform {

QString messageCaption() { return QStringLiteral("カザネ"); }

void messageBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, messageCaption(), text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace kazane::platform
