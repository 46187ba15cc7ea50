// SPDX-License-Identifier: GPL-3.0-or-later
// A paint device that draws nothing and keeps every piece of text painted onto it, with its
// font, in the order it was painted: what the pages put on paper, for the PDF's text map
// (print/drawn_glyphs.h). It measures like the device it stands in for, so the pages lay out
// the same.
#pragma once

#include <memory>
#include <vector>

#include <QFont>
#include <QPaintDevice>
#include <QString>

namespace kazane::print {

struct PaintedText {
    QFont font;
    QString text;
};

class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(const QPaintDevice& model);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<PaintedText>& texts() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    const QPaintDevice& model_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace kazane::print
