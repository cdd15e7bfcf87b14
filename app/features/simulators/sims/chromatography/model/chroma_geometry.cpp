#include "app/features/simulators/sims/chromatography/model/chroma_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel::chroma {

QPointF chromaSolventLabelCentre(const ChromaGeometry& g)
{
    return {g.jar.center().x(), (g.paper.bottom() + g.jar.bottom()) / 2 - 1};
}

std::optional<ChromaGeometry> chromaGeometry(QSizeF stage, ChromaPhase phase, double progress)
{
    const double w = stage.width(), h = stage.height();
    if (w < 80 || h < 80)
        return std::nullopt;
    ChromaGeometry g;
    const bool moving = phase == ChromaPhase::running || phase == ChromaPhase::done;
    g.p = moving ? std::clamp(progress, 0.0, 1.0) : 0.0;
    const double jarWidth = std::min(0.62 * w, 0.78 * h);
    const double left = (w - jarWidth) / 2;
    g.jar = QRectF(QPointF(left, 0.17 * h), QPointF(left + jarWidth, 0.97 * h));
    g.surface = g.jar.bottom() - 0.17 * (g.jar.bottom() - g.jar.top());
    g.start = g.surface - 0.075 * h;
    g.travel = std::max(g.start - (g.jar.top() + 18), 12.0);
    // The front first climbs from the surface to the start line, then over the travel.
    if (g.p < 0.18) {
        g.t = 0;
        g.front = g.surface + (g.start - g.surface) * g.p / 0.18;
    } else {
        g.t = g.travel * (g.p - 0.18) / 0.82;
        g.front = g.start - g.t;
    }
    const double paperWidth = 0.42 * jarWidth;
    // The strip dips into the solvent and ends a third of the way down it, so the solvent's
    // label has the jar's width below it.
    g.paper = QRectF(QPointF((w - paperWidth) / 2, 0.055 * h - 1),
                     QPointF((w + paperWidth) / 2, g.surface + 0.35 * (g.jar.bottom() - g.surface)));
    g.pencil = 0.055 * h;
    g.centreX = w / 2;
    g.spotSize = 4.2 + 2.6 * g.p;
    g.fade = std::clamp(1 - g.t / 26, 0.0, 1.0);
    return g;
}

bool ChromaArrow::drawn() const
{
    return std::abs(from - to) >= 4;
}

QPointF ChromaArrow::bubble() const
{
    return {std::abs(from - to) < 26 ? x + 11 : x, (from + to) / 2};
}

std::optional<ChromaMeasure> chromaMeasure(const ChromaGeometry& g, QSizeF stage,
                                           ChromaPhase phase, const ChromaSample* sample,
                                           int spotIndex)
{
    if (phase != ChromaPhase::done || !sample || spotIndex < 0
        || spotIndex >= int(sample->spots.size()))
        return std::nullopt;
    ChromaMeasure m;
    const double xa = std::min(g.paper.right() + 13, g.jar.right() - 8);
    const double xb = std::min(g.jar.right() + 13, stage.width() - 14);
    m.a = {xa, g.start, g.spotY(sample->spots[size_t(spotIndex)].rf)};
    m.b = {xb, g.start, g.front};
    m.guideRight = xb - 6;
    m.spotGuideRight = xa - 6;
    return m;
}

}  // namespace zirvel::chroma
