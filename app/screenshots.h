// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the program's windows for a sample pair of charts, written as PNG files so a
// person can look at what the program shows (kazane --screenshot DIR).
#pragma once

#include <utility>

#include <QString>

class QImage;
class QWidget;

namespace kazane {

class ScreenshotWriter {
public:
    explicit ScreenshotWriter(QString directory) : directory_(std::move(directory)) {}

    // Shows `widget` if it is not shown yet, lets it paint, and writes DIR/name.png.
    bool save(const QString& name, QWidget& widget);
    // A picture painted without a window (a printed page) as DIR/name.png.
    bool saveImage(const QString& name, const QImage& image);
    int written() const { return written_; }
    int failed() const { return failed_; }

private:
    QString directory_;
    int written_ = 0;
    int failed_ = 0;
};

// The main window before and after "図式作成" for the sample pair, in both notations and upper
// only, its menu, every reading (default, classical, upper only), the about box, and the 万年暦
// with and without 日運 in both notations, its search and its printed page. Returns the process exit status: 0
// when every file was written.
int writeScreenshots(const QString& directory);

}  // namespace kazane
