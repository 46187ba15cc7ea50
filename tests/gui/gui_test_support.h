// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: choosing a combo entry as the user does, and looking at the
// modal dialog or message box an action opens.
#pragma once

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

namespace kazane::testing {

// Picks the entry with this text, as a click in the drop-down list does (selection, then the
// "activated" notification the window listens to).
inline void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << "no entry " << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline QString labelText(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label ? label->text() : QString();
}

// Runs `action`, which should open a modal window; `inspect` is given that window while it is
// open (nullptr when none opened), then the window is closed.
inline void whileModal(const std::function<void()>& action, const std::function<void(QWidget*)>& inspect) {
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        inspected = true;
        inspect(modal);
        if (modal) modal->close();
    });
    action();
    if (!inspected) QApplication::processEvents();
    ASSERT_TRUE(inspected);
}

}  // namespace kazane::testing
