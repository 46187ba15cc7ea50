// SPDX-License-Identifier: GPL-3.0-or-later
// The recording device. QPainter hands a paint engine one text item per run of one face, so
// the runs arrive already split where a fallback face takes over.
#include "print/text_recorder.h"

#include <QPaintEngine>
#include <QTextItem>

namespace kazane::print {

class TextRecorder::Engine final : public QPaintEngine {
public:
    // Every feature, so that QPainter hands everything to this engine as it is.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts.push_back({item.font(), item.text()}); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<PaintedText> texts;
};

TextRecorder::TextRecorder(const QPaintDevice& model) : model_(model), engine_(std::make_unique<Engine>()) {}

TextRecorder::~TextRecorder() = default;

QPaintEngine* TextRecorder::paintEngine() const { return engine_.get(); }

const std::vector<PaintedText>& TextRecorder::texts() const { return engine_->texts; }

int TextRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth: return model_.width();
        case PdmHeight: return model_.height();
        case PdmWidthMM: return model_.widthMM();
        case PdmHeightMM: return model_.heightMM();
        case PdmNumColors: return model_.colorCount();
        case PdmDepth: return model_.depth();
        case PdmDpiX: return model_.logicalDpiX();
        case PdmDpiY: return model_.logicalDpiY();
        case PdmPhysicalDpiX: return model_.physicalDpiX();
        case PdmPhysicalDpiY: return model_.physicalDpiY();
        case PdmDevicePixelRatio: return qRound(model_.devicePixelRatio());
        case PdmDevicePixelRatioScaled: return qRound(model_.devicePixelRatio() * devicePixelRatioFScale());
        default: break;
    }
    return QPaintDevice::metric(metric);
}

}  // namespace kazane::print
