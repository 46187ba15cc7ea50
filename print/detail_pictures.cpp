// SPDX-License-Identifier: GPL-3.0-or-later
// The relations picture and the five-element pentagon of the full chart.
#include "print/detail_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "engine/notation.h"
#include "platform/qt_text.h"
#include "readings/detail_reading.h"

namespace kazane::print {
namespace {

using platform::toQString;

// Draws in the picture's own units, scaled and centred into `area`.
class PictureScale {
public:
    PictureScale(QPainter& painter, const QRectF& area, const QSizeF& size) : painter_(painter) {
        painter_.save();
        const double scale = std::min(area.width() / size.width(), area.height() / size.height());
        painter_.translate(area.center().x() - size.width() * scale / 2, area.center().y() - size.height() * scale / 2);
        painter_.scale(scale, scale);
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    ~PictureScale() { painter_.restore(); }
    PictureScale(const PictureScale&) = delete;
    PictureScale& operator=(const PictureScale&) = delete;

private:
    QPainter& painter_;
};

void setPixelFont(QPainter& painter, int pixels, bool bold = false) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
}

QColor kindColour(RelationKind kind) {
    switch (kind) {
        case RelationKind::StemCombination:
        case RelationKind::BranchCombination: return {40, 110, 200};
        case RelationKind::ThreeHarmony:
        case RelationKind::HalfHarmony:
        case RelationKind::DirectionalHarmony: return {30, 140, 90};
        case RelationKind::Clash: return {210, 40, 40};
        case RelationKind::Punishment:
        case RelationKind::SelfPunishment: return {150, 60, 170};
        case RelationKind::Harm: return {190, 110, 20};
        case RelationKind::Destruction: return {110, 110, 110};
    }
    return Qt::black;
}

QColor elementColour(std::size_t element, int alpha = 255) {
    static constexpr int Colours[5][3] = {{60, 150, 60}, {215, 65, 50}, {185, 140, 40}, {140, 140, 150}, {50, 95, 195}};
    return {Colours[element][0], Colours[element][1], Colours[element][2], alpha};
}

// The relations picture's figures.
constexpr double PillarWidth = 64;
constexpr double PillarStep = 84;
constexpr double FirstPillarX = 54;  // the centre of 年柱
constexpr double NameTop = 62;
constexpr double StemTop = 80;
constexpr double BranchTop = 120;
constexpr double PillarBottom = 160;

double pillarCentre(int at) { return FirstPillarX + PillarStep * at; }

// The lanes of the arcs on one side: a relation takes the first lane where it overlaps no other.
std::vector<int> lanesOf(const std::vector<const PillarRelation*>& relations) {
    std::vector<int> lanes;
    std::vector<std::vector<std::pair<int, int>>> taken;
    for (const PillarRelation* relation : relations) {
        const int from = relation->pillars[0];
        const int to = relation->pillars[static_cast<std::size_t>(relation->count - 1)];
        std::size_t lane = 0;
        for (; lane < taken.size(); ++lane) {
            const bool free =
                std::none_of(taken[lane].begin(), taken[lane].end(),
                             [&](const std::pair<int, int>& span) { return !(to < span.first || from > span.second); });
            if (free) break;
        }
        if (lane == taken.size()) taken.emplace_back();
        taken[lane].push_back({from, to});
        lanes.push_back(static_cast<int>(lane));
    }
    return lanes;
}

// One side's relations as brackets: a tick from each pillar's edge to the lane, the lane's line
// joining them, the kind's name on it. `direction` is −1 upwards (the stems), +1 downwards.
void drawBrackets(QPainter& painter, const std::vector<const PillarRelation*>& relations, double edge, double room,
                  int direction) {
    if (relations.empty()) return;
    const std::vector<int> lanes = lanesOf(relations);
    const int laneCount = *std::max_element(lanes.begin(), lanes.end()) + 1;
    const double step = std::min(16.0, (room - 10) / laneCount);
    setPixelFont(painter, 10);
    for (std::size_t i = 0; i < relations.size(); ++i) {
        const PillarRelation& relation = *relations[i];
        const QColor colour = kindColour(relation.kind);
        painter.setPen(QPen(colour, 1.6));
        const double y = edge + direction * (8 + step * (lanes[i] + 0.5));
        // Side by side on a pillar, the ticks of different lanes do not meet.
        const double shift = (lanes[i] - (laneCount - 1) / 2.0) * 4;
        const double left = pillarCentre(relation.pillars[0]) + shift;
        const double right = pillarCentre(relation.pillars[static_cast<std::size_t>(relation.count - 1)]) + shift;
        for (int p = 0; p < relation.count; ++p) {
            const double x = pillarCentre(relation.pillars[static_cast<std::size_t>(p)]) + shift;
            painter.drawLine(QPointF(x, edge), QPointF(x, y));
        }
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        const QString name = toQString(RelationKindNames[static_cast<std::size_t>(relation.kind)]);
        const QRectF label(QPointF((left + right) / 2 - 16, y - 6), QSizeF(32, 12));
        painter.fillRect(label, Qt::white);
        painter.setPen(colour);
        painter.drawText(label, Qt::AlignCenter, name);
    }
}

}  // namespace

namespace {

// A chart's four pillars side by side, stem over branch, their names above (or below, with
// `namesBelow`), the stems' top at `stemTop`; an unknown hour's an empty frame.
void drawPillars(QPainter& painter, const FullChart& chart, double stemTop, bool namesBelow, bool classical) {
    constexpr double Cell = BranchTop - StemTop;
    constexpr double NameHeight = StemTop - NameTop;
    for (int at = 0; at < PillarCount; ++at) {
        const double left = pillarCentre(at) - PillarWidth / 2;
        const bool known = at < PillarCount - 1 || chart.hourKnown;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(left, stemTop, PillarWidth, 2 * Cell));
        painter.drawLine(QPointF(left, stemTop + Cell), QPointF(left + PillarWidth, stemTop + Cell));
        setPixelFont(painter, 12);
        const double nameTop = namesBelow ? stemTop + 2 * Cell : stemTop - NameHeight;
        painter.drawText(QRectF(left, nameTop, PillarWidth, NameHeight), Qt::AlignCenter,
                         toQString(PillarNames[static_cast<std::size_t>(at)]));
        if (!known) continue;
        const Pillar& pillar = pillarAt(chart.pillars, at);
        setPixelFont(painter, 26);
        painter.drawText(QRectF(left, stemTop, PillarWidth, Cell), Qt::AlignCenter,
                         toQString(stemText(pillar.stem, classical)));
        painter.drawText(QRectF(left, stemTop + Cell, PillarWidth, Cell), Qt::AlignCenter,
                         toQString(branchText(pillar.branch)));
    }
}

}  // namespace

