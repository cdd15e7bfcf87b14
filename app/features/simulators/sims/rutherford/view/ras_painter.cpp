#include "app/features/simulators/sims/rutherford/view/ras_painter.h"

#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {
namespace {

using platform::ui::lerpColor;
using platform::ui::radialGradientIn;
using platform::ui::withAlpha;

QRadialGradient glow(QPointF centre, double radius, const QColor& colour, double opacity)
{
    const QRectF square(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    return radialGradientIn(square, {0, 0}, 0.5,
                            {{0.0, withAlpha(colour, opacity)}, {1.0, withAlpha(colour, 0)}});
}

}  // namespace

double rasNucleusScale(int nucleons)
{
    return std::clamp(std::cbrt(std::max(nucleons, 0) / 197.0), 0.55, 1.35);
}

std::vector<RasBall> rasNucleusBalls(int protons, int neutrons, QPointF centre, double shortSide)
{
    const int a = protons + neutrons;
    std::vector<RasBall> balls;
    if (a <= 0)
        return balls;
    const double q = 0.009 * shortSide * rasNucleusScale(a);
    const int n = std::min(a, 7);
    const double b = q / (1.35 * std::sqrt(n - 0.6) + 1);
    for (int i = 0; i < n; ++i) {
        const double angle = i * 2.399963;
        const double distance = 1.35 * b * std::sqrt(i + 0.4);
        balls.push_back({centre + distance * QPointF(std::cos(angle), std::sin(angle)), b,
                         (qint64(protons) * i) % a < protons});
    }
    return balls;
}

std::vector<double> rasRingDashStarts()
{
    std::vector<double> starts;
    for (double a = 0; a < 2 * std::numbers::pi; a += 0.34)
        starts.push_back(a);
    return starts;
}

void paintRasStage(QPainter& p, QSizeF size, const RasSim& sim, int protons, int neutrons)
{
    const double w = size.width();
    const double h = size.height();
    const double s = std::min(w, h);
    const QRectF stage = QRectF(0, 0, w, h).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(stage, 24, 24);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(outline, QColor::fromRgba(kRasStage));
    p.setClipPath(outline);
    const QPointF c(0.5 * w, 0.4 * h);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::white, 0.18), 1.2));
    const std::vector<double> dashes = rasRingDashStarts();
    for (double radius : {0.22 * s, 0.36 * s, 0.5 * s}) {
        const QRectF ring(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        for (double start : dashes) {
            QPainterPath arc;
            arc.arcMoveTo(ring, -start * 180 / std::numbers::pi);
            arc.arcTo(ring, -start * 180 / std::numbers::pi, -0.18 * 180 / std::numbers::pi);
            p.drawPath(arc);
        }
    }

    const QColor pink = QColor::fromRgba(kRasAlpha);
    p.setPen(QPen(withAlpha(pink, 0.5), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const RasAlpha& a : sim.alphas()) {
        if (a.trail.size() < 2)
            continue;
        QPolygonF line;
        line.reserve(qsizetype(a.trail.size()));
        for (QPointF t : a.trail)
            line << QPointF(t.x() * w, t.y() * h);
        p.drawPolyline(line);
    }

    // The nucleus: a gold glow and a few shaded balls.
    const double q = 0.009 * s * rasNucleusScale(protons + neutrons);
    p.setPen(Qt::NoPen);
    p.setBrush(glow(c, 4 * q, QColor::fromRgba(kRasGold), 0.55));
    p.drawEllipse(c, 4 * q, 4 * q);
    for (const RasBall& b : rasNucleusBalls(protons, neutrons, c, s)) {
        const QColor colour = QColor::fromRgba(b.proton ? 0xFFE86A45 : 0xFF9AA0A6);
        const QRectF square(b.centre - QPointF(b.radius, b.radius), QSizeF(2 * b.radius, 2 * b.radius));
        p.setBrush(radialGradientIn(square, {-0.3, -0.4}, 0.5,
                                    {{0.0, lerpColor(colour, Qt::white, 0.55)},
                                     {0.55, colour},
                                     {1.0, lerpColor(colour, Qt::black, 0.25)}}));
        p.drawEllipse(b.centre, b.radius, b.radius);
    }

    for (const RasAlpha& a : sim.alphas()) {
        const QPointF at(a.pos.x() * w, a.pos.y() * h);
        p.setBrush(glow(at, 7, pink, 0.5));
        p.drawEllipse(at, 7.0, 7.0);
        p.setBrush(pink);
        p.drawEllipse(at, 3.6, 3.6);
    }

    p.fillRect(QRectF(0.36 * w, h - 12, 0.28 * w, 12), QColor::fromRgba(kRasSource));
    p.restore();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(0xFF2A1F1D), 3));
    p.drawPath(outline);
    p.restore();
}

}  // namespace zirvel