void paintRelationPicture(QPainter& painter, const QRectF& area, const FullChart& chart, bool classical) {
    const PictureScale scaled(painter, area, RelationPictureSize);
    painter.fillRect(QRectF(QPointF(0, 0), RelationPictureSize), Qt::white);
    drawPillars(painter, chart, StemTop, false, classical);
    std::vector<const PillarRelation*> stems, branches;
    for (const PillarRelation& relation : chart.relations)
        (relation.kind == RelationKind::StemCombination ? stems : branches).push_back(&relation);
    drawBrackets(painter, stems, NameTop, NameTop, -1);
    drawBrackets(painter, branches, PillarBottom, RelationPictureSize.height() - PillarBottom, 1);
}

void paintPairPicture(QPainter& painter, const QRectF& area, const FullChart& first, const FullChart& second,
                      bool classical, std::u16string_view firstTitle, std::u16string_view secondTitle) {
    const PictureScale scaled(painter, area, PairPictureSize);
    painter.fillRect(QRectF(QPointF(0, 0), PairPictureSize), Qt::white);
    constexpr double TitleHeight = 18;
    constexpr double FirstTop = TitleHeight + StemTop - NameTop;
    constexpr double SecondTop = 298;
    constexpr double FirstBottom = FirstTop + 2 * (BranchTop - StemTop);
    constexpr double SecondTitleTop = SecondTop + 2 * (BranchTop - StemTop) + (StemTop - NameTop);
    // Which row each chart is, above the first and below the second.
    setPixelFont(painter, 12, true);
    painter.setPen(Qt::black);
    const double titleLeft = pillarCentre(0) - PillarWidth / 2;
    const double titleWidth = PairPictureSize.width() - 2 * titleLeft;
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QRectF(titleLeft, 0, titleWidth, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(toQString(firstTitle), Qt::ElideRight, titleWidth));
    painter.drawText(QRectF(titleLeft, SecondTitleTop, titleWidth, TitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(toQString(secondTitle), Qt::ElideRight, titleWidth));
    drawPillars(painter, first, FirstTop, false, classical);
    drawPillars(painter, second, SecondTop, true, classical);
    const std::vector<MutualRelation> relations = mutualRelations(first.pillars, second.pillars);
    setPixelFont(painter, 10);
    for (std::size_t i = 0; i < relations.size(); ++i) {
        const MutualRelation& relation = relations[i];
        const QColor colour = kindColour(relation.kind);
        // The ends spread a little over a pillar's edge, so that lines to one pillar stay apart.
        const double spread = (static_cast<double>(i % 5) - 2) * 5;
        const QPointF from(pillarCentre(relation.first) + spread, FirstBottom);
        const QPointF to(pillarCentre(relation.second) + spread, SecondTop);
        painter.setPen(
            QPen(colour, 1.6, relation.kind == RelationKind::StemCombination ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(from, to);
        const double along = 0.2 + 0.2 * static_cast<double>(i % 4);
        const QPointF middle = from + along * (to - from);
        const QRectF label(middle - QPointF(14, 6), QSizeF(28, 12));
        painter.fillRect(label, Qt::white);
        painter.setPen(colour);
        painter.drawText(label, Qt::AlignCenter, toQString(RelationKindNames[static_cast<std::size_t>(relation.kind)]));
    }
}

void paintElementPicture(QPainter& painter, const QRectF& area, const FullChart& chart) {
    const PictureScale scaled(painter, area, ElementPictureSize);
    painter.fillRect(QRectF(QPointF(0, 0), ElementPictureSize), Qt::white);
    constexpr double LegendHeight = 16;
    const QPointF centre(ElementPictureSize.width() / 2, 154);
    constexpr double Radius = 84;
    std::array<QPointF, 5> at;
    std::array<QPointF, 5> outward;
    for (std::size_t e = 0; e < 5; ++e) {
        const double angle = (-90.0 + 72.0 * static_cast<double>(e)) * std::numbers::pi / 180.0;
        outward[e] = QPointF(std::cos(angle), std::sin(angle));
        at[e] = centre + Radius * outward[e];
    }
    // 相生 round the circle, 相剋 across it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 160, 120), 1.4));
    painter.drawEllipse(centre, Radius, Radius);
    painter.setPen(QPen(QColor(200, 120, 120), 1.2, Qt::DashLine));
    for (std::size_t e = 0; e < 5; ++e) painter.drawLine(at[e], at[(e + 2) % 5]);

    // The labels may go anywhere but over the legend's line and past the edges.
    const QRectF labelRoom(2, 2, ElementPictureSize.width() - 4, ElementPictureSize.height() - LegendHeight - 4);
    const Element dayElement = stemElement(chart.pillars.day.stem);
    // A count's disc; no count, no disc (the light ring of the hidden stems keeps a small one).
    auto discRadius = [](int count) { return count > 0 ? 9.0 + 7.5 * std::sqrt(static_cast<double>(count)) : 0.0; };
    for (std::size_t e = 0; e < 5; ++e) {
        const bool dayMaster = static_cast<Element>(e) == dayElement;
        const int visible = chart.visibleElements[e];
        const int all = chart.elementsWithHidden[e];
        const double inner = discRadius(visible);
        const double outer = all > 0 ? std::max(discRadius(all), 12.0) : 12.0;
        // The light ring of the hidden stems; with none, a plain white ground, so that the lines
        // of the circle and the star do not cross the name.
        painter.setPen(Qt::NoPen);
        painter.setBrush(all > 0 ? elementColour(e, 80) : QColor(Qt::white));
        painter.drawEllipse(at[e], outer, outer);
        if (visible > 0) {
            painter.setBrush(elementColour(e));
            painter.setPen(QPen(elementColour(e), 1.2));
            painter.drawEllipse(at[e], inner, inner);
        }
        double reach = outer;  // how far from the disc's centre the drawing goes
        if (dayMaster) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::black, 2.4));
            painter.drawEllipse(at[e], outer + 3, outer + 3);
            reach += 4.2;
        }
        setPixelFont(painter, 15, true);
        painter.setPen(visible > 0 ? QColor(Qt::white) : elementColour(e));
        painter.drawText(QRectF(at[e] - QPointF(12, 10), QSizeF(24, 20)), Qt::AlignCenter, toQString(ElementNames[e]));

        // Outside the disc, clear of it: the family (and 日主 on the day master's), the counts.
        setPixelFont(painter, 12, dayMaster);
        painter.setPen(Qt::black);
        QString label = toQString(elementFamily(static_cast<Element>(e), chart.pillars.day.stem));
        if (dayMaster) label += QStringLiteral("・日主");
        label += QStringLiteral("\n%1（%2）").arg(visible).arg(all);
        const QSizeF size =
            QFontMetricsF(painter.font()).boundingRect(QRectF(0, 0, 200, 100), Qt::AlignCenter, label).size() +
            QSizeF(4, 2);
        // The box's near side touches a point a little outside the disc: it reaches away from it.
        const QPointF anchor = at[e] + (reach + 6) * outward[e];
        QRectF box(anchor - QPointF(size.width() / 2, size.height() / 2), size);
        box.translate(outward[e].x() * size.width() / 2, outward[e].y() * size.height() / 2);
        box.translate(std::max(0.0, labelRoom.left() - box.left()) - std::max(0.0, box.right() - labelRoom.right()),
                      std::max(0.0, labelRoom.top() - box.top()) - std::max(0.0, box.bottom() - labelRoom.bottom()));
        painter.drawText(box, Qt::AlignCenter, label);
    }
    setPixelFont(painter, 10);
    painter.setPen(QColor(90, 90, 90));
    painter.drawText(
        QRectF(4, ElementPictureSize.height() - LegendHeight, ElementPictureSize.width() - 8, LegendHeight - 2),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("円：相生　星：相剋　数：干支（蔵干を含む）"));
}

}  // namespace kazane::print
